// The map font dialog: face, style, size and effects of the labels, and their colour.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include "platform/canvas.h"

class QFontDialog;
class QPushButton;

namespace vt {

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
