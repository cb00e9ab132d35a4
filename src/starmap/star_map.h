// Everything the star map is drawn and selected from: the game, the view and the selection.
#pragma once

#include <cstdint>
#include <string>

#include "gamefiles/game_state.h"
#include "platform/canvas.h"
#include "starmap/display_options.h"
#include "starmap/galaxy_history.h"
#include "starmap/info_bar_data.h"
#include "starmap/map_coordinates.h"
#include "starmap/script_drawing.h"

namespace vt {

inline constexpr Color crGridColor = RGB(0, 0, 128);
inline constexpr Color crSheetColor = RGB(0, 128, 0);

struct StarMap {
  GameState game;
  DISPLAY_OPTIONS DisplayOptions;
  std::uint16_t iStat = kDefaultStat;
  INFO_BAR_DATA BarInfo;
  FontSpec mapFont;                // hfFont's description
  Color crColor = RGB(0, 0, 0);    // map label colour
  std::uint16_t xSheet = 0;        // printer sheet size in millimetres, 0 when unknown
  std::uint16_t ySheet = 0;
  ScriptDrawing script;            // the map script's drawing, played under the map
  // The map script's files: the role's SCRIPT and TEMP files, or what a script window
  // loaded in their place.
  std::string szScriptFileName;
  std::string szTempScriptFileName;
  GalaxyHistory galaxyHistory;     // the host's galaxy edits to undo and redo
};

// Map point to logical point (twips from the view's bottom left) and back.
inline Point MapToLogical(const DISPLAY_OPTIONS& d, std::int32_t X, std::int32_t Y) {
  return {LogicalCoordinate(d.iZoom, X, d.xOffset), LogicalCoordinate(d.iZoom, Y, d.yOffset)};
}
inline Point LogicalToMap(const DISPLAY_OPTIONS& d, Point logical) {
  return {MapCoordinate(d.iZoom, logical.x, d.xOffset), MapCoordinate(d.iZoom, logical.y, d.yOffset)};
}

// The whole galaxy range at 8 twips per map unit, with the current display flags: the view
// and size (in twips) of the picture that is copied to the clipboard or exported.
struct GalaxyPicture {
  DISPLAY_OPTIONS view;
  std::uint32_t cx = 0;
  std::uint32_t cy = 0;
};
inline GalaxyPicture WholeGalaxyPicture(const StarMap& map) {
  const GameState& g = map.game;
  GalaxyPicture picture{map.DisplayOptions};
  picture.view.xOffset = g.wGalaxyXFrom;
  picture.view.yOffset = g.wGalaxyYFrom;
  picture.view.iZoom = 8;
  picture.cx = static_cast<std::uint32_t>(8 * (g.wGalaxyXTo - g.wGalaxyXFrom));
  picture.cy = static_cast<std::uint32_t>(8 * (g.wGalaxyYTo - g.wGalaxyYFrom));
  return picture;
}

}  // namespace vt
