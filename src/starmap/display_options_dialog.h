// The Display options dialog: the sixteen display flags as check boxes.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

#include "starmap/display_options.h"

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
    {kStatCoreFuel, 406}, {kStatCoreTri, 409}, {kStatCoreDur, 410}, {kStatCoreMol, 411},
    {kStatFuel, 106},     {kStatTri, 109},     {kStatDur, 110},     {kStatMol, 111},
    {kStatSupplies, 108}, {kStatMoney, 113},   {kStatShips, 345},   {kStatScript, 177},
    {kStatNames, 101},    {kStatIds, 102},     {kStatGrid, 103},    {kStatSheet, 104},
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
