// The resource chart of one planet: scale lines and up to ten bars.
#include "starmap/draw_stat.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vt {
namespace {

// 32-bit products and sums that wrap as the game's own arithmetic does, without the
// undefined behaviour of signed overflow.
std::int32_t Mul32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t Add32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

const PLANETDATA* FindPlanetData(const GameState& game, int ID) {
  const int count = std::clamp(game.iNumPlanetData, 0, kNumPlanets);
  for (int i = 0; i < count; ++i)
    if (game.hPlanetData[static_cast<std::size_t>(i)].wID == ID)
      return &game.hPlanetData[static_cast<std::size_t>(i)];
  return nullptr;
}

void Bar(Canvas& hdc, std::int32_t left, std::int32_t bottom, std::int32_t top) {
  const Point corners[] = {
      {left, bottom}, {left + kBarWidth, bottom}, {left + kBarWidth, top}, {left, top}};
  hdc.polygon(corners);
}

// Top of a mineral bar standing on y: each 100 twips mark a doubling of the amount.
std::int32_t MineralBarTop(std::int32_t y, std::int32_t amount) {
  const std::int32_t hundreds = amount / 100 + 1;
  // A negative amount from a damaged file has no logarithm; it shows as an empty bar.
  if (hundreds <= 0) return y;
  return static_cast<std::int32_t>(y + std::log(static_cast<double>(hundreds)) / 0.693 * 100);
}

}  // namespace

int DrawStat(Canvas& hdc, const StarMap& map, std::int32_t x, std::int32_t y, int ID,
             unsigned Align) {
  const PLANETDATA* pd = FindPlanetData(map.game, ID);
  const int bars = std::popcount(static_cast<unsigned>(map.iStat & kStatBars));
  const std::int32_t x0 = (Align & TA_RIGHT) ? x - kBarPitch * bars + 50 : x + 50;
  if (pd == nullptr) return 0;

  if (bars > 0) {
    hdc.setPen(PenStyle::Solid, kChartScaleColor);
    for (int k = 0; k <= 6; ++k)
      hdc.line({x0 - 50, y + 100 * k}, {x0 + kBarPitch * bars, y + 100 * k});
  }

  // Mineral bars in their drawing order: mined duranium comes before mined tritanium.
  struct Mineral {
    std::uint16_t bit;
    std::int32_t amount;
  };
  const Mineral minerals[] = {
      {kStatCoreFuel, pd->lFuel_P}, {kStatCoreTri, pd->lTri_P}, {kStatCoreDur, pd->lDur_P},
      {kStatCoreMol, pd->lMol_P},   {kStatFuel, pd->lFuel},     {kStatDur, pd->lDur},
      {kStatTri, pd->lTri},         {kStatMol, pd->lMol},
  };

  hdc.setPen(PenStyle::Solid, RGB(0, 0, 0));
  hdc.setBrush(kChartBarColor);
  std::int32_t left = x0;
  for (const Mineral& m : minerals) {
    if (!(map.iStat & m.bit)) continue;
    Bar(hdc, left, y, MineralBarTop(y, m.amount));
    left += kBarPitch;
  }

  const std::int32_t colonists = pd->lColonists;
  const std::int32_t natives = pd->lNatives;
  if (map.iStat & kStatSupplies) {
    const std::int32_t f = pd->wFactories;
    if (pd->wRace == 2) {
      // These natives add supplies, one per hundred of them, as far as colonists work
      // with them; the part they cannot use shows white above the red one.
      const std::int32_t n = natives / 100;
      const std::int32_t red = Add32(f, std::min(n, colonists)) / 2;
      const std::int32_t all = Add32(f, n) / 2;
      Bar(hdc, left, y, y + red);
      if (all > red) {
        hdc.setBrush(kChartSpareColor);
        Bar(hdc, left, y + red, y + all);
        hdc.setBrush(kChartBarColor);
      }
    } else {
      Bar(hdc, left, y, y + f / 2);
    }
    left += kBarPitch;
  }

  if (map.iStat & kStatMoney) {
    const std::int32_t t = Mul32(Mul32(natives, pd->wNativeTax), pd->wGov) / 5000;
    std::int32_t m = std::min(t, colonists);
    if (pd->wRace == 6) m = Mul32(m, 2);
    m = Add32(m, Mul32(colonists, pd->wColTax) / 1000);
    // The income is a 16-bit value; unsigned, so a rich planet's bar does not turn down.
    const auto m16 = static_cast<std::uint16_t>(m);
    Bar(hdc, left, y, y + m16 / 2);
  }
  return 1;
}

}  // namespace vt
