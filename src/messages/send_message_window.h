// The message composer "Send messages": edits the outgoing message image one message at a
// time and writes it to the outgoing message file when it closes.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "messages/outgoing_image.h"
#include "messages/qt_mail_services.h"

class QCloseEvent;
class QComboBox;
class QPlainTextEdit;
class QScrollBar;

namespace Ui {
class SendMessageDlgBox;
}

namespace vt {

// Modeless; it registers with the window registry while open and deletes itself when
// closed. Every way of closing it (OK, Escape, the Directories dialog, a role change
// reloading it, leaving the program) first stores the shown message and writes an edited
// image back to the file it was read from; when that fails the user is asked whether to
// drop the new messages, and the window stays as it is unless they agree.
class SendMessageWindow final : public QDialog, public ModelessWindow {
 public:
  explicit SendMessageWindow(MailServices services, QWidget* parent = nullptr);
  ~SendMessageWindow() override;

  int current() const { return iScrollPos_; }
  int messageCount() const { return iScrollMax_; }
  const OutgoingImage& image() const { return image_; }
  QScrollBar* scrollBar() const { return scroll_; }
  // The recipient choice of "Mail File" and "Mail Clipboard": the chosen player or 0.
  std::function<int()> chooseRecipient;

  // Shows message iNr (0: none) with its recipient and sender.
  void PutSendMessage(int iNr);
  // Stores the field, recipient and sender into message iNr; with bSendAll the message
  // goes to every player. The message count.
  int UpdateMessage(int iNr, bool bSendAll);

  // The user's actions, as the controls report them.
  void scrollAction(int action);  // a QAbstractSlider::SliderAction
  void recipientClicked(int player);
  void newMessageTo(int player);
  void deleteMessage();
  void mailToAll();
  void extract();
  void mailFile();
  void mailClipboard();

  // ModelessWindow: 300 saves, then reads the file of the role now current (and closes
  // when that is the host).
  void command(int id) override;
  void closeWindow() override { close(); }
  bool closesForDirectories() const override { return true; }
  bool closeForExit() override { return close(); }

 public Q_SLOTS:
  void accept() override { close(); }
  void reject() override { close(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void load();
  void refresh();
  // Stores the shown message and writes an edited image; true when nothing typed is left
  // unsaved (written, unedited, or the user chose to drop it).
  bool saveOrDrop();
  void takeRecipient(int iNr);
  std::vector<std::string> fieldLines() const;
  // Takes out of what was just typed or pasted whatever passes the limits of a stored
  // text, with a beep.
  void limitTyping(int position, int added);
  // Shows the caret's line and column (the characters before it) with their limits.
  void showCaret();
  void showPacked(int countBefore);

  std::unique_ptr<Ui::SendMessageDlgBox> ui_;
  MailServices services_;
  QPlainTextEdit* edit_ = nullptr;
  QComboBox* sender_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  OutgoingImage image_;   // hMessages
  OutgoingImage loaded_;  // the image as read, to tell whether anything changed
  std::string path_;      // the file the image was read from
  int role_ = 0;          // the player whose file that is
  int iScrollPos_ = 1;
  int iScrollMax_ = 0;
  bool showing_ = false;  // the field is being filled from the image, not typed into
  bool limiting_ = false;  // the typing is being cut back to the limits
};

}  // namespace vt
