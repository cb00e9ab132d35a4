// The host's editing of the galaxy in memory: placing and removing planets, the galaxy
// checksum correction and the galaxy range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "starmap/star_map.h"

namespace vt {

inline constexpr const char* szInvalidCoordinates = "Invalid Coordinates";
inline constexpr const char* szCorrectChecksumCaption = "Correct checksum";
inline constexpr const char* szCorrectChecksumQuestion =
    "The x-coordinates of the planets\nwill change a bit! Continue?";

// The planet record the selection names, or nullptr when no planet is selected or its ID is
// not 1 to 500. Every edit of "the selected planet" goes through it.
PLANET* SelectedRecord(StarMap& map);
// Copies the record of the selection's ID (1 to 500) into the selection, so that it shows
// the table as it is now; another ID leaves the selection as it is.
void RefreshSelection(StarMap& map);

// Stores NewPlanet's name and coordinates in the selected planet's record and marks it
// placed; the record keeps its spare byte, ID and label alignment. The x move counts in dx,
// measured from the record. Returns 1, or 0 (refused, nothing changed) when the name is
// empty, a coordinate lies outside the galaxy range (bounds included) or no planet is
// selected.
int UpdatePlanet(StarMap& map, const PLANET& NewPlanet);

// What the info bar holds when Place is pressed: fields 123, 101, 102 and 103, the
// coordinates nullopt where the field is not a valid unsigned number.
struct PlaceFields {
  std::string galaxyName;
  std::string name;
  std::optional<std::uint16_t> x;
  std::optional<std::uint16_t> y;
};
enum class PlaceResult { NoSelection, Invalid, Placed };
// Place: with a planet selected, the galaxy range and name go into the spare bytes, then the
// planet takes the typed name (up to 20 characters) and coordinates. NoSelection asks for a
// beep, Invalid for "Invalid Coordinates"; either leaves the planet as it was.
PlaceResult PlacePlanet(StarMap& map, const PlaceFields& fields);

// Marks the selected planet removed; false (a beep) when none is selected or it is removed
// already.
bool RemovePlanet(StarMap& map);
// Selects the first removed planet in table order, if there is one (bOK stays as it is).
void GetNextPlanet(StarMap& map);
// Marks every planet removed, then selects the first (Get next planet).
void RemoveAllPlanets(StarMap& map);
// Marks every planet placed.
void RestoreAllPlanets(StarMap& map);

// Moves planets in x until dx is 0 again: each pass takes the step dx / 500 (at least 1 in
// dx's direction) from every planet, in table order, that stays above 10 and below 9990,
// and ends as soon as dx is 0. When no planet can take a larger step the passes go on in
// steps of 1; a pass of steps of 1 that moves no planet ends the correction, dx keeping what
// is left. True when dx is 0.
bool CorrectChecksum(StarMap& map);
// What the user is told when the correction ended with dx left over.
std::string ChecksumStuckText(std::int32_t dx);

// The limits of the Galaxy size dialog.
inline constexpr int kGalaxyRangeMin = 10;
inline constexpr int kGalaxyRangeMax = 9990;
inline constexpr int kGalaxyRangeMinWidth = 100;  // to must exceed from + 100
std::string InvalidRangeText();

struct GalaxyRange {
  std::uint16_t xFrom, xTo, yFrom, yTo;
};
// Whether the range may be set: from + 100 < to on both axes, from at least 10 and to at
// most 9990.
bool ValidGalaxyRange(const GalaxyRange& r);
void SetGalaxyRange(GameState& game, const GalaxyRange& r);

}  // namespace vt
