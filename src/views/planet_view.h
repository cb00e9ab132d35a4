// The planet view: one planet data record at a time, paged through the whole table; the
// host edits every field and saves, a player sees the own planets and sets friendly codes.
#pragma once

#include "views/object_view.h"

namespace vt {

class PlanetView final : public ObjectView {
 public:
  explicit PlanetView(ViewContext context) : c_(std::move(context)) {}

  bool open(int param) override;
  ViewStep command(int id) override;
  void listChosen(int id) override;
  void scroll(ScrollCode code, int thumb) override;
  int current() const override { return pos_; }

  // Fills the controls from the record at position p (1 to iNumPlanetData).
  void DisplayPlanetData(int p);
  // Stores the controls into the record at position p; every value is taken as it comes,
  // clamped where the field is narrower, so it cannot fail.
  int GetPlanetData(int p);

 private:
  // The shown values back into the record of the selected name, if one is selected.
  void takeBackSelected();
  void show(int p);

  ViewContext c_;
  int pos_ = 1;
};

}  // namespace vt
