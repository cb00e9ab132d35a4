// The hull window: one hull record at a time, its picture among the ship pictures, the
// checksum correction and the list of hulls.
#pragma once

#include <QDialog>

#include <memory>

#include "gamefiles/game_state.h"
#include "platform/clipboard.h"
#include "specs/spec_item_window.h"

class QComboBox;
class QScrollBar;

namespace Ui {
class ViewHullDlgBox;
}

namespace vt {

class HullWindow : public QDialog {
 public:
  HullWindow(GameState& game, SpecWindowServices services, Clipboard& clipboard, QWidget* parent = nullptr);
  ~HullWindow() override;

  int current() const { return iScrollPos_; }  // 1-based

  // Sets the title from the checksum and shows hull iNr (1-based).
  void DisplayHull(int iNr);
  // Stores the fields into hull iNr; false, with the hull left as it was, when a numeric
  // field holds no unsigned 16-bit number.
  bool GetHull(int iNr);

  // The user's actions, as the controls report them.
  void scrollAction(int action);  // a QAbstractSlider::SliderAction of scroll bar 120
  void nameChosen(int index);     // a hull chosen in the name list
  void fieldLeft();               // a numeric field lost the focus
  void okPressed();
  void correctChecksum();
  void saveToAscii();
  void copyPicture();
  void pastePicture();

  // Reads the pictures anew into the picture list (after a paste).
  void loadPictures();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::ViewHullDlgBox> ui_;
  GameState& game_;
  SpecWindowServices services_;
  Clipboard& clipboard_;
  QComboBox* names_ = nullptr;
  QComboBox* pictures_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QString nameShown_;  // the name field's text as shown
  int iScrollPos_ = 1;
};

}  // namespace vt
