// The message reader: showing, scrolling, older files, extraction and reply.
#include "mailwin/read_message_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "lib/game_paths.h"
#include "messages/message_texts.h"
#include "messages/packed_output.h"
#include "platform/dialog_items.h"
#include "ui_ReadMessageDlgBox.h"

namespace vt {

namespace {

// Runs a dialog that shows one message of a file at a time, with a scroll bar that picks the
// message. The constructor wires the controls and ends in command(300), which shows message 1 and
// sets the bar's range from the count found. User scrolling goes through scrollAction, which
// updates iScrollPos_, the number that extract also uses. Display and extraction both get their
// bytes from readFile, so oldFile_ alone decides whether they work on the chosen file or the
// role's own.
constexpr int kText = 101, kPosition = 102, kReply = 103, kFile = 105, kHelp = 178, kExtract = 280;

}  // namespace

// The role and turn are copied before command(300) runs, because that call already reads the file
// by role_ and prints iLocalTurn_. Later changes of the game state do not reach an open window.
ReadMessageWindow::ReadMessageWindow(MailServices services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ReadMessageDlgBox>()), services_(std::move(services)) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  scroll_ = ui_->messageScroll;
  scroll_->setPageStep(1);  // a page is one message
  auto* text = GetDlgItemAs<QPlainTextEdit>(this, kText);
  text->setFont(services_.font);
  // A header row and 15 lines of 40 characters show without scrolling.
  const QFontMetrics metrics(services_.font);
  // The 44 and 18 leave 4 characters and 2 rows beyond the 40 by 16 needed. With an M 8 pixels
  // wide and a line spacing of 16 the minimum is 352 by 288; the inner max keeps a font reporting
  // 0 from collapsing the field.
  text->setMinimumSize(std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1) * 44, std::max(metrics.lineSpacing(), 1) * 18);

  connect(scroll_, &QScrollBar::actionTriggered, this, &ReadMessageWindow::scrollAction);
  connect(GetDlgItemAs<QPushButton>(this, 1), &QPushButton::clicked, this, &QDialog::close);
  connect(GetDlgItemAs<QPushButton>(this, kReply), &QPushButton::clicked, this,
          [this] { services_.postCommand(98); });
  connect(GetDlgItemAs<QPushButton>(this, kExtract), &QPushButton::clicked, this, &ReadMessageWindow::extract);
  connect(GetDlgItemAs<QPushButton>(this, kFile), &QPushButton::clicked, this, &ReadMessageWindow::loadOldMessages);
  connect(GetDlgItemAs<QPushButton>(this, kHelp), &QPushButton::clicked, this,
          [this] { services_.help.showContext(kHelpMessages); });

  role_ = services_.game.iPlanetData;
  iLocalTurn_ = services_.game.iTurn;
  services_.windows.add(*this);
  command(300);
}

// Pairs with the constructor's add. WA_DeleteOnClose brings a closed window here, so the registry
// does not keep an entry for a destroyed object.
ReadMessageWindow::~ReadMessageWindow() { services_.windows.remove(*this); }

std::string ReadMessageWindow::shownName() const {
  return oldFile_ ? oldFile_->string() : GetFileName(services_.game.dirs, role_, "MDATA");
}

// A chosen file is read by its own path, while the role's file goes through the game directory
// under the name from shownName.
std::optional<Bytes> ReadMessageWindow::readFile() const {
  return oldFile_ ? ReadWholeFile(*oldFile_) : services_.game.dir.read(shownName());
}

// Reads the file afresh on each call, so the count may differ from the one the scroll bar was set
// up with. Returns 0 both for a file that cannot be read and for one without messages.
int ReadMessageWindow::PutMessage(int iNr) {
  const auto file = readFile();
  if (!file) {
    SetDlgItemText(this, kText, "Cannot open " + shownName() + ".");
    SetDlgItemText(this, kPosition, "Message 0 of 0");
    return 0;
  }
  const bool outgoing = IsOutgoingLayout(*file);
  const MessageFileView view(*file, outgoing);
  // Only the directory entries the file holds whole are messages.
  const int count = static_cast<int>(view.entries());
  if (count == 0) {
    SetDlgItemText(this, kText, szNoMessages);
    SetDlgItemText(this, kPosition, "Message 0 of 0");
    return 0;
  }
  // Needs count of at least 1, which the return above ensures. Request 7 in a file of 5 messages
  // shows message 5.
  iNr = std::clamp(iNr, 1, count);
  const MESSAGE_ENTRY entry = view.entry(static_cast<std::size_t>(iNr - 1));
  SetDlgItemText(this, kText, ReaderText(entry, view.text(entry), outgoing, services_.game.szRaceNames));
  SetDlgItemText(this, kPosition,
                 "Message " + std::to_string(iNr) + " of " + std::to_string(count) + ".\nTurn " +
                     std::to_string(iLocalTurn_) + ".");
  return count;
}

void ReadMessageWindow::command(int id) {
  if (id != 300) return;
  iScrollMax_ = PutMessage(1);
  iScrollPos_ = 1;
  // Moving the thumb here is no user action: it would run scrollAction again.
  const QSignalBlocker quiet(scroll_);
  // Without messages iScrollMax_ is 0, and the range becomes 1 to 1 instead of running backwards.
  scroll_->setRange(1, std::max(iScrollMax_, 1));
  scroll_->setSliderPosition(1);
}

// Qt emits actionTriggered before the bar's value changes, so the new number is worked out here
// and then given back to the bar. A single step and a page step both move by one message; an
// action not listed leaves the number as it is.
void ReadMessageWindow::scrollAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub: --iScrollPos_; break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd: ++iScrollPos_; break;
    case QAbstractSlider::SliderMove: iScrollPos_ = scroll_->sliderPosition(); break;
    default: break;
  }
  // A step back from message 1 gives 0 and is brought back to 1; the inner max keeps the upper
  // bound valid when there are no messages.
  iScrollPos_ = std::clamp(iScrollPos_, 1, std::max(iScrollMax_, 1));
  {
    const QSignalBlocker quiet(scroll_);
    scroll_->setSliderPosition(iScrollPos_);
  }
  PutMessage(iScrollPos_);
}

void ReadMessageWindow::loadOldMessages() {
  FileRequest request;
  request.title = "Load old messages";
  request.filters = {{"", "*.old"}, {"", "*.*"}};
  request.defaultSuffix = "old";
  request.directory = PlayerDirectory(services_.game, role_) / "MESSAGES";
  // The result replaces any earlier choice, and an empty one makes readFile fall back to the
  // role's file.
  oldFile_ = services_.fileDialogs.open(request);
  iScrollMax_ = iScrollPos_ = 1;
  command(300);
}

void ReadMessageWindow::extract() {
  // The whole file, however large: the parts of a block may lie anywhere in it.
  const auto file = readFile();
  if (!file) {
    services_.prompter.beep();
    return;
  }
  const auto block = GetData(services_.prompter, *file, iScrollPos_);
  if (!block) return;
  DeliverBlock(services_.prompter, services_.clipboard, services_.fileDialogs, *block,
               PlayerDirectory(services_.game, role_));
}

}  // namespace vt
