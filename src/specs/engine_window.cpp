// The engine window: name, costs, tech level and the fuel use at warp 1 to 9.
#include "specs/engine_window.h"

#include <QLineEdit>

#include "platform/qt_dialog_items.h"
#include "specs/engine_ids.h"
#include "specs/fuel_curve_widget.h"
#include "specs/fuel_use.h"
#include "specs/spec_lists.h"
#include "ui_EngineDlgBox.h"

namespace vt {

using namespace EngineDlgBox;

EngineWindow::EngineWindow(GameState& game, SpecWindowServices services, QWidget* parent)
    : SpecItemWindow(game, std::move(services), kNumEngines, "Engine specifications", parent),
      ui_(std::make_unique<Ui::EngineDlgBox>()) {
  ui_->setupUi(this);
  // The panel keeps a reference to the engine table, so it reads stored edits from there. It is
  // created after setupUi, whose controls it looks up, and before start(), because get and
  // scrolled dereference curve_.
  curve_ = new FuelCurvePanel(GetDlgItem(this, kCurve), game_.Engine);
  start();
}

// Defined here, where Ui::EngineDlgBox is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
EngineWindow::~EngineWindow() = default;

void EngineWindow::put(int index) {
  const ENGSPEC& e = game_.Engine[static_cast<std::size_t>(index)];
  name_.show(this, kName, e.sName, sizeof e.sName);
  SetDlgItemInt(this, kCost, e.wCost);
  SetDlgItemInt(this, kTri, e.wTri);
  SetDlgItemInt(this, kDur, e.wDur);
  SetDlgItemInt(this, kMol, e.wMol);
  SetDlgItemInt(this, kTech, e.wTechLevel);
  for (int w = 1; w <= 9; ++w) {
    SetDlgItemInt(this, kFirstWarp + w - 1, FuelShown(e, w));
    // Read back from the field instead of formatted from the number, so that get compares like
    // with like.
    warpShown_[static_cast<std::size_t>(w - 1)] = GetDlgItemAs<QLineEdit>(this, kFirstWarp + w - 1)->text();
  }
}

void EngineWindow::get(int index) {
  ENGSPEC& e = game_.Engine[static_cast<std::size_t>(index)];
  name_.store(this, kName, e.sName, sizeof e.sName);
  e.wCost = FieldWord(this, kCost);
  e.wTri = FieldWord(this, kTri);
  e.wDur = FieldWord(this, kDur);
  e.wMol = FieldWord(this, kMol);
  e.wTechLevel = FieldWord(this, kTech);
  for (int w = 1; w <= 9; ++w) {
    const int id = kFirstWarp + w - 1;
    bool ok = false;
    const int typed = GetDlgItemInt(this, id, &ok, false);
    const bool edited = GetDlgItemAs<QLineEdit>(this, id)->text() != warpShown_[static_cast<std::size_t>(w - 1)];
    // With lFuelUse 905 at warp 3 the field shows 905 / 9 = 100. Left alone, 905 survives, where
    // multiplying back would give 900; typing 101 stores 909. Text that is no number arrives as
    // nullopt and changes nothing.
    StoreFuelUse(e, w, edited, ok ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(typed)) : std::nullopt);
  }
  curve_->setEngine(curve_->engine());  // the curve follows the stored values
}

std::string EngineWindow::listText() const { return EngineListText(game_, services_.createdAt()); }
std::string_view EngineWindow::saveTitle() const { return kSaveEnginesTitle; }
void EngineWindow::scrolled(int number) { curve_->setEngine(number); }

}  // namespace vt
