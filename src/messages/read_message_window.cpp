// The message reader: showing, scrolling, older files, extraction and reply.
#include "messages/read_message_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QSignalBlocker>

#include <algorithm>

#include "lib/game_paths.h"
#include "messages/message_texts.h"
#include "messages/packed_output.h"
#include "messages/read_message_ids.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "platform/qt_record_scroll.h"
#include "ui_ReadMessageDlgBox.h"

namespace vt {

using namespace ReadMessageDlgBox;

// Sets up the controls, then the role and turn, registers the window and ends with a refresh that
// reads the file. The role must be set before that refresh, since shownName builds the file name
// from it.
ReadMessageWindow::ReadMessageWindow(MailServices services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ReadMessageDlgBox>()), services_(std::move(services)) {
  ui_->setupUi(this);
  // Closing destroys the window, and the destructor then takes it out of the window registry.
  setAttribute(Qt::WA_DeleteOnClose);
  scroll_ = ui_->messageScroll;
  scroll_->setPageStep(1);  // a page is one message
  auto* text = GetDlgItemAs<QPlainTextEdit>(this, kText);
  text->setFont(services_.font);
  // A header row and 15 lines of 40 characters show without scrolling.
  const QFontMetrics metrics(services_.font);
  // The 44 widths and 18 line heights leave some space over for the frame; a font of 10 by 20
  // pixels gives 440 by 360. The lower bound of 1 keeps the size positive if a metric comes back
  // as 0.
  text->setMinimumSize(std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1) * 44, std::max(metrics.lineSpacing(), 1) * 18);

  // actionTriggered also fires when code moves the slider, which is why the methods that set its
  // position block its signals first.
  connect(scroll_, &QScrollBar::actionTriggered, this, &ReadMessageWindow::scrollAction);
  connect(GetDlgItemAs<QPushButton>(this, kOk), &QPushButton::clicked, this, &QDialog::close);
  connect(GetDlgItemAs<QPushButton>(this, kReply), &QPushButton::clicked, this,
          [this] { services_.postCommand(kSendMessagesCommand); });
  connect(GetDlgItemAs<QPushButton>(this, kExtract), &QPushButton::clicked, this, &ReadMessageWindow::extract);
  connect(GetDlgItemAs<QPushButton>(this, kFile), &QPushButton::clicked, this, &ReadMessageWindow::loadOldMessages);
  connect(GetDlgItemAs<QPushButton>(this, kHelp), &QPushButton::clicked, this,
          [this] { services_.help.showContext(kHelpMessages); });

  showFindRow(false);
  auto* findKey = new QShortcut(QKeySequence::Find, this);
  connect(findKey, &QShortcut::activated, this, [this] { showFindRow(true); });
  // The button names its key, so that the search is found without knowing it.
  auto* findButton = GetDlgItemAs<QPushButton>(this, kFind);
  findButton->setText(findButton->text() + QLatin1Char(' ') + findKey->key().toString(QKeySequence::NativeText));
  connect(findButton, &QPushButton::clicked, this, [this] { showFindRow(true); });
  auto* nextKey = new QShortcut(QKeySequence::FindNext, this);
  connect(nextKey, &QShortcut::activated, this, &ReadMessageWindow::findNext);
  auto* previousKey = new QShortcut(QKeySequence::FindPrevious, this);
  connect(previousKey, &QShortcut::activated, this, &ReadMessageWindow::findPrevious);
  // textEdited fires for typing but not for setText, so find can set the field itself without
  // being called again.
  connect(ui_->findText, &QLineEdit::textEdited, this, &ReadMessageWindow::find);
  connect(ui_->findText, &QLineEdit::returnPressed, this, &ReadMessageWindow::findNext);
  connect(ui_->findNext, &QPushButton::clicked, this, &ReadMessageWindow::findNext);
  connect(ui_->findPrevious, &QPushButton::clicked, this, &ReadMessageWindow::findPrevious);

  // Copied once at opening: a later refresh still reads this role's file and shows this turn, even
  // if the game state has changed since.
  role_ = services_.game.iPlanetData;
  iLocalTurn_ = services_.game.iTurn;
  services_.windows.add(*this);
  command(kRefreshCommand);
}

// Defined here, where the Ui class is complete, as the unique_ptr needs that to delete it.
ReadMessageWindow::~ReadMessageWindow() { services_.windows.remove(*this); }

std::string ReadMessageWindow::shownName() const {
  return oldFile_ ? oldFile_->string() : GetFileName(services_.game.dirs, role_, "MDATA");
}

