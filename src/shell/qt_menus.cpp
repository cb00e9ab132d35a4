// The two menu bars of the main window and its accelerator keys, as tables of command ids.
#include "shell/qt_menus.h"

#include "platform/dialog_items.h"
#include "starmap/qt_editing_commands.h"

namespace vt {

namespace {

enum Bars { kHost = 1, kPlayer = 2, kBoth = 3 };

struct Item {
  int id;           // 0: a separator; -1: a popup of its own inside the popup (ends at -2)
  const char* text;
  int bars;
};

struct Popup {
  const char* title;
  int bars;
  std::vector<Item> items;
};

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
        {140, "&Save\tF3", kBoth},
        {103, "&Print map", kBoth},
        {102, "&Font", kBoth},
        {108, "P&rinter setup", kBoth},
        {181, "Copy to clipboard\tCtrl-Ins", kBoth},
        {305, "&Clipboard viewer", kBoth},
        {0, "", kBoth},
        {101, "E&xit\tAtl+F4", kBoth}}},
      {"&Player", kBoth,
       {{500, "&Zodi", kBoth},        {501, "Player &1", kBoth}, {502, "Player &2", kBoth},
        {503, "Player &3", kBoth},    {504, "Player &4", kBoth}, {505, "Player &5", kBoth},
        {506, "Player &6", kBoth},    {507, "Player &7", kBoth}, {508, "Player &8", kBoth},
        {509, "Player &9", kBoth},    {510, "Player &A", kBoth}, {511, "Player &B", kBoth},
        {111, "&Race names", kBoth},  {234, "&Directories", kBoth}}},
      {"&Star map", kBoth, {{112, "&Show ", kBoth}, {107, "&Zoom", kBoth}}},
      {"&Edit map", kHost,
       {{kUndoCommand, "", kHost},  // texts set by ShowHistoryItems
        {kRedoCommand, "", kHost},
        {0, "", kHost},
        {150, "&Remove planet", kHost},
        {159, "&Place planet", kHost},
        {151, "Get &next planet", kHost},
        {155, "&Correct checksum", kHost},
        {160, "&Align names", kHost},
        {172, "&Galaxy size", kHost},
        {0, "", kHost},
        {152, "Remove all planets", kHost},
        {154, "Restore all planets", kHost},
        {-1, "Library", kHost},
        {1001, "Spiral", kHost},
        {1002, "Ellipse", kHost},
        {1003, "Rectangle", kHost},
        {1004, "Bar-spiral", kHost},
        {-2, "", kHost}}},
      {"&Planet", kBoth,
       {{603, "&View planet data\tP", kHost},
        {603, "&View planets\tP", kPlayer},
        {604, "View &Starbases\tB", kBoth},
        {110, "&Find planet\tF", kBoth}}},
      {"&Ships", kBoth,
       {{174, "&View Ships\tS", kBoth},
        {175, "&Hull specifications", kBoth},
        {176, "&Engine specifications", kBoth},
        {177, "&Torpedoes specifications", kBoth},
        {178, "&Beam specifications", kBoth}}},
      {"&Messages", kPlayer, {{99, "&Read\tF9", kPlayer}, {98, "&Send\tF10", kPlayer}}},
      {"&Captain's log", kPlayer,
       {{300, "&Scanned enemy ships\tF5", kPlayer},
        {301, "&VortanisScript\tF6", kPlayer},
        {302, "&Temp. VortanisScript\tF7", kPlayer}}},
      {"&Help", kBoth, {{402, "&Help\tF1", kBoth}, {120, "&About", kBoth}}},
  };
  return popups;
}

}  // namespace

MenuBarSet BuildMenuBar(QWidget* owner, bool host, const std::function<void(int)>& dispatch) {
  const int bar = host ? kHost : kPlayer;
  MenuBarSet set;
  for (const Popup& p : Popups()) {
    if (!(p.bars & bar)) continue;
    auto* menu = new QMenu(QString::fromUtf8(p.title), owner);
    QMenu* target = menu;
    for (const Item& item : p.items) {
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
        QObject::connect(action, &QAction::triggered, owner, [dispatch, id] { dispatch(id); });
        set.items[id] = action;
      }
    }
    set.popups.push_back(menu);
  }
  // The bar-spiral generator is offered grayed.
  if (const auto it = set.items.find(1004); it != set.items.end()) it->second->setEnabled(false);
  ShowHistoryItems(set, {}, {});
  return set;
}

void ShowHistoryItems(const MenuBarSet& set, const std::string& undoLabel, const std::string& redoLabel) {
  const auto show = [&set](int id, const char* verb, const std::string& label, const char* key) {
    const auto it = set.items.find(id);
    if (it == set.items.end()) return;
    QString text = QString::fromUtf8(verb);
    if (!label.empty()) text += QLatin1Char(' ') + QString::fromStdString(label);
    it->second->setText(text + QLatin1Char('\t') + QString::fromUtf8(key));
    it->second->setEnabled(!label.empty());
  };
  show(kUndoCommand, "&Undo", undoLabel, "Ctrl+Z");
  show(kRedoCommand, "Re&do", redoLabel, "Ctrl+Y");
}

const std::vector<Accelerator>& AcceleratorTable() {
  static const std::vector<Accelerator> table = {
      {QKeySequence(Qt::Key_F1), 402},
      {QKeySequence(Qt::Key_B), 604},
      {QKeySequence(Qt::SHIFT | Qt::Key_B), 604},
      {QKeySequence(Qt::Key_F3), 140},
      {QKeySequence(Qt::ALT | Qt::Key_F4), 101},
      {QKeySequence(Qt::CTRL | Qt::Key_Insert), 181},
      {QKeySequence(Qt::CTRL | Qt::Key_C), 181},
      {QKeySequence(Qt::Key_S), 174},
      {QKeySequence(Qt::SHIFT | Qt::Key_S), 174},
      {QKeySequence(Qt::Key_P), 603},
      {QKeySequence(Qt::SHIFT | Qt::Key_P), 603},
      {QKeySequence(Qt::Key_F), 110},
      {QKeySequence(Qt::SHIFT | Qt::Key_F), 110},
      {QKeySequence(Qt::Key_F9), 99},
      {QKeySequence(Qt::Key_F10), 98},
      {QKeySequence(Qt::Key_F5), 300},
      {QKeySequence(Qt::Key_Z), 107},
      {QKeySequence(Qt::SHIFT | Qt::Key_Z), 107},
      {QKeySequence(Qt::Key_F6), 301},
      {QKeySequence(Qt::Key_F7), 302},
      {QKeySequence(Qt::CTRL | Qt::Key_Z), kUndoCommand},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), kRedoCommand},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), kRedoCommand},
  };
  return table;
}

}  // namespace vt
