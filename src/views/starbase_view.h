// The starbase view: one base at a time with the economy of the planet it orbits, what it
// builds, repairs or recycles and its mission; the host edits and saves.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "views/object_view.h"

namespace vt {

class StarbaseView final : public ObjectView {
 public:
  explicit StarbaseView(ViewContext context) : c_(std::move(context)) {}

  bool open(int param) override;
  ViewStep command(int id) override;
  void listChosen(int) override {}
  void scroll(ScrollCode code, int thumb) override;
  int current() const override { return pos_; }

  // Fills the controls from the base at position p (1 to iNumStarbases).
  void DisplayStarbase(int p);
  // Host: checks the values the user edited in turn, storing each that passes, and stops at
  // the first invalid one with 0; values not edited keep what is stored. A player changes
  // nothing: 1.
  int GetStarbase(int p);

 private:
  // GetStarbase, giving the line that names the invalid field and its range, or nothing.
  std::string takeValues(int p);
  // Takes the values back; on failure says so and gives false.
  bool takeBack();
  void show(int p);

  ViewContext c_;
  int pos_ = 1;
  std::optional<int> shownPlanet_;  // position of the planet data record shown: the first of the base's ID
  std::map<int, std::string> shown_;  // the checked fields' texts as displayed
  int shownOwner_ = -1;               // the owner list's selection as displayed
};

// The texts of a base: its repair or recycling, the ship it builds.
std::string RepairText(const BASE_DATA& base);
std::string BuildingText(const GameState& game, const BASE_DATA& base);

}  // namespace vt
