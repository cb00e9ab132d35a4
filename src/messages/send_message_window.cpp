// The message composer: editing, addressing, packing, extracting and saving messages.
#include "messages/send_message_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

#include "lib/game_paths.h"
#include "messages/message_texts.h"
#include "messages/packed_data.h"
#include "messages/packed_output.h"
#include "messages/packed_transfer.h"
#include "messages/select_race_dialog.h"
#include "messages/send_message_ids.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "platform/qt_record_scroll.h"
#include "ui_SendMessageDlgBox.h"

namespace vt {

using namespace SendMessageDlgBox;

namespace {

constexpr const char* szDropQuestion = "The new messages are not saved.\nDrop them?";

// The part of text, just typed or pasted, that keeps the field within what a stored message
// holds. before and after count the characters of its line ahead of it and behind it, lines
// and held the field's lines and characters without it. A line takes no character past its
// 40th, a line end that would begin a 16th line ends the text, and the field holds 714
// characters.
QString WithinLimits(const QString& text, int before, int after, int lines, int held) {
  QString kept;
  int column = before;
  qsizetype lastLine = 0;  // where the line that the characters behind join begins in kept
  for (const QChar c : text) {
    if (c == QChar::ParagraphSeparator) {
      if (lines >= kMaxMessageLines) break;
      ++lines;
      column = 0;
      kept += c;
      lastLine = kept.size();
    } else if (column < kMaxLineLength) {
      kept += c;
      ++column;
    }
  }
  const qsizetype over = column + after - kMaxLineLength;
  if (over > 0) kept.chop(std::min(over, kept.size() - lastLine));
  const qsizetype excess = held + kept.size() - kMessageTypingLimit;
  if (excess > 0) kept.chop(excess);
  return kept;
}

}  // namespace

SendMessageWindow::SendMessageWindow(MailServices services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SendMessageDlgBox>()), services_(std::move(services)) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  edit_ = GetDlgItemAs<QPlainTextEdit>(this, kText);
  sender_ = GetDlgItemAs<QComboBox>(this, kSender);
  scroll_ = ui_->messageScroll;
  scroll_->setPageStep(1);  // a page is one message
  chooseRecipient = [this] { return SelectRace(services_.game.szRaceNames, this); };

  // The line numbers stand level with the lines: the same font, frame and height.
  const QFontMetrics metrics(services_.font);
  const int height = std::max(metrics.lineSpacing(), 1) * kMaxMessageLines + 2 * edit_->frameWidth() +
                     2 * static_cast<int>(edit_->document()->documentMargin()) + 2;
  for (QPlainTextEdit* field : {edit_, ui_->lineNumbers}) {
    field->setFont(services_.font);
    field->setFixedHeight(height);
  }
  edit_->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('M')) * (kMaxLineLength + 2));
  ui_->lineNumbers->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("000")) + 2 * edit_->frameWidth() +
                                  2 * static_cast<int>(edit_->document()->documentMargin()));
  QTextOption right = ui_->lineNumbers->document()->defaultTextOption();
  right.setAlignment(Qt::AlignRight);
  ui_->lineNumbers->document()->setDefaultTextOption(right);
  ui_->lineNumbers->setPlainText(ui_->lineNumbers->toPlainText());
  connect(edit_->verticalScrollBar(), &QScrollBar::valueChanged, ui_->lineNumbers->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(edit_->document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { limitTyping(position, added); });
  connect(edit_, &QPlainTextEdit::cursorPositionChanged, this, &SendMessageWindow::showCaret);

  for (int i = 0; i < kNumRaces; ++i) {
    const std::string& adjective = services_.game.szRaceNames[static_cast<std::size_t>(i)][2];
    auto* radio = GetDlgItemAs<QRadioButton>(this, kFirstRecipient + i);
    radio->setAutoExclusive(false);  // a shown message may have no recipient among them
    radio->setText(GameToQString(adjective));
    connect(radio, &QRadioButton::clicked, this, [this, i] { recipientClicked(i + 1); });
    auto* add = GetDlgItemAs<QPushButton>(this, kFirstNewMessage + i);
    add->setToolTip(QStringLiteral("New message to the ") +
                    GameToQString(services_.game.szRaceNames[static_cast<std::size_t>(i)][1]));
    connect(add, &QPushButton::clicked, this, [this, i] { newMessageTo(i + 1); });
    sender_->addItem(GameToQString(adjective));
  }
  const std::pair<int, void (SendMessageWindow::*)()> buttons[] = {
      {kOk, &SendMessageWindow::accept},       {kMailAll, &SendMessageWindow::mailToAll},
      {kDelete, &SendMessageWindow::deleteMessage}, {kExtract, &SendMessageWindow::extract},
      {kMailFile, &SendMessageWindow::mailFile},  {kMailClipboard, &SendMessageWindow::mailClipboard}};
  for (const auto& [id, action] : buttons) connect(GetDlgItemAs<QPushButton>(this, id), &QPushButton::clicked, this, action);
  connect(GetDlgItemAs<QPushButton>(this, kHelp), &QPushButton::clicked, this,
          [this] { services_.help.showContext(kHelpMessages); });
  connect(scroll_, &QScrollBar::actionTriggered, this, &SendMessageWindow::scrollAction);

  services_.windows.add(*this);
  load();
}

