// The font chooser over Qt's font dialog.
#include "platform/qt_font_chooser.h"

#include <QFontDialog>
#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vt {

namespace {

// The family nibble of the pitch-and-family byte and Qt's style hints, both ways.
constexpr struct {
  int family;
  QFont::StyleHint hint;
} kFamilies[] = {{0x10, QFont::Serif},  {0x20, QFont::SansSerif},  {0x30, QFont::TypeWriter},
                 {0x40, QFont::Cursive}, {0x50, QFont::Decorative}};

constexpr int kFixedPitch = 1;
constexpr int kVariablePitch = 2;

}  // namespace

QFont ChooserQFont(const FontSpec& spec) {
  QFont font(QString::fromUtf8(spec.face.data(), static_cast<qsizetype>(spec.face.size())));
  for (const auto& f : kFamilies)
    if ((spec.pitchAndFamily & 0xF0) == f.family) font.setStyleHint(f.hint);
  if ((spec.pitchAndFamily & 3) == kFixedPitch) font.setFixedPitch(true);
  if (spec.height != 0) font.setPointSize(std::abs(spec.height));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight <= 0 ? 400 : spec.weight, 100, 900)));
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  return font;
}

FontSpec FontSpecOf(const QFont& font) {
  FontSpec spec;
  // A font sized in pixels has no point size of its own; the one it resolves to serves.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
  spec.height = -std::max(1, static_cast<int>(std::lround(points)));
  spec.weight = font.weight();
  spec.italic = font.italic();
  spec.underline = font.underline();
  int family = 0;
  for (const auto& f : kFamilies)
    if (font.styleHint() == f.hint) family = f.family;
  spec.pitchAndFamily = family | (QFontInfo(font).fixedPitch() ? kFixedPitch : kVariablePitch);
  spec.face = font.family().toStdString();
  return spec;
}

std::optional<FontSpec> ChooseFontSpec(const FontSpec& initial, QWidget* owner) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, ChooserQFont(initial), owner, QStringLiteral("Font"));
  if (!ok) return std::nullopt;
  return FontSpecOf(chosen);
}

}  // namespace vt
