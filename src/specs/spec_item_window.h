// What the engine, torpedo and beam windows share: one item at a time, chosen with the
// window's scroll bar, stored whenever the user leaves a field or scrolls.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "gamefiles/game_state.h"
#include "platform/file_dialogs.h"
#include "platform/prompter.h"

class QScrollBar;

namespace vt {

// What the windows need from the application.
struct SpecWindowServices {
  Prompter& prompter;
  FileDialogs& fileDialogs;
  std::function<std::string()> createdAt;  // the date and time text of the lists
};

class SpecItemWindow : public QDialog {
 public:
  int current() const { return iPos_; }  // 1-based

  // The user's actions, as the controls report them.
  void scrollAction(int action);  // a QAbstractSlider::SliderAction of the scroll bar
  void fieldLeft();               // a field lost the focus
  void okPressed();
  void saveToAscii();

 protected:
  // count items, titled title (or "<title> - checksum error %d"); call start() once the
  // controls are there.
  SpecItemWindow(GameState& game, SpecWindowServices services, int count, std::string title, QWidget* parent);
  void start();

  // Shows and stores item index (0-based).
  virtual void put(int index) = 0;
  virtual void get(int index) = 0;
  virtual std::string listText() const = 0;
  virtual std::string_view saveTitle() const = 0;
  // Told the new item number after every scroll.
  virtual void scrolled(int) {}

  void display(int index);  // put with the title set from the checksum
  bool eventFilter(QObject* watched, QEvent* event) override;

  GameState& game_;
  SpecWindowServices services_;

 private:
  int count_;
  std::string title_;
  int iPos_ = 1;
  QScrollBar* scroll_ = nullptr;
};

// Shows and reads a name field of n bytes: an unchanged field keeps the stored bytes,
// an edited one is stored padded with blanks.
class NameField {
 public:
  void show(QWidget* dlg, int id, const char* bytes, std::size_t n);
  void store(const QWidget* dlg, int id, char* bytes, std::size_t n) const;

 private:
  QString shown_;
};

// A numeric field read as unsigned 16 bits; anything else gives 0.
std::uint16_t FieldWord(const QWidget* dlg, int id);

}  // namespace vt