SendMessageWindow::~SendMessageWindow() { services_.windows.remove(*this); }

void SendMessageWindow::load() {
  role_ = services_.game.iPlanetData;
  path_ = GetFileName(services_.game.dirs, role_, "MESS");
  iScrollMax_ = ReadMessages(services_.prompter, services_.game.dir, path_, image_);
  loaded_ = image_;
  iScrollPos_ = 1;
  refresh();
}

void SendMessageWindow::refresh() {
  // Moving the thumb here is no user action: it would run scrollAction again.
  const QSignalBlocker quiet(scroll_);
  scroll_->setRange(1, std::max(iScrollMax_, 1));
  scroll_->setSliderPosition(iScrollPos_);
  PutSendMessage(iScrollPos_);
}

void SendMessageWindow::limitTyping(int position, int added) {
  if (showing_ || limiting_ || added <= 0) return;  // a stored text is shown whole, however long
  QTextDocument* document = edit_->document();
  // The document's last position is its end marker.
  const int end = std::min(position + added, document->characterCount() - 1);
  QTextCursor inserted(document);
  inserted.setPosition(position);
  inserted.setPosition(end, QTextCursor::KeepAnchor);
  const QString typed = inserted.selectedText();  // line ends as paragraph separators
  const QTextBlock last = document->findBlock(end);
  const QString kept = WithinLimits(typed, position - document->findBlock(position).position(),
                                    last.position() + last.length() - 1 - end,
                                    document->blockCount() - static_cast<int>(typed.count(QChar::ParagraphSeparator)),
                                    document->characterCount() - 1 - static_cast<int>(typed.size()));
  if (kept == typed) return;
  // What does not fit is taken out again; the beep tells that the typing stopped.
  limiting_ = true;
  inserted.insertText(kept);
  limiting_ = false;
  services_.prompter.beep();
}

void SendMessageWindow::showCaret() {
  const QTextCursor caret = edit_->textCursor();
  ui_->caretPosition->setText(QStringLiteral("Line %1 of %2, column %3 of %4")
                                  .arg(caret.blockNumber() + 1)
                                  .arg(kMaxMessageLines)
                                  .arg(caret.positionInBlock())
                                  .arg(kMaxLineLength));
}

void SendMessageWindow::PutSendMessage(int iNr) {
  for (int i = 0; i < kNumRaces; ++i) CheckDlgButton(this, kFirstRecipient + i, false);
  if (iNr < 1 || iNr > image_.count()) {
    edit_->setReadOnly(true);
    SetDlgItemText(this, kText, szNoMessages);
    SetDlgItemText(this, kPosition, "Message 0 of 0");
    sender_->setCurrentIndex(-1);
    return;
  }
  const std::string_view stored = image_.text(iNr);
  const MESSAGE_ENTRY entry = image_.entry(iNr);
  // A packed message's text is never stored from the field: typing there would be lost.
  edit_->setReadOnly(IsPackedMessage(stored));
  showing_ = true;
  SetDlgItemText(this, kText, ComposerText(stored));
  showing_ = false;
  edit_->document()->setModified(false);
  SetDlgItemText(this, kPosition,
                 "Message " + std::to_string(iNr) + " of " + std::to_string(image_.count()) + ".\nTurn " +
                     std::to_string(services_.game.iTurn));
  if (entry.iTo >= 1 && entry.iTo <= kNumRaces) CheckDlgButton(this, kFirstRecipient + entry.iTo - 1, true);
  sender_->setCurrentIndex(entry.iFrom >= 1 && entry.iFrom <= kNumRaces ? entry.iFrom - 1 : -1);
}

std::vector<std::string> SendMessageWindow::fieldLines() const {
  std::vector<std::string> lines;
  const QTextDocument* document = edit_->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    lines.push_back(QStringToGame(block.text()));
  return lines;
}

void SendMessageWindow::takeRecipient(int iNr) {
  for (int i = 0; i < kNumRaces; ++i)
    if (IsDlgButtonChecked(this, kFirstRecipient + i)) image_.setRecipient(iNr, i + 1);
}

int SendMessageWindow::UpdateMessage(int iNr, bool bSendAll) {
  if (iNr < 1) return 0;
  if (iNr > image_.count() || IsPackedMessage(image_.text(iNr))) {
    takeRecipient(iNr);
    return image_.count();
  }
  // An untouched text stays as it is, even one beyond the limits that storing the field
  // would cut; a new, empty message gets its one empty line.
  const bool edited = bSendAll || edit_->document()->isModified() || image_.text(iNr).empty();
  const std::string stored = edited ? ComposeStoredText(fieldLines(), bSendAll) : std::string(image_.text(iNr));
  if (!image_.StoreMessage(iNr, stored)) {
    services_.prompter.beep();
    services_.prompter.warn("The outgoing message file is full:\nthe message could not be stored.");
    return image_.count();
  }
  if (!bSendAll) {
    takeRecipient(iNr);
    image_.setSender(iNr, sender_->currentIndex() + 1);
    return image_.count();
  }
  image_.setRecipient(iNr, 1);
  for (int player = 2; player <= kNumRaces; ++player) {
    const int copy = NewMessage(services_.prompter, image_, role_, player);
    if (copy == 0 || !image_.StoreMessage(copy, stored)) break;
  }
  return image_.count();
}

