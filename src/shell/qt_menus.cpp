// The two menu bars of the main window and its accelerator keys, as tables of command ids.
#include "shell/qt_menus.h"

#include "platform/qt_dialog_items.h"
#include "starmap/qt_editing_commands.h"

namespace vt {

namespace {

// Turns static tables of command ids into the popups of the host's or the players' menu bar, and
// pairs keys with the same ids. BuildMenuBar walks the popup table, keeps what the bar's bit
// selects, gives each command an action that passes its id on, and stores that action by id.
// ShowHistoryItems later finds Undo and Redo through that map. A key named after a tab in a label
// is display text only; the accelerator table lists keys separately, so changing one means editing
// both.
enum Bars { kHost = 1, kPlayer = 2, kBoth = 3 };

struct Item {
  // These three values are markers tested before anything else, so no real command may use them as
  // its id.
  int id;           // 0: a separator; -1: a popup of its own inside the popup (ends at -2)
  const char* text;
  // Tested with & against a single bit: for the players (2), kBoth gives 3 & 2 = 2 and stays,
  // kHost gives 1 & 2 = 0 and is skipped.
  int bars;
};

struct Popup {
  const char* title;
  // Tested before the items, so a popup that fails here hides its items whatever their own masks
  // say.
  int bars;
  std::vector<Item> items;
};

// Built on the first call and shared afterwards. An id should occur once per bar, because the
// action map holds one action per id: kPlanetViewCommand is listed twice, but under kHost and
// kPlayer, so no bar gets both.
const std::vector<Popup>& Popups() {
  static const std::vector<Popup> popups = {
      {"&File", kBoth,
       {{kOpenGameCommand, "&Open game...", kBoth},
        {-1, "Recent &games", kBoth},
        {kRecentGameCommand, "", kBoth},  // texts set by the main window
        {kRecentGameCommand + 1, "", kBoth},
        {kRecentGameCommand + 2, "", kBoth},
        {kRecentGameCommand + 3, "", kBoth},
        {kRecentGameCommand + 4, "", kBoth},
        {kRecentGameCommand + 5, "", kBoth},
        {kRecentGameCommand + 6, "", kBoth},
        {kRecentGameCommand + 7, "", kBoth},
        {-2, "", kBoth},
        {0, "", kBoth},
        {kSaveCommand, "&Save\tF3", kBoth},
        {kPrintMapCommand, "&Print map", kBoth},
        {kMapFontCommand, "&Font", kBoth},
        {kPrinterSetupCommand, "P&rinter setup", kBoth},
        {kCopyMapCommand, "Copy to clipboard\tCtrl-Ins", kBoth},
        {kClipboardViewerCommand, "&Clipboard viewer", kBoth},
        {0, "", kBoth},
        {kExitCommand, "E&xit\tAtl+F4", kBoth}}},
      {"&Player", kBoth,
       {{kRoleCommand, "&Zodi", kBoth}, {kRoleCommand + 1, "Player &1", kBoth},
        {kRoleCommand + 2, "Player &2", kBoth}, {kRoleCommand + 3, "Player &3", kBoth},
        {kRoleCommand + 4, "Player &4", kBoth}, {kRoleCommand + 5, "Player &5", kBoth},
        {kRoleCommand + 6, "Player &6", kBoth}, {kRoleCommand + 7, "Player &7", kBoth},
        {kRoleCommand + 8, "Player &8", kBoth}, {kRoleCommand + 9, "Player &9", kBoth},
        {kRoleCommand + 10, "Player &A", kBoth}, {kRoleCommand + 11, "Player &B", kBoth},
        {kRaceNamesCommand, "&Race names", kBoth}, {kDirectoriesCommand, "&Directories", kBoth}}},
      {"&Star map", kBoth, {{kDisplayOptionsCommand, "&Show ", kBoth}, {kZoomCommand, "&Zoom", kBoth}}},
      {"&Edit map", kHost,
       {{kUndoCommand, "", kHost},  // texts set by ShowHistoryItems
        {kRedoCommand, "", kHost},
        {0, "", kHost},
        {kRemovePlanetCommand, "&Remove planet", kHost},
        {kPlacePlanetCommand, "&Place planet", kHost},
        {kNextPlanetCommand, "Get &next planet", kHost},
        {kCorrectChecksumCommand, "&Correct checksum", kHost},
        {kAlignNamesCommand, "&Align names", kHost},
        {kGalaxySizeCommand, "&Galaxy size", kHost},
        {0, "", kHost},
        {kRemoveAllPlanetsCommand, "Remove all planets", kHost},
        {kRestoreAllPlanetsCommand, "Restore all planets", kHost},
        {-1, "Library", kHost},
        {kSpiralCommand, "Spiral", kHost},
        {kEllipseCommand, "Ellipse", kHost},
        {kRectangleCommand, "Rectangle", kHost},
        {kBarSpiralCommand, "Bar-spiral", kHost},
        {-2, "", kHost}}},
      {"&Planet", kBoth,
       {{kPlanetViewCommand, "&View planet data\tP", kHost},
        {kPlanetViewCommand, "&View planets\tP", kPlayer},
        {kStarbaseViewCommand, "View &Starbases\tB", kBoth},
        {kFindPlanetCommand, "&Find planet\tF", kBoth}}},
      {"&Ships", kBoth,
       {{kShipViewCommand, "&View Ships\tS", kBoth},
        {kHullSpecsCommand, "&Hull specifications", kBoth},
        {kEngineSpecsCommand, "&Engine specifications", kBoth},
        {kTorpSpecsCommand, "&Torpedoes specifications", kBoth},
        {kBeamSpecsCommand, "&Beam specifications", kBoth}}},
      {"&Messages", kPlayer,
       {{kReadMessagesCommand, "&Read\tF9", kPlayer}, {kSendMessagesCommand, "&Send\tF10", kPlayer}}},
      {"&Captain's log", kPlayer,
       {{kEnemyShipsCommand, "&Scanned enemy ships\tF5", kPlayer},
        {kScriptCommand, "&VortanisScript\tF6", kPlayer},
        {kTempScriptCommand, "&Temp. VortanisScript\tF7", kPlayer}}},
      {"&Help", kBoth, {{kHelpCommand, "&Help\tF1", kBoth}, {kAboutCommand, "&About", kBoth}}},
  };
  return popups;
}

}  // namespace

// The returned set holds plain pointers to children of owner, which are deleted with it, so the
// set must not be used after owner is gone.
MenuBarSet BuildMenuBar(QWidget* owner, bool host, const std::function<void(int)>& dispatch) {
  const int bar = host ? kHost : kPlayer;
  MenuBarSet set;
  for (const Popup& p : Popups()) {
    if (!(p.bars & bar)) continue;
    auto* menu = new QMenu(QString::fromUtf8(p.title), owner);
    // Where the next entry goes: the popup itself, or the nested popup between a -1 and its -2.
    // Nesting is one level deep, since nested popups are always added to menu.
    QMenu* target = menu;
    for (const Item& item : p.items) {
      // Markers are filtered like commands, so a -1 and its -2 need the same mask; with the -2
      // left out, the rest of the popup would land in the nested menu.
      if (!(item.bars & bar)) continue;
      if (item.id == 0) {
        target->addSeparator();
      } else if (item.id == -1) {
        target = menu->addMenu(QString::fromUtf8(item.text));
      } else if (item.id == -2) {
        target = menu;
      } else {
        QAction* action = target->addAction(QString::fromUtf8(item.text));
        action->setData(item.id);
        const int id = item.id;
        // The lambda keeps its own copy of dispatch, so the caller's function object may go away.
        // With owner as context, the connection ends when owner is destroyed.
        QObject::connect(action, &QAction::triggered, owner, [dispatch, id] { dispatch(id); });
        set.items[id] = action;
      }
    }
    set.popups.push_back(menu);
  }
  // The bar-spiral generator is offered grayed.
  if (const auto it = set.items.find(kBarSpiralCommand); it != set.items.end()) it->second->setEnabled(false);
  // The table leaves the Undo and Redo texts empty; empty labels give them their bare verbs and
  // gray them.
  ShowHistoryItems(set, {}, {});
  return set;
}

void ShowHistoryItems(const MenuBarSet& set, const std::string& undoLabel, const std::string& redoLabel) {
  const auto show = [&set](int id, const char* verb, const std::string& label, const char* key) {
    const auto it = set.items.find(id);
    // The players' bar has neither item, so nothing happens there.
    if (it == set.items.end()) return;
    QString text = QString::fromUtf8(verb);
    if (!label.empty()) text += QLatin1Char(' ') + QString::fromStdString(label);
    // With the label "spiral galaxy" the Undo text becomes "&Undo spiral galaxy", a tab and
    // "Ctrl+Z"; Qt shows what follows the tab as the shortcut.
    it->second->setText(text + QLatin1Char('\t') + QString::fromUtf8(key));
    it->second->setEnabled(!label.empty());
  };
  show(kUndoCommand, "&Undo", undoLabel, "Ctrl+Z");
  show(kRedoCommand, "Re&do", redoLabel, "Ctrl+Y");
}

// Holds no bar masks, so host and player commands stand together. A key sequence includes its
// modifiers, hence the second entry with Shift for the letter keys; several keys may share one id.
const std::vector<Accelerator>& AcceleratorTable() {
  static const std::vector<Accelerator> table = {
      {QKeySequence(Qt::Key_F1), kHelpCommand},
      {QKeySequence(Qt::Key_B), kStarbaseViewCommand},
      {QKeySequence(Qt::SHIFT | Qt::Key_B), kStarbaseViewCommand},
      {QKeySequence(Qt::Key_F3), kSaveCommand},
      {QKeySequence(Qt::ALT | Qt::Key_F4), kExitCommand},
      {QKeySequence(Qt::CTRL | Qt::Key_Insert), kCopyMapCommand},
      {QKeySequence(Qt::CTRL | Qt::Key_C), kCopyMapCommand},
      {QKeySequence(Qt::Key_S), kShipViewCommand},
      {QKeySequence(Qt::SHIFT | Qt::Key_S), kShipViewCommand},
      {QKeySequence(Qt::Key_P), kPlanetViewCommand},
      {QKeySequence(Qt::SHIFT | Qt::Key_P), kPlanetViewCommand},
      {QKeySequence(Qt::Key_F), kFindPlanetCommand},
      {QKeySequence(Qt::SHIFT | Qt::Key_F), kFindPlanetCommand},
      {QKeySequence(Qt::Key_F9), kReadMessagesCommand},
      {QKeySequence(Qt::Key_F10), kSendMessagesCommand},
      {QKeySequence(Qt::Key_F5), kEnemyShipsCommand},
      {QKeySequence(Qt::Key_Z), kZoomCommand},
      {QKeySequence(Qt::SHIFT | Qt::Key_Z), kZoomCommand},
      {QKeySequence(Qt::Key_F6), kScriptCommand},
      {QKeySequence(Qt::Key_F7), kTempScriptCommand},
      {QKeySequence(Qt::CTRL | Qt::Key_Z), kUndoCommand},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), kRedoCommand},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), kRedoCommand},
  };
  return table;
}

}  // namespace vt
