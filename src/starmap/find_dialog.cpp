// The Find planet dialog: a planet looked up by name or number, selected and brought into view.
#include "starmap/find_dialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "lib/fixed_text.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "starmap/find_ids.h"
#include "starmap/info_bar.h"
#include "starmap/info_bar_dialog.h"
#include "starmap/navigation.h"
#include "ui_FindDlgBox.h"

namespace vt {

using namespace FindDlgBox;

FindDialog::FindDialog(StarMap& map, MapWindow& hwnd, Prompter& prompter, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::FindDlgBox>()), map_(map), hwnd_(hwnd), prompter_(prompter) {
  ui_->setupUi(this);
  setModal(true);
  hwndList_ = GetDlgItemAs<QListWidget>(this, kList);
  hwndList_->setSelectionMode(QAbstractItemView::SingleSelection);

  connect(hwndList_, &QListWidget::currentRowChanged, this, [this] {
    if (!updating_) listSelected();
  });
  connect(hwndList_, &QListWidget::itemDoubleClicked, this, [this] { find(); });
  // textEdited comes from the user's typing only, never from the dialog's own setText.
  if (auto* e = GetDlgItemAs<QLineEdit>(this, kName)) {
    e->setMaxLength(kInfoNameLimit);
    connect(e, &QLineEdit::textEdited, this, &FindDialog::nameTyped);
  }
  if (auto* e = GetDlgItemAs<QLineEdit>(this, kNumber))
    connect(e, &QLineEdit::textEdited, this, &FindDialog::numberTyped);
  if (auto* b = GetDlgItemAs<QPushButton>(this, kOk)) connect(b, &QPushButton::clicked, this, &FindDialog::find);
  if (auto* b = GetDlgItemAs<QPushButton>(this, kCancel)) connect(b, &QPushButton::clicked, this, &FindDialog::reject);

  fillList();
  if (!hasPlanets_) {
    prompter_.beep();
    prompter_.warn("There are no planets");
    setResult(QDialog::Rejected);
    return;
  }
  updating_ = true;
  hwndList_->setCurrentRow(0);
  updating_ = false;
  hwndList_->setFocus();
  listSelected();
}

FindDialog::~FindDialog() = default;

int FindDialog::exec() {
  if (!hasPlanets_) return QDialog::Rejected;
  return QDialog::exec();
}

void FindDialog::open() {
  if (!hasPlanets_) {
    done(QDialog::Rejected);
    return;
  }
  QDialog::open();
}

// The names of the placed planets, sorted as a sorted list box sorts: without regard to
// case, equal names in table order.
void FindDialog::fillList() {
  QStringList names;
  for (const std::string& name : PlacedPlanetNames(map_.game)) names.push_back(GameToQString(name));
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  hwndList_->addItems(names);
  hasPlanets_ = !names.isEmpty();
}

void FindDialog::choose(const PLANET& planet) {
  SelPlanet_ = planet;
  SetDlgItemText(this, kCoords, PlanetCoordsText(planet));
}

void FindDialog::listSelected() {
  const QListWidgetItem* item = hwndList_->currentItem();
  if (!item) return;
  const std::string name = QStringToGame(item->text());
  const PLANET* planet = FindPlanetByName(map_.game, name);
  if (!planet) return;
  choose(*planet);
  SetDlgItemInt(this, kNumber, planet->ID);
  SetDlgItemText(this, kName, name);
}

// The first list entry that begins with the prefix, in either case, becomes the current one.
bool FindDialog::selectPrefix(const QString& prefix) {
  if (prefix.isEmpty()) return false;
  for (int row = 0; row < hwndList_->count(); ++row) {
    if (hwndList_->item(row)->text().startsWith(prefix, Qt::CaseInsensitive)) {
      updating_ = true;
      hwndList_->setCurrentRow(row);
      updating_ = false;
      return true;
    }
  }
  return false;
}

// The typed text stays as typed; the list, the number and the coordinates follow it.
void FindDialog::nameTyped(const QString& text) {
  if (!selectPrefix(text)) return;
  const PLANET* planet = FindPlanetByName(map_.game, QStringToGame(hwndList_->currentItem()->text()));
  if (!planet) return;
  choose(*planet);
  SetDlgItemInt(this, kNumber, planet->ID);
}

void FindDialog::numberTyped(const QString& text) {
  const PLANET* planet = FindPlanetByNumber(map_.game, QStringToGame(text));
  if (!planet) return;
  choose(*planet);
  const std::string name = cString(planet->szPlanetName);
  SetDlgItemText(this, kName, name);
  selectPrefix(GameToQString(name));
}

void FindDialog::find() {
  INFO_BAR_DATA& bar = map_.BarInfo;
  bar.bOK = 1;
  bar.planet = SelPlanet_;
  if (refreshInfoBar) {
    refreshInfoBar();
  } else if (QWidget* owner = parentWidget()) {
    if (auto* info = owner->window()->findChild<InfoBarDialog*>()) info->command(kRefreshCommand);
  }
  GotoCoord(hwnd_, map_, SelPlanet_.xCoord, SelPlanet_.yCoord, map_.DisplayOptions);
  accept();
}

}  // namespace vt
