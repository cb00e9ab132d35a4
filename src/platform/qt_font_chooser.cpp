// The font chooser over Qt's font dialog.
#include "platform/qt_font_chooser.h"

#include <QFontDialog>
#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/font_attributes.h"
#include "platform/qt_fonts.h"

namespace vt {

QFont DialogFont(const FontSpec& spec) {
  // One pixel per point resolves the face; the dialog then works in points.
  QFont font = MapQFont(spec, 1.0 / 20.0);
  const int points = spec.height == 0 ? FontSpec{}.height : spec.height;
  font.setPointSize(std::abs(points));
  font.setUnderline(spec.underline);
  return font;
}

FontSpec SpecOfDialogFont(const QFont& font, const FontSpec& previous) {
  FontSpec spec = previous;
  // A font sized in pixels has no point size of its own; the one it resolves to serves.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
  spec.height = -std::max(1, static_cast<int>(std::lround(points)));
  spec.weight = font.weight();
  spec.italic = font.italic();
  spec.underline = font.underline();
  spec.face = FamilyWithoutFoundry(font.family()).toStdString();
  spec.pitchAndFamily = PitchAndFamilyOfFace(spec.face, HasEqualAdvances(font));
  return spec;
}

std::optional<FontSpec> ChooseFontSpec(const FontSpec& initial, QWidget* owner) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, DialogFont(initial), owner, QStringLiteral("Font"));
  if (!ok) return std::nullopt;
  return SpecOfDialogFont(chosen, initial);
}

}  // namespace vt