// A chosen file is a full path and is read directly, while the role's file name is resolved in the
// game directory. Nothing is cached: paging, searching and extracting each read the file again.
std::optional<Bytes> ReadMessageWindow::readFile(ReadFailure* failure) const {
  return oldFile_ ? ReadWholeFile(*oldFile_, kReadLimit, failure)
                  : services_.game.dir.readWhole(shownName(), kReadLimit, failure);
}

// Reads the file and fills the text and position controls, returning the number of messages held,
// or 0 when the file cannot be read or holds none. It leaves the scroll position and range alone;
// the callers keep those in step.
int ReadMessageWindow::PutMessage(int iNr) {
  ReadFailure failure{};
  const auto file = readFile(&failure);
  if (!file) {
    SetDlgItemText(this, kText, "Cannot open " + shownName() + "." +
                                    (failure == ReadFailure::TooLarge ? "\n" + std::string(kTooLargeText)
                                                                      : std::string()));
    SetDlgItemText(this, kPosition, "Message 0 of 0");
    // Without this, the count of a file read earlier would remain, and command would report damage
    // on top of the failure to open.
    promised_ = 0;
    return 0;
  }
  const bool outgoing = IsOutgoingLayout(*file);
  const MessageFileView view(*file, outgoing);
  // The count word may promise more than the file holds. With 12 promised and 9 held, the position
  // reads "of 9", and command compares the two numbers to give its warning.
  promised_ = view.count();
  const int count = static_cast<int>(view.held());
  if (count == 0) {
    SetDlgItemText(this, kText, szNoMessages);
    SetDlgItemText(this, kPosition, "Message 0 of 0");
    return 0;
  }
  // The return above guarantees a count of at least 1, which clamp needs for a valid range. Asking
  // for message 12 of 9 shows message 9, which is entry 8 counted from 0.
  iNr = std::clamp(iNr, 1, count);
  const MESSAGE_ENTRY entry = view.entry(static_cast<std::size_t>(iNr - 1));
  SetDlgItemText(this, kText, ReaderText(entry, view.text(entry), outgoing, services_.game.szRaceNames));
  SetDlgItemText(this, kPosition,
                 "Message " + std::to_string(iNr) + " of " + std::to_string(count) + ".\nTurn " +
                     std::to_string(iLocalTurn_) + ".");
  return count;
}

// Handles the refresh id and ignores the rest. The search place, count and scroll bar are all
// reset together, since each refers to the file read before.
void ReadMessageWindow::command(int id) {
  if (id != kRefreshCommand) return;
  foundMessage_ = 1;
  foundPosition_ = -1;
  ui_->findStatus->clear();  // the places counted were those of the file read before
  iScrollMax_ = PutMessage(1);
  iScrollPos_ = 1;
  // Once per reading of the file, not on every page: the pages past those held are not shown.
  if (promised_ > iScrollMax_)
    services_.prompter.warn(DamagedMessageFileText(shownName(), static_cast<std::size_t>(iScrollMax_)));
  // Moving the thumb here is no user action: it would run scrollAction again.
  const QSignalBlocker quiet(scroll_);
  // The range stays 1 to 1 when there is no message, matching iScrollPos_, which is 1 even then.
  scroll_->setRange(1, std::max(iScrollMax_, 1));
  scroll_->setSliderPosition(1);
}

