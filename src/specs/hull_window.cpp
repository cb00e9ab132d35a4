// The hull window: one hull record at a time, its picture, the checksum correction and the
// list of hulls.
#include "specs/hull_window.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "gamefiles/spec_files.h"
#include "lib/fixed_text.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "platform/qt_record_scroll.h"
#include "specs/hull_ids.h"
#include "specs/picture_transfer.h"
#include "specs/qt_ship_image.h"
#include "specs/spec_checksum.h"
#include "specs/spec_lists.h"
#include "ui_ViewHullDlgBox.h"

namespace vt {

using namespace ViewHullDlgBox;

namespace {

// The numeric fields and the words they show.
struct NumberField {
  int id;
  Le16 HULLSPEC::*field;
};
// This one table drives the focus filter, DisplayHull and GetHull, so a field added here is
// watched, shown and stored together. kIndex stays out because it shows the record number, which
// is no word of the record.
constexpr NumberField kNumbers[] = {
    {kBeams, &HULLSPEC::wBeams},      {kFighterBays, &HULLSPEC::wFighterBays}, {kTorpsBays, &HULLSPEC::wTorpsBays},
    {kMass, &HULLSPEC::wMass},       {kCargo, &HULLSPEC::wCargo},       {kFuel, &HULLSPEC::wFuel},
    {kEngines, &HULLSPEC::wEngines},    {kTechLevel, &HULLSPEC::wTechLevel},   {kCrew, &HULLSPEC::wCrew},
    {kMoney, &HULLSPEC::wMoney},      {kDur, &HULLSPEC::wDur},         {kTri, &HULLSPEC::wTri},
    {kMol, &HULLSPEC::wMol},
};

// The name ends at its first NUL. Without one, find returns npos and substr takes the whole field,
// so a name that fills sName is shown complete.
QString nameText(const HULLSPEC& h) {
  const std::string bytes = fieldBytes(h.sName);
  return GameToQString(bytes.substr(0, bytes.find('\0')));
}

}  // namespace

HullWindow::HullWindow(GameState& game, SpecWindowServices services, Clipboard& clipboard, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ViewHullDlgBox>()),
      game_(game),
      services_(std::move(services)),
      clipboard_(clipboard) {
  ui_->setupUi(this);
  setModal(true);
  names_ = GetDlgItemAs<QComboBox>(this, kName);
  pictures_ = GetDlgItemAs<QComboBox>(this, kPicture);
  scroll_ = GetDlgItemAs<QScrollBar>(this, kScroll);
  names_->lineEdit()->setMaxLength(static_cast<int>(sizeof(HULLSPEC::sName)));
  for (int h = 0; h < game_.iNumHull; ++h) names_->addItem(nameText(game_.hHullSpec[static_cast<std::size_t>(h)]));
  // The entries are added blank first because loadPictures only sets icons on existing items.
  // Entry i stands for picture i + 1 of a hull record.
  for (int i = 0; i < kPictureCount; ++i) pictures_->addItem(QString(), i);
  loadPictures();

  // activated is emitted for the user's choice only, so the setCurrentIndex in DisplayHull does
  // not come back through nameChosen.
  connect(names_, &QComboBox::activated, this, &HullWindow::nameChosen);
  connect(scroll_, &QScrollBar::actionTriggered, this, &HullWindow::scrollAction);
  for (const NumberField& f : kNumbers) GetDlgItem(this, f.id)->installEventFilter(this);
  const std::pair<int, void (HullWindow::*)()> buttons[] = {
      {kOk, &HullWindow::okPressed},       {kSave, &HullWindow::saveToAscii}, {kCorrect, &HullWindow::correctChecksum},
      {kCopy, &HullWindow::copyPicture}, {kPaste, &HullWindow::pastePicture}};
  for (const auto& [id, action] : buttons)
    if (auto* b = GetDlgItemAs<QPushButton>(this, id)) connect(b, &QPushButton::clicked, this, action);

  DisplayHull(1);
  // With no hulls the range is still 1 to 1, which matches the initial iScrollPos_; DisplayHull
  // and GetHull then return before touching a record.
  scroll_->setRange(1, std::max<int>(game_.iNumHull, 1));
  scroll_->setSliderPosition(1);
}

HullWindow::~HullWindow() = default;

// The list keeps a picture per entry; the file is read once for all of them.
void HullWindow::loadPictures() {
  const auto read = ReadShipPictures(game_.dir, kPictureCount);
  for (int i = 0; i < kPictureCount; ++i) {
    const auto& picture = read[static_cast<std::size_t>(i)];
    // A picture that could not be read gets an empty icon but keeps its entry, so the later
    // entries stay in step with their picture numbers.
    pictures_->setItemIcon(i, picture ? QIcon(QPixmap::fromImage(ShipImage(*picture))) : QIcon());
  }
}

void HullWindow::DisplayHull(int iNr) {
  // The title comes before the range check, so it shows the checksum even when there is no such
  // hull.
  setWindowTitle(QString::fromStdString(SpecWindowTitle("Hull specifications", GetHullCheckSum(game_))));
  if (iNr < 1 || iNr > game_.iNumHull) return;
  const HULLSPEC& h = game_.hull(iNr);
  // GetHull compares the field with this text to tell an edited name from an untouched one, so it
  // has to be set whenever another record is shown.
  nameShown_ = nameText(h);
  {
    const QSignalBlocker quiet(names_);
    names_->setCurrentIndex(iNr - 1);
  }
  names_->setEditText(nameShown_);
  for (const NumberField& f : kNumbers) SetDlgItemInt(this, f.id, h.*f.field);
  SetDlgItemInt(this, kIndex, iNr);
  // A picture number outside the list selects nothing; storing then keeps it.
  const int picture = h.wPicture;
  // wPicture counts from 1 and the list from 0: picture 5 selects entry 4, and GetHull turns entry
  // 4 back into 5.
  pictures_->setCurrentIndex(picture >= 1 && picture <= kPictureCount ? picture - 1 : -1);
}

bool HullWindow::GetHull(int iNr) {
  if (iNr < 1 || iNr > game_.iNumHull) return true;  // no hull to store into
  // All changes go into copies, and the record is assigned only after the last numeric field has
  // been read. A bad field halfway through therefore cannot leave some words new and others old.
  HULLSPEC h = game_.hull(iNr);
  // The name: an unchanged field keeps the stored bytes; the list entry shows it at once.
  const QString typed = names_->currentText();
  if (typed != nameShown_) setField(h.sName, QStringToGame(typed.left(static_cast<int>(sizeof h.sName))));
  names_->setItemText(iNr - 1, nameText(h));
  HULLSPEC stored = h;
  for (const NumberField& f : kNumbers) {
    bool ok = false;
    const int v = GetDlgItemInt(this, f.id, &ok, false);
    if (!ok) return false;
    stored.*f.field = static_cast<std::uint16_t>(v);
  }
  if (pictures_->currentIndex() >= 0) stored.wPicture = static_cast<std::uint16_t>(pictures_->currentIndex() + 1);
  game_.hull(iNr) = stored;
  return true;
}

void HullWindow::scrollAction(int action) {
  const bool moves = action == QAbstractSlider::SliderSingleStepSub || action == QAbstractSlider::SliderSingleStepAdd ||
                     action == QAbstractSlider::SliderPageStepSub || action == QAbstractSlider::SliderPageStepAdd ||
                     action == QAbstractSlider::SliderMove;
  if (moves && !GetHull(iScrollPos_)) {
    // Qt has already moved the slider position when it emits actionTriggered, but not yet the
    // value. Setting the position back here makes the scroll bar stay on the hull whose fields
    // were rejected.
    scroll_->setSliderPosition(iScrollPos_);
    services_.prompter.beep();
    services_.prompter.warn("Invalid hull data!\nCannot scroll");
    return;
  }
  // ScrolledRecord works from the old position, so the fields had to be stored under that number
  // before iScrollPos_ changes.
  iScrollPos_ = ScrolledRecord(action, iScrollPos_, *scroll_, game_.iNumHull);
  scroll_->setSliderPosition(iScrollPos_);
  DisplayHull(iScrollPos_);
}

void HullWindow::nameChosen(int index) {
  // GetHull is not called here: the name field already holds the chosen entry's text, which
  // differs from nameShown_, so storing would write the new hull's name into the previous one.
  if (index < 0 || index + 1 == iScrollPos_) return;  // the same hull: no change of selection
  iScrollPos_ = index + 1;
  scroll_->setSliderPosition(iScrollPos_);
  DisplayHull(iScrollPos_);
}

void HullWindow::fieldLeft() {
  // The result is ignored on purpose of the next call: if a field holds no valid number nothing is
  // stored, and DisplayHull then replaces the input with the record's values. After a successful
  // store it brings the title's checksum up to date.
  GetHull(iScrollPos_);
  DisplayHull(iScrollPos_);
}

void HullWindow::okPressed() {
  if (GetHull(iScrollPos_)) {
    accept();
    return;
  }
  services_.prompter.beep();
  services_.prompter.warn("Invalid hull data");
}

void HullWindow::correctChecksum() {
  if (const auto failure = CorrectHullCheckSum(game_)) {
    services_.prompter.beep();
    services_.prompter.warn(*failure);
  }
  // Runs after a failure as well, so the fields and the checksum in the title reflect the tables
  // as they are after the attempt.
  DisplayHull(iScrollPos_);
}

void HullWindow::saveToAscii() {
  // The list is built from the tables, not from the fields, so pending input is stored first. If
  // it is rejected, the list carries the record's previous values.
  GetHull(iScrollPos_);
  SaveSpecList(services_.prompter, services_.fileDialogs, kSaveHullsTitle,
               HullListText(game_, services_.createdAt()));
}

void HullWindow::copyPicture() {
  const int k = pictures_->currentIndex();
  if (k < 0) {
    services_.prompter.beep();
    return;
  }
  CopyPicture(clipboard_, game_.dir, k);
}

void HullWindow::pastePicture() {
  const int k = pictures_->currentIndex();
  if (k < 0) {
    services_.prompter.beep();
    return;
  }
  // The paste replaces the image itself, not the hull's picture number, so other hulls with the
  // same wPicture show the new image too.
  PastePicture(services_.prompter, clipboard_, game_.dir, k);
  loadPictures();
}

// A field left by the user (Tab, a click elsewhere) is stored; the window losing the
// activation, or closing, stores nothing.
bool HullWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && isVisible()) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) fieldLeft();
  }
  // The event still goes on to the field, which needs it for its own focus handling.
  return QDialog::eventFilter(watched, event);
}

}  // namespace vt
