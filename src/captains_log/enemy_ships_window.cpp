// The window of the captain's log: the list of scanned enemy ships, its sorts and race
// filter, the merge from the clipboard and writing the log file.
#include "captains_log/enemy_ships_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "captains_log/enemy_ships_ids.h"
#include "gamefiles/log_lines.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "platform/qt_fonts.h"
#include "platform/qt_wait_cursor.h"
#include "ui_ENEMYSHIPSBOX.h"

namespace vt {

using namespace ENEMYSHIPSBOX;

namespace {

// Where the headings stand above the list's lines: "%3d %3d " and the race column with its
// blank come before the hull, the hull column and its blank before the name.
constexpr int kOwnerColumns = 8 + static_cast<int>(kLogHullOffset);
constexpr int kHullColumns = static_cast<int>(kLogNameOffset - kLogHullOffset);

std::string withoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

}  // namespace

EnemyShipsWindow::EnemyShipsWindow(const GameState& game, Prompter& prompter, Clipboard& clipboard,
                                   QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ENEMYSHIPSBOX>()), game_(game), prompter_(prompter),
      clipboard_(clipboard) {
  ui_->setupUi(this);
  list_ = GetDlgItemAs<QPlainTextEdit>(this, kList);

  // The columns line up only in a fixed-pitch font.
  QFont fixed = FixedPitchFont();
  fixed.setPointSize(9);
  list_->setFont(fixed);
  const QFontMetrics metrics(fixed);
  // The width of n zeros, which in a fixed-pitch font is the width of any n characters.
  const auto columns = [&metrics](int n) { return metrics.horizontalAdvance(QString(n, QLatin1Char('0'))); };
  for (QLabel* heading : {ui_->headingOwner, ui_->headingHull, ui_->headingName}) heading->setFont(fixed);
  ui_->headingOwner->setFixedWidth(columns(kOwnerColumns));
  ui_->headingHull->setFixedWidth(columns(kHullColumns));
  // The list's text starts behind its frame and the document's margin, so the headings are moved
  // in by the same amount to stand above their columns.
  const int inset = list_->frameWidth() + static_cast<int>(list_->document()->documentMargin());
  ui_->headingLayout->setContentsMargins(inset, 0, 0, 0);
  // Room for the 8 characters of "%3d %3d ", the text up to the end of the name column and 2 spare
  // columns, plus both insets and the vertical scroll bar, so that a full line needs no sideways
  // scrolling.
  list_->setMinimumWidth(columns(8 + static_cast<int>(kLogNameOffset + kLogNameWidth) + 2) + 2 * inset +
                         list_->verticalScrollBar()->sizeHint().width());
  list_->setMinimumHeight(metrics.lineSpacing() * 20);

  for (int k = 1; k <= kNumRaces; ++k) {
    QString adjective = GameToQString(game_.raceNames(k)[2]).trimmed();
    // A single & in a button's text would mark a shortcut key and vanish, so it is doubled. Race k
    // belongs to button 600 + k.
    GetDlgItemAs<QPushButton>(this, kShowAll + k)->setText(adjective.replace(QLatin1Char('&'), QStringLiteral("&&")));
  }
  for (int id : {kOk, kMerge, kWrite}) {
    connect(GetDlgItemAs<QPushButton>(this, id), &QPushButton::clicked, this, [this, id] { command(id); });
  }
  for (int id = kShowAll; id <= kShowAll + kNumRaces; ++id) {
    connect(GetDlgItemAs<QPushButton>(this, id), &QPushButton::clicked, this, [this, id] { command(id); });
  }
  for (int id = kSortById; id <= kSortByHull; ++id) {
    connect(GetDlgItemAs<QPushButton>(this, id), &QPushButton::clicked, this, [this, id] { command(id); });
  }
  // Only the user's typing changes the list: display() fills it with the signal blocked.
  connect(list_, &QPlainTextEdit::textChanged, this, [this] { log_.bChanged = true; });

  {
    const WaitCursor wait;
    log_ = OpenEnemyShips(prompter_, game_);
  }
  display();
}

EnemyShipsWindow::~EnemyShipsWindow() = default;

void EnemyShipsWindow::command(int id) {
  if (id == kOk) {
    doneClicked();
  } else if (id == kMerge) {
    const std::optional<std::string> text = clipboard_.gameText();
    const WaitCursor wait;
    // On 0 the merge has changed nothing, so the list and whatever was typed into it stay as they
    // are.
    if (MergeEnemyList(prompter_, log_, text) > 0) display();
  } else if (id == kWrite) {
    // The result is not needed here: WriteEnemyLog tells the user about a refusal or failure and
    // keeps bChanged up to date.
    WriteEnemyLog(prompter_, game_, log_, listText());
  } else if (id >= kShowAll && id <= kShowAll + kNumRaces) {
    log_.iShow = id - kShowAll;
    display();
  } else if (id >= kSortById && id <= kSortByHull) {
    const WaitCursor wait;
    // The sort buttons' ids run in the order of EnemySort: 702 - 700 = 2 is Race.
    SortEnemyShips(log_, static_cast<EnemySort>(id - kSortById));
    display();
  }
}

std::string EnemyShipsWindow::listText() const {
  // The raw text keeps no-break spaces, which toPlainText would turn into blanks, but it marks
  // line ends with Unicode separators; these become LF before the conversion to game bytes.
  QString text = list_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
  std::string lines;
  for (const char c : QStringToGame(text)) {
    // Puts back the CR that display() took out, so "a", LF, "b" becomes "a", CR, LF, "b".
    if (c == '\n') lines += '\r';
    lines += c;
  }
  return lines;
}

// Rebuilds the list from log_, so text typed by the user is replaced. Typed text is never parsed
// into log_; it reaches the file only through listText().
void EnemyShipsWindow::display() {
  const QSignalBlocker filling(list_);
  list_->setPlainText(GameToQString(withoutCarriageReturns(EnemyListText(log_, game_.szRaceNames))));
}

void EnemyShipsWindow::doneClicked() {
  if (!log_.bChanged) {
    accept();
    return;
  }
  const Answer answer = prompter_.messageBox("Update file with scanned ships?",
                                             {.icon = Icon::Question, .buttons = Buttons::YesNo});
  // Any answer but Yes closes the window without writing. After Yes it closes only if the file was
  // written, so a declined or failed write leaves the list open with its text.
  if (answer != Answer::Yes || WriteEnemyLog(prompter_, game_, log_, listText())) accept();
}

}  // namespace vt