// Turns the slider action into a message number and shows that message. The search place moves
// along, so the next search step starts from the message now on screen.
void ReadMessageWindow::scrollAction(int action) {
  iScrollPos_ = ScrolledRecord(action, iScrollPos_, *scroll_, iScrollMax_);
  foundMessage_ = iScrollPos_;
  foundPosition_ = -1;
  {
    // Blocked just for the slider update, since setting the position would trigger this handler
    // again.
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
  // If the dialog returns no file, oldFile_ becomes empty and the refresh below goes back to the
  // role's own file.
  oldFile_ = services_.fileDialogs.open(request);
  iScrollMax_ = iScrollPos_ = 1;
  command(kRefreshCommand);
}

void ReadMessageWindow::extract() {
  // The whole file, however large: the parts of a block may lie anywhere in it.
  const auto file = readFile();
  if (!file) {
    services_.prompter.beep();
    return;
  }
  const auto block = GetData(services_.prompter, *file, iScrollPos_);
  // GetData has already beeped and warned about a failure, so nothing more is reported here.
  if (!block) return;
  DeliverBlock(services_.prompter, services_.clipboard, services_.fileDialogs, *block,
               PlayerDirectory(services_.game, role_));
}

// Hiding the row keeps its text, so the next and previous keys still repeat the last search while
// the row is out of sight.
void ReadMessageWindow::showFindRow(bool shown) {
  for (QWidget* part : std::initializer_list<QWidget*>{ui_->findLabel, ui_->findText, ui_->findPrevious,
                                                        ui_->findNext, ui_->findStatus})
    part->setVisible(shown);
  if (shown) {
    ui_->findText->setFocus();
    // With the old text selected, typing replaces it at once.
    ui_->findText->selectAll();
  }
}

void ReadMessageWindow::keyPressEvent(QKeyEvent* event) {
  // Escape leaves the find row before it closes the window; Enter in the row finds the next
  // place (returnPressed) and must not press Done as well.
  if (event->key() == Qt::Key_Escape && ui_->findText->isVisible()) {
    showFindRow(false);
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ui_->findText->hasFocus()) return;
  QDialog::keyPressEvent(event);
}

void ReadMessageWindow::find(const QString& text) {
  // findStep takes the search text from the field, so a text passed in by other code has to be put
  // there first.
  ui_->findText->setText(text);
  foundPosition_ = -1;  // from the start of the message shown
  // While the user types, the shown message is the one the earlier letters led to, so a longer
  // text is looked for from there on rather than from message 1.
  foundMessage_ = iScrollPos_;
  findStep(+1);
}

// Collects the hits of the whole file anew and picks the nearest one beyond the place last found,
// in the given direction. This relies on the hits being ordered by message and then position.
void ReadMessageWindow::findStep(int direction) {
  const auto file = readFile();
  const std::string needle = QStringToGame(ui_->findText->text());
  // A file that cannot be read yields an empty list and is treated like a search without hits.
  const auto hits = file ? FindInMessages(*file, needle, services_.game.szRaceNames) : std::vector<SearchHit>{};
  if (hits.empty()) {
    ui_->findStatus->setText(needle.empty() ? QString() : QStringLiteral("Not found"));
    return;
  }
  // Pairs compare by message first, then position: from place 3, 40 the hits 3, 55 and 4, 0 lie
  // after it, but 3, 40 itself does not. The signed type keeps the start value -1 below position
  // 0.
  const auto after = [&](const SearchHit& h) {
    return std::pair<int, long long>(h.message, static_cast<long long>(h.position)) >
           std::pair<int, long long>(foundMessage_, foundPosition_);
  };
  std::size_t index = 0;
  if (direction > 0) {
    const auto next = std::ranges::find_if(hits, after);
    // Past the last hit the search wraps to the first.
    index = next == hits.end() ? 0 : static_cast<std::size_t>(next - hits.begin());
  } else {
    const auto before = [&](const SearchHit& h) {
      return std::pair<int, long long>(h.message, static_cast<long long>(h.position)) <
             std::pair<int, long long>(foundMessage_, foundPosition_);
    };
    const auto last = std::ranges::find_if(hits.rbegin(), hits.rend(), before);
    // Turns the reverse iterator into a forward index: among 5 hits, the second from the end has
    // distance 4 to rend, giving index 3. With no earlier hit, the search wraps to the last one.
    index = last == hits.rend() ? hits.size() - 1 : static_cast<std::size_t>(hits.rend() - last - 1);
  }
  showHit(hits, index);
}

// The index must be valid; findStep returns early on an empty list. Scroll position and search
// place are set together, so paging and further searching both go on from this hit.
void ReadMessageWindow::showHit(const std::vector<SearchHit>& hits, std::size_t index) {
  const SearchHit& hit = hits[index];
  foundMessage_ = iScrollPos_ = hit.message;
  foundPosition_ = static_cast<long long>(hit.position);
  {
    const QSignalBlocker quiet(scroll_);
    scroll_->setSliderPosition(iScrollPos_);
  }
  // Must come before the selection, because the hit's position counts within the text this call
  // puts into the control.
  PutMessage(iScrollPos_);
  auto* text = GetDlgItemAs<QPlainTextEdit>(this, kText);
  QTextCursor cursor(text->document());
  cursor.setPosition(static_cast<int>(hit.position));
  // Moving with the anchor kept selects the text: a hit at 120 for a search text of 5 characters
  // selects from 120 up to 125.
  cursor.setPosition(static_cast<int>(hit.position) + static_cast<int>(ui_->findText->text().size()),
                     QTextCursor::KeepAnchor);
  text->setTextCursor(cursor);
  text->ensureCursorVisible();
  ui_->findStatus->setText(QStringLiteral("%1 of %2").arg(index + 1).arg(hits.size()));
}

}  // namespace vt
