// The map font dialog: Qt's font chooser with a colour button beside it.
#include "printing/map_font_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt_font_chooser.h"

namespace vt {

namespace {

// Puts Qt's font chooser, a colour button and OK and Cancel into one dialog. The font lives in the
// embedded chooser and is read from it on request, while the colour is held in colour_; whatever
// changes that calls showColour afterwards, so the button's swatch matches the colour the dialog
// holds.
QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace

MapFontDialog::MapFontDialog(const FontSpec& spec, Color colour, QWidget* parent)
    : QDialog(parent), previous_(spec), colour_(colour) {
  setWindowTitle(QStringLiteral("Font"));
  fonts_ = new QFontDialog(DialogFont(spec), this);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setWindowFlags(Qt::Widget);
  // Escape in the chooser closes the chooser alone, which would leave an empty window:
  // it closes the whole dialog, as Cancel does.
  connect(fonts_, &QDialog::rejected, this, &QDialog::reject);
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
  // A cancelled colour dialog returns an invalid colour; the present one then stays.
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
