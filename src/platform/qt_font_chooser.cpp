// The font chooser over Qt's font dialog.
#include "platform/qt_font_chooser.h"

#include <QFontDialog>
#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt_fonts.h"

namespace vt {

namespace {

constexpr int kFixedPitch = 1;
constexpr int kVariablePitch = 2;
constexpr int kFamilyModern = 0x30;
constexpr int kFamilySwiss = 0x20;

}  // namespace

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
  if (QFontInfo(font).fixedPitch()) {
    spec.pitchAndFamily = kFamilyModern | kFixedPitch;
  } else {
    // A variable-pitch face is not of the modern family; one of no family is swiss.
    const int family = previous.pitchAndFamily & 0xF0;
    spec.pitchAndFamily = (family == 0 || family == kFamilyModern ? kFamilySwiss : family) | kVariablePitch;
  }
  return spec;
}

std::optional<FontSpec> ChooseFontSpec(const FontSpec& initial, QWidget* owner) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, DialogFont(initial), owner, QStringLiteral("Font"));
  if (!ok) return std::nullopt;
  return SpecOfDialogFont(chosen, initial);
}

}  // namespace vt
