// The message reader "Incoming messages": one message of a message file at a time.
#pragma once

#include <QDialog>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "messages/message_search.h"
#include "messages/qt_mail_services.h"

class QKeyEvent;
class QScrollBar;

namespace Ui {
class ReadMessageDlgBox;
}

namespace vt {

// Shows the role's incoming message file, or an older file of either layout chosen with
// "File"; extracts packed data; "Reply" opens the composer. Modeless; it registers with the
// window registry while open and deletes itself when closed.
class ReadMessageWindow final : public QDialog, public ModelessWindow {
 public:
  explicit ReadMessageWindow(MailServices services, QWidget* parent = nullptr);
  ~ReadMessageWindow() override;

  int current() const { return iScrollPos_; }
  int messageCount() const { return iScrollMax_; }
  QScrollBar* scrollBar() const { return scroll_; }

  // Shows message iNr of the file (controls 101 and 102); the file's message count.
  int PutMessage(int iNr);
  // The user's actions, as the controls report them.
  void scrollAction(int action);  // a QAbstractSlider::SliderAction
  void loadOldMessages();
  void extract();
  // Finding text across all messages of the file (Ctrl+F or the Find button, 281, shows the
  // find row): find shows the first place at or after the shown message, next and previous
  // move on from the place shown, wrapping around. The status tells which place of how many, or "Not found".
  void find(const QString& text);
  void findNext() { findStep(+1); }
  void findPrevious() { findStep(-1); }

  // ModelessWindow: 300 reads the shown file again from message 1.
  void command(int id) override;
  void closeWindow() override { close(); }
  bool closesForDirectories() const override { return true; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showFindRow(bool shown);
  void findStep(int direction);
  // Shows a place found: its message, the found text selected.
  void showHit(const std::vector<SearchHit>& hits, std::size_t index);

  // The shown file whole, up to the limit of files without a fixed layout.
  std::optional<Bytes> readFile(ReadFailure* failure = nullptr) const;
  std::string shownName() const;

  std::unique_ptr<Ui::ReadMessageDlgBox> ui_;
  MailServices services_;
  QScrollBar* scroll_ = nullptr;
  int iScrollPos_ = 1;
  int iScrollMax_ = 0;
  int promised_ = 0;  // the count word of the file last shown; above iScrollMax_ when damaged
  int iLocalTurn_ = 0;
  int role_ = 0;                                    // whose incoming file is shown by default
  std::optional<std::filesystem::path> oldFile_;  // a file chosen with "File", else the role's
  // The place last found: message and position; position -1 stands before the message.
  int foundMessage_ = 1;
  long long foundPosition_ = -1;
};

}  // namespace vt
