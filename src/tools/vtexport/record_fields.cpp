// The fields of the exported records, in file order, named as the records name them.
#include "tools/vtexport/record_fields.h"

#include <array>

#include "lib/fixed_text.h"

namespace vt::tools {

namespace {

// Turns the members of the game's records into FieldValues and lists them in four constant tables,
// in file order. The valueOf overloads choose the kind of value from a member's type, and the
// macros pair each member's name and size with a function that calls them. MakeTable walks such a
// table once per record to build the rows. AddPlanetPlaces works on a finished table and appends
// four columns to it, so it has to run after MakeTable.
FieldValue number(std::int64_t n) {
  FieldValue v;
  v.number = n;
  return v;
}

// The cast decides the sign: a word with all bits set is exported as 65535 here and as -1 by the
// LeI16 overload below.
FieldValue valueOf(const Le16& v) { return number(std::uint16_t(v)); }
FieldValue valueOf(const LeI16& v) { return number(std::int16_t(v)); }
FieldValue valueOf(const LeI32& v) { return number(std::int32_t(v)); }

// Taken by reference so that the array's length N reaches fieldText; a plain pointer would lose
// it.
template <std::size_t N>
FieldValue valueOf(const char (&text)[N]) {
  FieldValue v;
  v.kind = FieldValue::Kind::Text;
  v.text = fieldText(text);
  return v;
}

// Every element gives an entry, zeros included, so the count is the same for each record.
// MakeTable relies on this when it measures a blank record to fill the table's entries.
template <std::size_t N>
FieldValue valueOf(const Le16 (&words)[N]) {
  FieldValue v;
  v.kind = FieldValue::Kind::Numbers;
  for (const Le16& w : words) v.numbers.push_back(std::uint16_t(w));
  return v;
}

// A friendly code is its three characters exactly: its blanks are part of it (" ? ").
FieldValue codeOf(const char (&code)[3]) {
  // A code is a char array like the names, so valueOf would accept it too and drop its padding.
  // The tables therefore have to ask for codeOf by name, through VT_FIELD_AS.
  FieldValue v;
  v.kind = FieldValue::Kind::Text;
  v.text = fieldBytes(code);
  return v;
}

// A field named as it is spelt in the record, so that name and member cannot drift apart,
// and its value as the function of the member gives it.
#define VT_FIELD_AS(Record, member, value)                                       \
  ExportField {                                                                 \
    #member, sizeof(Record::member),                                            \
        [](const void* r) { return value(static_cast<const Record*>(r)->member); } \
  }
// Leaves the choice of reader to overload resolution on the member's type. The lambda captures
// nothing and so converts to the plain pointer ExportField::get. Its cast from void is unchecked:
// a table may only be used with records of the type it was built for.
#define VT_FIELD(Record, member) VT_FIELD_AS(Record, member, valueOf)

// The order here is the order of the exported columns, so moving an entry changes the output.
// to_array counts the entries itself.
constexpr auto kPlanetData = std::to_array<ExportField>({
    VT_FIELD(PLANETDATA, wOwner),     VT_FIELD(PLANETDATA, wID),
    VT_FIELD_AS(PLANETDATA, sCode, codeOf),  VT_FIELD(PLANETDATA, wMines),
    VT_FIELD(PLANETDATA, wFactories), VT_FIELD(PLANETDATA, wDefense),
    VT_FIELD(PLANETDATA, lFuel),      VT_FIELD(PLANETDATA, lTri),
    VT_FIELD(PLANETDATA, lDur),       VT_FIELD(PLANETDATA, lMol),
    VT_FIELD(PLANETDATA, lColonists), VT_FIELD(PLANETDATA, lSupplies),
    VT_FIELD(PLANETDATA, lMoney),     VT_FIELD(PLANETDATA, lFuel_P),
    VT_FIELD(PLANETDATA, lTri_P),     VT_FIELD(PLANETDATA, lDur_P),
    VT_FIELD(PLANETDATA, lMol_P),     VT_FIELD(PLANETDATA, wFuel_D),
    VT_FIELD(PLANETDATA, wTri_D),     VT_FIELD(PLANETDATA, wDur_D),
    VT_FIELD(PLANETDATA, wMol_D),     VT_FIELD(PLANETDATA, wColTax),
    VT_FIELD(PLANETDATA, wNativeTax), VT_FIELD(PLANETDATA, iColStatus),
    VT_FIELD(PLANETDATA, iNativeStatus), VT_FIELD(PLANETDATA, wGov),
    VT_FIELD(PLANETDATA, lNatives),   VT_FIELD(PLANETDATA, wRace),
    VT_FIELD(PLANETDATA, wPlanet),    VT_FIELD(PLANETDATA, w7),
});

// The stock lists among these members are word arrays and become rows of numbers: wEngines has
// nine entries, which CSV spreads over wEngines1 to wEngines9.
constexpr auto kStarbase = std::to_array<ExportField>({
    VT_FIELD(BASE_DATA, wID),          VT_FIELD(BASE_DATA, wOwner),
    VT_FIELD(BASE_DATA, wDefence),     VT_FIELD(BASE_DATA, wDamage),
    VT_FIELD(BASE_DATA, wTechEngine),  VT_FIELD(BASE_DATA, wTechHull),
    VT_FIELD(BASE_DATA, wTechBeam),    VT_FIELD(BASE_DATA, wTechTorp),
    VT_FIELD(BASE_DATA, wEngines),     VT_FIELD(BASE_DATA, wHulls),
    VT_FIELD(BASE_DATA, wBeams),       VT_FIELD(BASE_DATA, wTLaunchers),
    VT_FIELD(BASE_DATA, wTorps),       VT_FIELD(BASE_DATA, wFighters),
    VT_FIELD(BASE_DATA, wFixID),       VT_FIELD(BASE_DATA, wFixShip),
    VT_FIELD(BASE_DATA, wMission),     VT_FIELD(BASE_DATA, wShip),
    VT_FIELD(BASE_DATA, wEngineLevel), VT_FIELD(BASE_DATA, wBeamLevel),
    VT_FIELD(BASE_DATA, wBeamOnShip),  VT_FIELD(BASE_DATA, wTorpLevel),
    VT_FIELD(BASE_DATA, wTorpOnShip),  VT_FIELD(BASE_DATA, wUnknown),
});

// The two texts are read differently: sCode keeps its blanks through codeOf, while sName loses its
// padding through valueOf.
constexpr auto kShip = std::to_array<ExportField>({
    VT_FIELD(SHIPDATA, wID),          VT_FIELD(SHIPDATA, wRace),
    VT_FIELD_AS(SHIPDATA, sCode, codeOf),  VT_FIELD(SHIPDATA, wWarp),
    VT_FIELD(SHIPDATA, xDis),         VT_FIELD(SHIPDATA, yDis),
    VT_FIELD(SHIPDATA, xCoord),       VT_FIELD(SHIPDATA, yCoord),
    VT_FIELD(SHIPDATA, wDriveLevel),  VT_FIELD(SHIPDATA, wShipType),
    VT_FIELD(SHIPDATA, wBeamLevel),   VT_FIELD(SHIPDATA, wBeamWeapons),
    VT_FIELD(SHIPDATA, wFighterBays), VT_FIELD(SHIPDATA, wTorpLevel),
    VT_FIELD(SHIPDATA, wTorps),       VT_FIELD(SHIPDATA, wTorpsBays),
    VT_FIELD(SHIPDATA, wMission),     VT_FIELD(SHIPDATA, wEnemy),
    VT_FIELD(SHIPDATA, wUnkown),      VT_FIELD(SHIPDATA, wDamage),
    VT_FIELD(SHIPDATA, wCrew),        VT_FIELD(SHIPDATA, wColonists),
    VT_FIELD(SHIPDATA, sName),        VT_FIELD(SHIPDATA, wFuel),
    VT_FIELD(SHIPDATA, wTri),         VT_FIELD(SHIPDATA, wDur),
    VT_FIELD(SHIPDATA, wMol),         VT_FIELD(SHIPDATA, wSupplies),
    VT_FIELD(SHIPDATA, wPClans),      VT_FIELD(SHIPDATA, wPFuel),
    VT_FIELD(SHIPDATA, wPTri),        VT_FIELD(SHIPDATA, wPDur),
    VT_FIELD(SHIPDATA, wPMol),        VT_FIELD(SHIPDATA, wPSup),
    VT_FIELD(SHIPDATA, wPID),         VT_FIELD(SHIPDATA, wSClans),
    VT_FIELD(SHIPDATA, wSFuel),       VT_FIELD(SHIPDATA, wSTri),
    VT_FIELD(SHIPDATA, wSDur),        VT_FIELD(SHIPDATA, wSMol),
    VT_FIELD(SHIPDATA, wSSup),        VT_FIELD(SHIPDATA, wSID),
    VT_FIELD(SHIPDATA, wIntercept),   VT_FIELD(SHIPDATA, wMoney),
});

constexpr auto kTarget = std::to_array<ExportField>({
    VT_FIELD(TARGETDATA, wID),     VT_FIELD(TARGETDATA, wRace),   VT_FIELD(TARGETDATA, wWarp),
    VT_FIELD(TARGETDATA, xCoord),  VT_FIELD(TARGETDATA, yCoord),  VT_FIELD(TARGETDATA, wHull),
    VT_FIELD(TARGETDATA, wBearing), VT_FIELD(TARGETDATA, sName),
});

#undef VT_FIELD
#undef VT_FIELD_AS

}  // namespace

// The table must hold one row per record, in the order of records, because rows are matched by
// index alone. The galaxy and the role's starbases must already be read into game.
void AddPlanetPlaces(ExportTable& table, std::span<const PLANETDATA> records,
                     const GameState& game) {
  // These four headings must stay in step with the four values pushed for each row below. An entry
  // count of 0 marks a field that is not a row of numbers.
  for (const std::string_view name : {"szPlanetName", "xCoord", "yCoord", "bStarbase"}) {
    table.names.push_back(name);
    table.entries.push_back(0);
  }
  for (std::size_t r = 0; r < records.size(); ++r) {
    const int id = records[r].wID;
    // Stands in when findPlanet gives null, so that the row still gets all four values and stays
    // aligned with the headings.
    const PLANET none{};
    const PLANET* found = game.findPlanet(id);
    const PLANET& planet = found ? *found : none;
    bool starbase = false;
    // The second bound keeps the index inside hStarbases, whatever the count says. A base belongs
    // to the planet whose ID it carries: a base with wID 42 sets bStarbase to 1 in the row of
    // planet 42.
    for (int b = 0; b < game.iNumStarbases && b < kNumPlanets; ++b) {
      starbase |= game.hStarbases[static_cast<std::size_t>(b)].wID == id;
    }
    auto& row = table.rows[r];
    row.push_back(valueOf(planet.szPlanetName));
    row.push_back(valueOf(planet.xCoord));
    row.push_back(valueOf(planet.yCoord));
    row.push_back(number(starbase ? 1 : 0));
  }
}

// The spans refer to constants with static storage, so callers may keep them for the whole run.
std::span<const ExportField> PlanetDataFields() { return kPlanetData; }
std::span<const ExportField> StarbaseFields() { return kStarbase; }
std::span<const ExportField> ShipFields() { return kShip; }
std::span<const ExportField> TargetFields() { return kTarget; }

}  // namespace vt::tools
