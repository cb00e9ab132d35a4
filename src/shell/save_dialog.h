// The Save dialog: which of the game's files the save writes.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

#include "gamefiles/game_state.h"
#include "shell/save_ids.h"

namespace Ui {
class SaveDlgBox;
}

namespace vt {

// The check box of each save flag.
struct SaveFlagControl {
  int id;
  std::uint16_t flag;
};
inline constexpr std::array<SaveFlagControl, 4> kSaveFlagControls = {
    {{SaveDlgBox::kPlanets, kSavePlanets},
     {SaveDlgBox::kShips, kSaveShips},
     {SaveDlgBox::kSpecs, kSaveSpecs},
     {SaveDlgBox::kRaces, kSaveRaces}}};

// Shows the save flags as check boxes. "&Save" sets fSave to the checked boxes and accepts,
// "Save &all" sets every bit (0xFFFF) and accepts, "&Cancel" rejects and changes nothing.
class SaveDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SaveDialog(std::uint16_t& fSave, QWidget* parent = nullptr);
  ~SaveDialog() override;

 public Q_SLOTS:
  void saveChecked();
  void saveAll();

 private:
  std::unique_ptr<Ui::SaveDlgBox> ui_;
  std::uint16_t& fSave_;
};

}  // namespace vt