void SendMessageWindow::scrollAction(int action) {
  UpdateMessage(iScrollPos_, false);
  iScrollPos_ = ScrolledRecord(action, iScrollPos_, *scroll_, iScrollMax_);
  {
    const QSignalBlocker quiet(scroll_);
    scroll_->setSliderPosition(iScrollPos_);
  }
  PutSendMessage(iScrollPos_);
}

void SendMessageWindow::recipientClicked(int player) {
  for (int i = 0; i < kNumRaces; ++i) CheckDlgButton(this, kFirstRecipient + i, i + 1 == player);
}

void SendMessageWindow::newMessageTo(int player) {
  UpdateMessage(iScrollPos_, false);
  if (const int n = NewMessage(services_.prompter, image_, role_, player)) {
    iScrollMax_ = iScrollPos_ = n;
    refresh();
  }
}

void SendMessageWindow::deleteMessage() {
  iScrollMax_ = image_.DeleteMessage(iScrollPos_);
  iScrollPos_ = std::clamp(iScrollPos_, 1, std::max(iScrollMax_, 1));
  refresh();
}

void SendMessageWindow::mailToAll() {
  iScrollMax_ = UpdateMessage(iScrollPos_, true);
  refresh();
}

void SendMessageWindow::extract() {
  const auto block = GetData(services_.prompter, image_.bytes(), iScrollPos_);
  if (!block) return;
  DeliverBlock(services_.prompter, services_.clipboard, services_.fileDialogs, *block,
               PlayerDirectory(services_.game, role_));
}

void SendMessageWindow::showPacked(int countBefore) {
  iScrollPos_ = std::clamp(countBefore + 1, 1, std::max(iScrollMax_, 1));
  refresh();
}

void SendMessageWindow::mailFile() {
  UpdateMessage(iScrollPos_, false);
  FileRequest request;
  request.title = "Include file";
  request.filters = {{"", "*.*"}};
  request.mustExist = true;
  const auto chosen = services_.fileDialogs.open(request);
  if (!chosen) return;
  const std::string cannotRead = "Cannot open " + chosen->string() + " for reading.";
  ReadFailure failure{};
  const auto bytes = ReadWholeFile(*chosen, kMaxPackedFile, &failure);
  if (!bytes && failure == ReadFailure::CannotOpen) {
    services_.prompter.warn(cannotRead);
    return;
  }
  const int to = chooseRecipient();
  if (to == 0) return;
  if (!bytes) {
    services_.prompter.warn("File to big!Files must be smaller than 10Kb");
    return;
  }
  if (bytes->empty()) {  // it would pack into no message at all
    services_.prompter.warn(chosen->string() + " is empty: nothing was sent.");
    return;
  }
  const int before = image_.count();
  iScrollMax_ = SendData(services_.prompter, MailFileName(chosen->string()), image_, *bytes, kPackedFileType,
                         role_, to);
  showPacked(before);
}

void SendMessageWindow::mailClipboard() {
  UpdateMessage(iScrollPos_, false);
  const auto text = services_.clipboard.gameText();
  if (!text || text->empty()) {
    services_.prompter.beep();
    services_.prompter.warn("No clipboard data or\nunsupported format.");
    return;
  }
  const int to = chooseRecipient();
  if (to == 0) return;
  const int before = image_.count();
  const std::span block(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
  iScrollMax_ = SendData(services_.prompter, szClipboardName, image_, block, kClipText, role_, to);
  showPacked(before);
}

bool SendMessageWindow::saveOrDrop() {
  UpdateMessage(iScrollPos_, false);
  if (image_ == loaded_) return true;  // nothing to write: the file stays as it is
  if (WriteMessages(services_.prompter, services_.game.dir, path_, image_)) {
    loaded_ = image_;
    return true;
  }
  return services_.prompter.messageBox(szDropQuestion, {.icon = Icon::Question, .buttons = Buttons::YesNo}) ==
         Answer::Yes;
}

void SendMessageWindow::command(int id) {
  if (id != kRefreshCommand) return;
  // The edits go to the file they were read from; kept ones stay shown with their file.
  if (!saveOrDrop()) return;
  // The host writes no messages: the composer closes as it would not open for the host.
  if (services_.game.iPlanetData == 0) {
    close();
    return;
  }
  load();
}

void SendMessageWindow::closeEvent(QCloseEvent* event) {
  if (saveOrDrop()) event->accept();
  else event->ignore();
}

}  // namespace vt
