// The ship view: one ship at a time, paged through the table in owner and ID order; the
// host edits every field, adds and removes ships and saves, a player names the ships and
// sets their missions; both export the list of ships.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "views/object_view.h"
#include "views/ship_view_ids.h"

namespace vt {

// What the ship view needs beyond the other views.
struct ShipViewServices {
  FileDialogs& fileDialogs;
  std::function<std::string()> createdAt;  // date and time of the ship list
  int& iNewShipName;                       // numbers the names of new ships for the whole run
};

class ShipView final : public ObjectView {
 public:
  ShipView(ViewContext context, ShipViewServices services) : c_(std::move(context)), s_(services) {}

  bool open(int param) override;
  ViewStep command(int id) override;
  void listChosen(int id) override;
  void scroll(ScrollCode code, int thumb) override;
  int current() const override { return pos_; }
  // The user typed into the name field: the name taken back from now on.
  void textTyped(int id, std::string text) override {
    if (id == ViewShipDlgBox::kName) typedName_ = std::move(text);
  }

  // Fills the controls from the ship at position p (1 to iShipCount).
  void DisplayShip(int p);
  // Checks the controls and stores them into the ship at p; false, with the table as it
  // was, when a value is invalid.
  bool GetShip(int p);

 private:
  // GetShip at the current position; on failure the message and false.
  bool takeBack();
  void show(int p);
  // Puts the table in owner and ID order and fills the name list from it.
  void sortAndList();
  // The position of the last ship equal to s in all its bytes, or nothing.
  std::optional<int> positionOf(const SHIPDATA& s) const;
  // The host's lists: hulls, engines, beams and torpedoes.
  void fillHostLists();
  void fillHullDefaults();
  void add();
  void remove();
  ViewStep toPlanet();
  void nextAtLocation();
  void save();

  ViewContext c_;
  ShipViewServices s_;
  int pos_ = 1;
  std::vector<int> hullOrder_;  // the hull number of each item of the hull list
  std::string shownName_;       // the name as shown, until the user types another
  std::optional<std::string> typedName_;
};

// The new ship's ID: the highest free ID of the first gap in the IDs (sorted), or the one
// after the last; where that is no free ID from 1 to 500, the lowest free one; nothing when
// every ID is taken.
std::optional<int> NewShipId(const GameState& game);

}  // namespace vt
