// The info bar: a strip over the top of the main window showing the selection.
#include "starmap/info_bar_dialog.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <utility>

#include "gamefiles/galaxy_files.h"
#include "platform/command_ids.h"
#include "platform/qt_dialog_items.h"
#include "starmap/info_bar.h"
#include "ui_InfoDlgBox.h"
#include "ui_InfoDlgBox2.h"

namespace vt {

InfoBarDialog::InfoBarDialog(StarMap& map, MapWindow& hwnd, int role, QWidget* parent)
    : QWidget(parent), map_(map), hwnd_(hwnd), role_(role) {
  if (isHost()) {
    hostUi_ = std::make_unique<Ui::InfoDlgBox>();
    hostUi_->setupUi(this);
  } else {
    playerUi_ = std::make_unique<Ui::InfoDlgBox2>();
    playerUi_->setupUi(this);
  }

  if (auto* e = GetDlgItemAs<QLineEdit>(this, InfoDlgBox::kPlanetName)) e->setMaxLength(kInfoNameLimit);
  if (auto* e = GetDlgItemAs<QLineEdit>(this, InfoDlgBox::kGalaxyName)) e->setMaxLength(kInfoGalaxyNameLimit);

  // Every control shows button-face background and button text, as the bar itself.
  QPalette p = palette();
  const QColor face = p.color(QPalette::Button);
  const QColor text = p.color(QPalette::ButtonText);
  p.setColor(QPalette::Window, face);
  p.setColor(QPalette::Base, face);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  setPalette(p);
  setAutoFillBackground(true);

  if (isHost()) {
    // Each button gives the bar the command it posts.
    const std::pair<int, int> buttons[] = {{InfoDlgBox::kPlace, kInfoBarPlaceCommand},
                                           {InfoDlgBox::kRemove, kRemovePlanetCommand}};
    for (const auto& [id, posted] : buttons) {
      if (auto* b = GetDlgItemAs<QPushButton>(this, id))
        connect(b, &QPushButton::clicked, this, [this, posted] { command(posted); });
    }
  }

  setUpShipRow();
  showGalaxyName();
  // A parent with a layout places the bar itself; over a bare parent it lies on top.
  if (parent && !parent->layout()) {
    parent->installEventFilter(this);
    fitToParent();
  }
  hwnd_.repaintMap();
}

InfoBarDialog::~InfoBarDialog() {
  const auto* name = GetDlgItemAs<QLineEdit>(this, InfoDlgBox::kGalaxyName);
  if (name && name->isModified()) SetGalaxyRangeAndName(map_.game, galaxyName());
}

std::string InfoBarDialog::galaxyName() const { return GetDlgItemText(this, InfoDlgBox::kGalaxyName); }

void InfoBarDialog::showGalaxyName() { SetDlgItemText(this, InfoDlgBox::kGalaxyName, GetGalaxyName(map_.game)); }

void InfoBarDialog::command(int id) {
  switch (id) {
    case kRefreshCommand:
      refresh();
      break;
    // Posted, placing reads the fields as typed and refreshes the bar once it has placed:
    // refreshing here would put the old position back into them.
    case kInfoBarPlaceCommand:
    case kRemovePlanetCommand:
      hwnd_.postCommand(id);
      break;
    default:
      break;
  }
}

void InfoBarDialog::refresh() {
  for (const auto& [id, text] : InfoBarTexts(map_, isHost())) SetDlgItemText(this, id, text);
}

void InfoBarDialog::setCoordinates(unsigned X, unsigned Y) {
  SetDlgItemText(this, InfoDlgBox::kX, std::to_string(X));
  SetDlgItemText(this, InfoDlgBox::kY, std::to_string(Y));
}

void InfoBarDialog::setChecksumText(const std::string& text) {
  if (isHost()) SetDlgItemText(this, InfoDlgBox::kChecksum, text);
}

// The bar lies one pixel beyond the parent's top and sides, so that its edges do not show,
// and follows the parent's width, however wide the window grows.
void InfoBarDialog::fitToParent() {
  const QWidget* p = parentWidget();
  if (!p) return;
  setGeometry(-1, -1, p->width() + 2, sizeHint().height() + 2);
  raise();
}

void InfoBarDialog::setUpShipRow() {
  auto* rows = qobject_cast<QBoxLayout*>(layout());
  fieldRow_ = isHost() ? hostUi_->row1 : playerUi_->row1;
  if (!rows || !fieldRow_) return;
  for (const int id : {InfoDlgBox::kShipId, InfoDlgBox::kShipName, InfoDlgBox::kHullName, InfoDlgBox::kRaceName}) {
    if (QWidget* w = GetDlgItem(this, id)) shipFields_.push_back(w);
  }
  wideWidth_ = rows->minimumSize().width();
  shipRow_ = new QHBoxLayout();
  shipRow_->setSpacing(fieldRow_->spacing());
  shipRow_->addStretch(1);
  rows->addLayout(shipRow_);
  // Narrow, the bar needs only the widest of its rows without the ship's fields.
  placeShipFields(true);
  setMinimumWidth(rows->minimumSize().width());
  placeShipFields(width() < wideWidth_);
}

void InfoBarDialog::placeShipFields(bool ownRow) {
  if (!shipRow_ || ownRow == shipRowUsed_) return;
  QBoxLayout* to = ownRow ? shipRow_ : fieldRow_;
  // Both rows end in a stretch; the fields go before it, in their order.
  int at = to->count() - 1;
  for (QWidget* w : shipFields_) {
    (ownRow ? fieldRow_ : shipRow_)->removeWidget(w);
    to->insertWidget(at++, w);
  }
  shipRowUsed_ = ownRow;
}

void InfoBarDialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeShipFields(width() < wideWidth_);
}

bool InfoBarDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) fitToParent();
  return QWidget::eventFilter(watched, event);
}

}  // namespace vt
