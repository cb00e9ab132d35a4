// The Galaxy size dialog: the galaxy range in x and y.
#include "starmap/galaxy_range_dialog.h"

#include <QPushButton>

#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "starmap/galaxy_editing.h"
#include "starmap/galaxy_range_ids.h"
#include "ui_GalaxyRangeBox.h"

namespace vt {

using namespace GalaxyRangeBox;

// Fills four number fields from the game's galaxy range and writes them back only through ok(), so
// leaving by Cancel needs no undoing. The range goes in as a whole after all four values have
// passed, never field by field.
GalaxyRangeDialog::GalaxyRangeDialog(GameState& game, Prompter& prompter, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::GalaxyRangeBox>()), game_(game), prompter_(prompter) {
  ui_->setupUi(this);
  setModal(true);
  SetDlgItemInt(this, kXFrom, game.wGalaxyXFrom);
  SetDlgItemInt(this, kXTo, game.wGalaxyXTo);
  SetDlgItemInt(this, kYFrom, game.wGalaxyYFrom);
  SetDlgItemInt(this, kYTo, game.wGalaxyYTo);
  if (auto* b = GetDlgItemAs<QPushButton>(this, kOk)) connect(b, &QPushButton::clicked, this, &GalaxyRangeDialog::ok);
  if (auto* b = GetDlgItemAs<QPushButton>(this, kCancel)) connect(b, &QPushButton::clicked, this, &QDialog::reject);
}

GalaxyRangeDialog::~GalaxyRangeDialog() = default;

void GalaxyRangeDialog::ok() {
  const auto xFrom = GetDlgItemUnsigned(this, kXFrom), xTo = GetDlgItemUnsigned(this, kXTo);
  const auto yFrom = GetDlgItemUnsigned(this, kYFrom), yTo = GetDlgItemUnsigned(this, kYTo);
  const bool numbers = xFrom && xTo && yFrom && yTo;
  // The optionals are read only when all four hold a number; reading an empty one would be
  // undefined. The order must match the members of GalaxyRange: both x limits, then both y limits.
  const GalaxyRange range = numbers ? GalaxyRange{*xFrom, *xTo, *yFrom, *yTo} : GalaxyRange{};
  if (!numbers || !ValidGalaxyRange(range)) {
    prompter_.beep();
    prompter_.warn(InvalidRangeText());
    // Returning without accept() keeps the dialog open with the typed values still in place.
    return;
  }
  SetGalaxyRange(game_, range);
  accept();
}

}  // namespace vt
