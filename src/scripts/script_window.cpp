// The script windows: the editor of a script file, its saving, loading and rendering.
#include "scripts/script_window.h"

#include <QFontMetrics>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "lib/game_paths.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "scripts/map_scripts.h"
#include "scripts/script_ids.h"
#include "starmap/display_options.h"
#include "ui_ScriptDlgBox.h"

namespace vt {

using namespace ScriptDlgBox;

namespace {

// The lines a window opens showing (the temporary window is shorter).
int OpeningLines(ScriptKind kind) { return kind == ScriptKind::File ? 7 : 6; }

// A file's text for the editor: its lines, each line end a line feed.
QString EditorText(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return GameToQString(lines);
}

}  // namespace

ScriptWindow::ScriptWindow(ScriptKind kind, ScriptWindowServices services, ScriptWindow*& handle,
                           QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ScriptDlgBox>()),
      kind_(kind),
      services_(std::move(services)),
      handle_(&handle) {
  ui_->setupUi(this);
  setModal(false);
  editor_ = GetDlgItemAs<QPlainTextEdit>(this, kEditor);
  editor_->setFont(services_.editorFont);
  // The window opens with room for its lines whole; it may be made larger.
  editor_->setFixedHeight(2 * editor_->frameWidth() + editor_->horizontalScrollBar()->sizeHint().height() +
                          2 * static_cast<int>(editor_->document()->documentMargin()) +
                          OpeningLines(kind_) * QFontMetrics(editor_->font()).lineSpacing());
  resize(width(), layout()->totalMinimumSize().height());
  editor_->setMinimumHeight(0);
  editor_->setMaximumHeight(QWIDGETSIZE_MAX);
  editor_->viewport()->installEventFilter(this);
  for (const int id : {kOk, kUpdate, kLoad, kHelp, kFont}) {
    connect(GetDlgItemAs<QPushButton>(this, id), &QPushButton::clicked, this, [this, id] { command(id); });
  }
  connect(editor_, &QPlainTextEdit::textChanged, this, &ScriptWindow::showLines);
  connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &ScriptWindow::showLines);
  connect(editor_->verticalScrollBar(), &QScrollBar::valueChanged, this, &ScriptWindow::showLines);
  // Escape and the title bar's close button close the window without saving.
  connect(this, &QDialog::finished, this, [this] {
    detach();
    deleteLater();
  });
  handle = this;
  services_.windows.add(*this);

  StarMap& map = services_.map;
  if (!(map.iStat & kStatScript)) {
    const Answer a = services_.prompter.messageBox(
        szDisplayScript, {.icon = Icon::Question, .buttons = Buttons::YesNo});
    if (a == Answer::Yes) map.iStat |= kStatScript;
  }
  path() = defaultPath();
  render(true);
}

ScriptWindow::~ScriptWindow() { detach(); }

void ScriptWindow::detach() {
  if (!handle_) return;
  services_.windows.remove(*this);
  if (*handle_ == this) *handle_ = nullptr;
  handle_ = nullptr;
}

void ScriptWindow::command(int id) {
  switch (id) {
    case kRefreshCommand: return render(true);
    case kOk:
      if (save()) {
        render(false);
        accept();
      }
      return;
    case kUpdate:
      if (save()) render(false);
      return;
    case kCancel: return reject();
    case kLoad: return load();
    case kHelp: return services_.help.showContext(kHelpScripts);
    case kFont: return InsertFont();
    default: return;
  }
}

void ScriptWindow::closeWindow() { reject(); }

void ScriptWindow::insertText(std::string_view text) { editor_->insertPlainText(GameToQString(text)); }

std::string& ScriptWindow::path() {
  return kind_ == ScriptKind::File ? services_.map.szScriptFileName : services_.map.szTempScriptFileName;
}

std::string ScriptWindow::defaultPath() const {
  const GameState& g = services_.map.game;
  return GetFileName(g.dirs, g.iPlanetData, kind_ == ScriptKind::File ? kScriptBase : kTempScriptBase);
}

std::string ScriptWindow::shownPath() const {
  const StarMap& map = services_.map;
  return map.game.dir.locate(kind_ == ScriptKind::File ? map.szScriptFileName : map.szTempScriptFileName).string();
}

void ScriptWindow::render(bool echo) {
  // The temporary window shows its own file, which it renders first; without echo both
  // windows render the script file first, so that it draws over the scanner's marks.
  const bool tempFirst = echo && kind_ == ScriptKind::Temp;
  std::string text;
  RenderMapScript(services_.prompter, services_.map, tempFirst, echo ? &text : nullptr);
  if (echo) editor_->setPlainText(EditorText(text));
  setWindowTitle(QString::fromStdString(shownPath()));
  services_.window.repaintMap();
}

bool ScriptWindow::save() {
  // Every line is written whole; the renderer reads lines of any length.
  std::string bytes;
  for (const QString& line : editor_->toPlainText().split(QLatin1Char('\n'))) {
    if (line.isEmpty()) continue;
    bytes += QStringToGame(line);
    bytes += '\n';
  }
  const std::span<const std::uint8_t> content(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              bytes.size());
  if (services_.map.game.dir.create(path(), content)) return true;
  std::string warning = szCannotWriteScript;
  warning.replace(warning.find("%s"), 2, shownPath());
  services_.prompter.warn(warning);
  return false;
}

void ScriptWindow::load() {
  const std::string fallback = defaultPath();
  path().clear();
  FileRequest request;
  request.title = "Load script file";
  request.filters = {{"", "*.scr"}, {"", "*.*"}};
  request.defaultSuffix = "scr";
  // The role's directory: where its script files go.
  request.directory = services_.map.game.dir.locate(fallback).parent_path();
  const std::optional<std::filesystem::path> chosen = services_.fileDialogs.open(request);
  path() = chosen ? chosen->string() : fallback;
  render(true);
}

void ScriptWindow::InsertFont() {
  const std::optional<FontSpec> chosen = services_.chooseFont(services_.lfTemp, this);
  if (!chosen) return;
  FontSpec& f = services_.lfTemp;
  f = *chosen;
  // The third number carries italic in its low byte and underline in its high byte.
  const int flags = (f.italic ? 1 : 0) | (f.underline ? 1 << 8 : 0);
  editor_->insertPlainText(QStringLiteral("Font %1 %2 %3 %4 \"%5\"")
                               .arg(f.height)
                               .arg(f.weight)
                               .arg(flags)
                               .arg(f.pitchAndFamily)
                               .arg(QString::fromStdString(f.face)));
}

void ScriptWindow::showLines() {
  // Without wrapping, the scroll position is the first visible line; the lines counted are
  // those the editor shows whole.
  const int first = editor_->verticalScrollBar()->value();
  const int room = editor_->viewport()->height() - 2 * static_cast<int>(editor_->document()->documentMargin());
  const int shown = std::max(1, room / std::max(1, QFontMetrics(editor_->font()).lineSpacing()));
  SetDlgItemText(this, kLines, "Line " + std::to_string(first + 1) + "-" + std::to_string(first + shown));
}

bool ScriptWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_->viewport() && event->type() == QEvent::Resize) showLines();
  return QDialog::eventFilter(watched, event);
}

}  // namespace vt
