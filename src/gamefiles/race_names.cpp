// RACE.NM: long names, plural names and adjectives of the eleven races.
#include "gamefiles/race_names.h"

#include <algorithm>

#include "lib/byte_reader.h"

namespace vt {

void ReadRaceNames(std::span<const std::uint8_t> bytes, RaceNames& names) {
  ByteReader in(bytes);
  for (int kind = 0; kind < 3; ++kind) {
    const auto width = static_cast<std::size_t>(kRaceNameWidth[kind]);
    for (auto& race : names) {
      // Bytes a short file does not hold count as blank padding.
      char buf[31]{};
      std::fill(buf, buf + width, ' ');
      in.read(buf, width);
      // Trailing blanks go from the last character down; the name ends at its first NUL.
      for (std::size_t i = width; i > 0 && buf[i - 1] == ' '; --i) buf[i - 1] = '\0';
      race[kind] = std::string(buf, std::find(buf, buf + width, '\0'));
    }
  }
}

Bytes RaceNamesImage(const RaceNames& names) {
  Bytes out;
  out.reserve(kRaceFileSize);
  for (int kind = 0; kind < 3; ++kind) {
    const auto width = static_cast<std::size_t>(kRaceNameWidth[kind]);
    for (const auto& race : names) {
      const std::string& name = race[kind];
      const std::size_t n = std::min(width, name.size());
      out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n));
      out.insert(out.end(), width - n, ' ');
    }
  }
  return out;
}

}  // namespace vt
