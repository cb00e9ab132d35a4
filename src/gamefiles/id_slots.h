// Files of one record per ID (BDATA.HST, SHIP.HST): the slot image and its report.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_dir.h"
#include "platform/prompter.h"

namespace vt {

// The records of slots 1 to slots: slot k holds the first record whose wID is k, or
// empty(k). A later record of the same ID, or one whose ID has no slot, is listed in
// unplaced (by its ID); unlike a merge of sorted records this never depends on the IDs
// being unique, so no other record is lost for it.
template <typename Record>
Bytes IdSlotsImage(std::span<const Record> records, int slots, Record (*empty)(int),
                   std::vector<int>* unplaced) {
  Bytes image(static_cast<std::size_t>(slots) * sizeof(Record));
  const auto put = [&image](int id, const Record& r) {
    std::copy_n(reinterpret_cast<const std::uint8_t*>(&r), sizeof r,
                image.begin() + static_cast<std::ptrdiff_t>((id - 1) * sizeof(Record)));
  };
  for (int k = 1; k <= slots; ++k) put(k, empty(k));
  std::vector<bool> taken(static_cast<std::size_t>(slots) + 1, false);
  for (const Record& r : records) {
    const int id = r.wID;
    if (id < 1 || id > slots || taken[static_cast<std::size_t>(id)]) {
      if (unplaced) unplaced->push_back(id);
      continue;
    }
    taken[static_cast<std::size_t>(id)] = true;
    put(id, r);
  }
  return image;
}

// Tells the user of each record that had no slot ("Ship", "Starbase"); true if none.
inline bool ReportUnplaced(Prompter& hDlg, std::string_view what, const std::vector<int>& ids) {
  for (const int id : ids) {
    hDlg.warn(std::string(what) + " with ID " + std::to_string(id) +
              " could not be saved: its ID is shared or out of range.");
  }
  return ids.empty();
}

}  // namespace vt
