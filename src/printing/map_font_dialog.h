// The map font dialog: face, style, size and effects of the labels, and their colour.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include "platform/canvas.h"

class QFontDialog;
class QPushButton;

namespace vt {

// The font the dialog shows for a description: its face (classic faces resolved to the
// installed ones), weight and italic flag, at the description's size in points.
QFont DialogFont(const FontSpec& spec);

// The description of a font chosen in the dialog. The height is the negated point size,
// the character height the map draws at that size; the pitch and family byte says fixed or
// variable pitch, keeping the family of previous for a variable-pitch face. The face is
// named without a foundry.
FontSpec SpecOfDialogFont(const QFont& font, const FontSpec& previous);

// Starts on spec and colour; after Accepted, chosen() and colour() hold the choice.
class MapFontDialog final : public QDialog {
  Q_OBJECT

 public:
  MapFontDialog(const FontSpec& spec, Color colour, QWidget* parent = nullptr);

  FontSpec chosen() const;
  Color colour() const { return colour_; }
  // Sets the choice as the user would.
  void setChoice(const QFont& font, Color colour);

 private:
  void pickColour();
  void showColour();

  FontSpec previous_;
  Color colour_;
  QFontDialog* fonts_ = nullptr;
  QPushButton* colourButton_ = nullptr;
};

}  // namespace vt
