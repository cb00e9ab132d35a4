// The message reader "Incoming messages": one message of a message file at a time.
#pragma once

#include <QDialog>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "mailwin/mail_services.h"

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

  // ModelessWindow: 300 reads the shown file again from message 1.
  void command(int id) override;
  void closeWindow() override { close(); }
  bool closesForDirectories() const override { return true; }

 private:
  std::optional<Bytes> readFile() const;
  std::string shownName() const;

  std::unique_ptr<Ui::ReadMessageDlgBox> ui_;
  MailServices services_;
  QScrollBar* scroll_ = nullptr;
  int iScrollPos_ = 1;
  int iScrollMax_ = 0;
  int iLocalTurn_ = 0;
  int role_ = 0;                                    // whose incoming file is shown by default
  std::optional<std::filesystem::path> oldFile_;  // a file chosen with "File", else the role's
};

}  // namespace vt
