// The torpedo and beam windows, which show the same fields of their records.
#include "specs/weapon_window.h"

#include "platform/qt_dialog_items.h"
#include "specs/spec_lists.h"
#include "specs/weapon_ids.h"
#include "ui_BeamDlgBox.h"
#include "ui_TorpDlgBox.h"

namespace vt {

// The torpedo window's ids serve the beam window too.
using namespace TorpDlgBox;

namespace {

template <typename Weapon>
void putWeapon(QWidget* dlg, NameField& name, const Weapon& t) {
  // show also remembers the text it displayed; store in getWeapon compares against that, so both
  // must be given the same NameField. sizeof passes the full width of the field, as the name may
  // fill it without a NUL.
  name.show(dlg, kName, t.sName, sizeof t.sName);
  SetDlgItemInt(dlg, kCost, t.wCost);
  SetDlgItemInt(dlg, kTri, t.wTri);
  SetDlgItemInt(dlg, kDur, t.wDur);
  SetDlgItemInt(dlg, kMol, t.wMol);
  SetDlgItemInt(dlg, kMass, t.wMass);
  SetDlgItemInt(dlg, kKill, t.wKill);
  SetDlgItemInt(dlg, kExplosive, t.wExplosive);
  SetDlgItemInt(dlg, kTech, t.wTechLevel);
}

// The reverse of putWeapon: every field shown there is read back here, so a new field has to be
// added to both. A numeric field that cannot be read, such as an empty one, is stored as 0.
template <typename Weapon>
void getWeapon(const QWidget* dlg, const NameField& name, Weapon& t) {
  // An edited name is cut to the field's width or padded with blanks; an untouched one keeps its
  // bytes exactly.
  name.store(dlg, kName, t.sName, sizeof t.sName);
  t.wCost = FieldWord(dlg, kCost);
  t.wTri = FieldWord(dlg, kTri);
  t.wDur = FieldWord(dlg, kDur);
  t.wMol = FieldWord(dlg, kMol);
  t.wMass = FieldWord(dlg, kMass);
  t.wKill = FieldWord(dlg, kKill);
  t.wExplosive = FieldWord(dlg, kExplosive);
  t.wTechLevel = FieldWord(dlg, kTech);
}

}  // namespace

TorpWindow::TorpWindow(GameState& game, SpecWindowServices services, QWidget* parent)
    : SpecItemWindow(game, std::move(services), kNumTorps, "Torpedoes specifications", parent),
      ui_(std::make_unique<Ui::TorpDlgBox>()) {
  ui_->setupUi(this);
  // Must follow setupUi, because start looks up the scroll bar and the edit fields by their
  // presence in the window. It also shows item 0 through the virtual put, which the base class
  // constructor could not yet dispatch to this class.
  start();
}
// Defined here, where the generated ui header makes Ui::TorpDlgBox complete; the window's header
// only declares it, and unique_ptr needs the full type to delete it.
TorpWindow::~TorpWindow() = default;
void TorpWindow::put(int index) { putWeapon(this, name_, game_.Torp[static_cast<std::size_t>(index)]); }
// Writes straight into the game state the window was given, so leaving a field or scrolling
// changes the record before OK is pressed.
void TorpWindow::get(int index) { getWeapon(this, name_, game_.Torp[static_cast<std::size_t>(index)]); }
// The time text is fetched at each export, so it tells when the list was made, not when the window
// was opened.
std::string TorpWindow::listText() const { return TorpListText(game_, services_.createdAt()); }
std::string_view TorpWindow::saveTitle() const { return kSaveTorpsTitle; }

// Same order as in TorpWindow: controls first, then start. Only the table, its count and the texts
// differ.
BeamWindow::BeamWindow(GameState& game, SpecWindowServices services, QWidget* parent)
    : SpecItemWindow(game, std::move(services), kNumBeams, "Beam specifications", parent),
      ui_(std::make_unique<Ui::BeamDlgBox>()) {
  ui_->setupUi(this);
  start();
}
BeamWindow::~BeamWindow() = default;
void BeamWindow::put(int index) { putWeapon(this, name_, game_.Beam[static_cast<std::size_t>(index)]); }
void BeamWindow::get(int index) { getWeapon(this, name_, game_.Beam[static_cast<std::size_t>(index)]); }
std::string BeamWindow::listText() const { return BeamListText(game_, services_.createdAt()); }
std::string_view BeamWindow::saveTitle() const { return kSaveBeamsTitle; }

}  // namespace vt
