// The map font dialog: Qt's font chooser with a colour button beside it.
#include "printing/map_font_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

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

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace

QFont DialogFont(const FontSpec& spec) {
  // One pixel per point resolves the face; the dialog then works in points.
  QFont font = MapQFont(spec, 1.0 / 20.0);
  const int points = spec.height == 0 ? FontSpec{}.height : spec.height;
  font.setPointSize(std::abs(points));
  return font;
}

FontSpec SpecOfDialogFont(const QFont& font, const FontSpec& previous) {
  FontSpec spec = previous;
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
  spec.height = -std::max(1, static_cast<int>(std::lround(points)));
  spec.weight = font.weight();
  spec.italic = font.italic();
  // Underline is drawn for the run; the settings have no field to keep it.
  spec.underline = font.underline();
  spec.face = FamilyWithoutFoundry(font.family()).toStdString();
  if (QFontInfo(font).fixedPitch()) {
    spec.pitchAndFamily = kFamilyModern | kFixedPitch;
  } else {
    // A variable-pitch face is not of the modern family; one of no family is swiss.
    const int family = previous.pitchAndFamily & 0xF0;
    spec.pitchAndFamily =
        (family == 0 || family == kFamilyModern ? kFamilySwiss : family) | kVariablePitch;
  }
  return spec;
}

MapFontDialog::MapFontDialog(const FontSpec& spec, Color colour, QWidget* parent)
    : QDialog(parent), previous_(spec), colour_(colour) {
  setWindowTitle(QStringLiteral("Font"));
  fonts_ = new QFontDialog(DialogFont(spec), this);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setWindowFlags(Qt::Widget);
  // The chooser offers strike-out, which map labels do not have.
  for (QCheckBox* box : fonts_->findChildren<QCheckBox*>()) {
    if (box->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Strikeout"))) box->hide();
  }

  colourButton_ = new QPushButton(QStringLiteral("&Colour..."), this);
  connect(colourButton_, &QPushButton::clicked, this, &MapFontDialog::pickColour);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* row = new QHBoxLayout();
  row->addWidget(colourButton_);
  row->addStretch(1);
  row->addWidget(buttons);
  auto* column = new QVBoxLayout(this);
  column->addWidget(fonts_);
  column->addLayout(row);
  showColour();
}

FontSpec MapFontDialog::chosen() const { return SpecOfDialogFont(fonts_->currentFont(), previous_); }

void MapFontDialog::setChoice(const QFont& font, Color colour) {
  fonts_->setCurrentFont(font);
  colour_ = colour;
  showColour();
}

void MapFontDialog::pickColour() {
  const QColor picked = QColorDialog::getColor(ToQColor(colour_), this, QStringLiteral("Colour"));
  if (!picked.isValid()) return;
  colour_ = FromQColor(picked);
  showColour();
}

void MapFontDialog::showColour() {
  QPixmap swatch(16, 16);
  swatch.fill(ToQColor(colour_));
  colourButton_->setIcon(QIcon(swatch));
}

}  // namespace vt
