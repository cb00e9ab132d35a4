// The Race names dialog: long name, plural name and adjective of the eleven races.
#pragma once

#include <QDialog>

#include <memory>

#include "gamefiles/game_state.h"
#include "shell/race_names_ids.h"

namespace Ui {
class RaceDlgBox;
}

namespace vt {

// The field of race r (0 to 10) and kind k (0 long, 1 plural, 2 adjective).
inline constexpr int RaceNameField(int r, int k) {
  constexpr int kFirst[] = {RaceDlgBox::kFirstLongName, RaceDlgBox::kFirstPluralName, RaceDlgBox::kFirstAdjective};
  return kFirst[k] + r;
}

// Edits a copy of the names in its fields, each limited to its kind's width; OK copies
// every field back into names, Cancel leaves them as they were. The names reach RACE.NM
// only through Save.
class RaceNamesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RaceNamesDialog(RaceNames& names, QWidget* parent = nullptr);
  ~RaceNamesDialog() override;

 public Q_SLOTS:
  void accept() override;

 private:
  std::unique_ptr<Ui::RaceDlgBox> ui_;
  RaceNames& names_;
};

}  // namespace vt
