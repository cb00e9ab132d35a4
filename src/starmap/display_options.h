// The view of the map (zoom, offsets, grid switches) and the display flags.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vt {

// Grid spacing in map units for each zoom step (index iZoom - 1); also the page step of
// the scroll bars.
inline constexpr std::array<std::uint16_t, 36> kGridSizes = {
    1000, 1000, 500, 500, 250, 250, 250, 200, 200, 150, 150, 150,  // zoom 1 to 12
    100,  100,  100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,  // 13 to 25
    50,   50,   50,  50,  50,  50,  50,  50,  50,  50,  50};           // 26 to 36

inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 36;

struct DISPLAY_OPTIONS {
  int bXNumbers = 1;
  int bYNumbers = 1;
  std::array<std::uint16_t, 36> iGridSize = kGridSizes;
  int iZoom = 25;                 // twips per map unit, 1 to 36
  std::int32_t xOffset = 1000;    // map x at the left edge of the view
  std::int32_t yOffset = 1000;    // map y at the bottom edge of the view
  std::string szText;             // caption under the map ("Page (%d,%d)" when printing)

  std::uint16_t gridStep() const { return iGridSize[static_cast<std::size_t>(iZoom - 1)]; }
};

// Display flags (iStat): the ten low bits are the chart bars.
inline constexpr std::uint16_t kStatCoreFuel = 0x0001;
inline constexpr std::uint16_t kStatCoreTri = 0x0002;
inline constexpr std::uint16_t kStatCoreDur = 0x0004;
inline constexpr std::uint16_t kStatCoreMol = 0x0008;
inline constexpr std::uint16_t kStatFuel = 0x0010;
inline constexpr std::uint16_t kStatTri = 0x0020;
inline constexpr std::uint16_t kStatDur = 0x0040;
inline constexpr std::uint16_t kStatMol = 0x0080;
inline constexpr std::uint16_t kStatSupplies = 0x0100;
inline constexpr std::uint16_t kStatMoney = 0x0200;
inline constexpr std::uint16_t kStatShips = 0x0400;
inline constexpr std::uint16_t kStatScript = 0x0800;
inline constexpr std::uint16_t kStatNames = 0x1000;
inline constexpr std::uint16_t kStatIds = 0x2000;
inline constexpr std::uint16_t kStatGrid = 0x4000;
inline constexpr std::uint16_t kStatSheet = 0x8000;
inline constexpr std::uint16_t kStatBars = 0x03FF;
inline constexpr std::uint16_t kDefaultStat = 0x6c00;

}  // namespace vt
