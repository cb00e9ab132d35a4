// The fields of the exported records, in file order, named as the records name them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/game_state.h"
#include "gamefiles/records.h"

namespace vt::tools {

// One field's value in a record: a number (signed or not as the field is), a game text
// (its bytes, padding removed), or a row of numbers (the starbase's stock lists).
struct FieldValue {
  enum class Kind { Number, Text, Numbers };
  Kind kind = Kind::Number;
  std::int64_t number = 0;
  std::string text;
  std::vector<std::int64_t> numbers;
};

struct ExportField {
  std::string_view name;
  std::size_t size;  // bytes in the record
  FieldValue (*get)(const void* record);
};

// Every field of the record, the unknown words included.
std::span<const ExportField> PlanetDataFields();
std::span<const ExportField> StarbaseFields();
std::span<const ExportField> ShipFields();
std::span<const ExportField> TargetFields();

// The field names, how many entries each row of numbers has (0 for the other fields), and
// the values of each record.
struct ExportTable {
  std::vector<std::string_view> names;
  std::vector<std::size_t> entries;
  std::vector<std::vector<FieldValue>> rows;
};

template <typename Record>
ExportTable MakeTable(std::span<const ExportField> fields, std::span<const Record> records) {
  ExportTable table;
  const Record blank{};
  for (const ExportField& f : fields) {
    table.names.push_back(f.name);
    const FieldValue v = f.get(&blank);
    table.entries.push_back(v.kind == FieldValue::Kind::Numbers ? v.numbers.size() : 0);
  }
  for (const Record& r : records) {
    auto& row = table.rows.emplace_back();
    for (const ExportField& f : fields) row.push_back(f.get(&r));
  }
  return table;
}

// Adds to the table of the planet data records their places in the galaxy: szPlanetName,
// xCoord and yCoord of the galaxy's planet of the record's wID, and bStarbase, 1 when the
// starbase table holds a base of that ID. A wID that names no planet gets an empty name
// and zeros.
void AddPlanetPlaces(ExportTable& table, std::span<const PLANETDATA> records,
                     const GameState& game);

}  // namespace vt::tools
