// The Display options dialog: the sixteen display flags as check boxes.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

#include "starmap/display_options.h"
#include "starmap/display_options_ids.h"

namespace Ui {
class DisplayOptions;
}

namespace vt {

// The check box of each display flag (iStat bit).
struct StatControl {
  std::uint16_t bit;
  int id;
};
inline constexpr std::array<StatControl, 16> kStatControls = {{
    {kStatCoreFuel, DisplayOptions::kCoreFuel},
    {kStatCoreTri, DisplayOptions::kCoreTri},
    {kStatCoreDur, DisplayOptions::kCoreDur},
    {kStatCoreMol, DisplayOptions::kCoreMol},
    {kStatFuel, DisplayOptions::kFuel},
    {kStatTri, DisplayOptions::kTri},
    {kStatDur, DisplayOptions::kDur},
    {kStatMol, DisplayOptions::kMol},
    {kStatSupplies, DisplayOptions::kSupplies},
    {kStatMoney, DisplayOptions::kMoney},
    {kStatShips, DisplayOptions::kShips},
    {kStatScript, DisplayOptions::kScript},
    {kStatNames, DisplayOptions::kNames},
    {kStatIds, DisplayOptions::kIds},
    {kStatGrid, DisplayOptions::kGrid},
    {kStatSheet, DisplayOptions::kSheet},
}};

// Shows each bit of iStat in its check box; OK sets iStat from all sixteen boxes, Cancel
// keeps it. The caller repaints the map afterwards either way.
class DisplayOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DisplayOptionsDialog(std::uint16_t& iStat, QWidget* parent = nullptr);
  ~DisplayOptionsDialog() override;

 public Q_SLOTS:
  void accept() override;

 private:
  std::unique_ptr<Ui::DisplayOptions> ui_;
  std::uint16_t& iStat_;
};

}  // namespace vt
