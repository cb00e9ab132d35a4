// A small game for the view tests: a few planets, their economies, bases and ships, named
// components and hulls, and the views' controls as an in-memory set.
#pragma once

#include <string>

#include "gamefiles/game_state.h"
#include "lib/fixed_text.h"
#include "starmap/info_bar_data.h"
#include "support/fake_dialog_controls.h"
#include "support/fake_prompter.h"
#include "support/game_records.h"
#include "views/object_view.h"

namespace vt::test {

inline PLANETDATA PlanetRecord(int id, int owner) {
  PLANETDATA p = PlanetDataOf(id, owner);
  setField(p.sCode, "abc");
  p.wPlanet = 50;
  return p;
}

inline BASE_DATA BaseRecord(int id, int owner) {
  BASE_DATA b = StarbaseOf(id, owner);
  b.wTechHull = b.wTechEngine = b.wTechBeam = b.wTechTorp = 1;
  return b;
}

inline SHIPDATA ShipRecord(int id, int race, int x = 1000, int y = 1000) {
  SHIPDATA s = ShipAt(id, race, x, y);
  setField(s.sCode, "xyz");
  setField(s.sName, "Ship " + std::to_string(id));
  s.wDriveLevel = 1;
  s.wShipType = 1;
  s.wMission = 1;
  return s;
}

// 500 galaxy planets "Planet k" at (1000 + k, 2000), races "Race r" / "Races r" / "Adj r",
// 3 hulls, 9 engines, 10 beams and 10 torpedoes named by number.
inline GameState SmallGame() {
  GameState g;
  for (int k = 1; k <= kNumPlanets; ++k) {
    PLANET& p = g.hPlanets[static_cast<std::size_t>(k - 1)];
    setCString(p.szPlanetName, "Planet " + std::to_string(k));
    p.xCoord = static_cast<std::uint16_t>(1000 + k);
    p.yCoord = 2000;
    p.ID = static_cast<std::int16_t>(k);
  }
  for (int r = 0; r < kNumRaces; ++r) {
    const std::string n = std::to_string(r + 1);
    g.szRaceNames[static_cast<std::size_t>(r)] = {"Race " + n, "Races " + n, "Adj " + n};
  }
  g.iNumHull = 3;
  const char* hulls[] = {"SMALL FREIGHTER", "LARGE CARRIER", "SMALL FREIGHTER"};
  for (int h = 0; h < 3; ++h) {
    HULLSPEC& s = g.hHullSpec[static_cast<std::size_t>(h)];
    setField(s.sName, hulls[h]);
    s.wCrew = static_cast<std::uint16_t>(10 + h);
    s.wFuel = static_cast<std::uint16_t>(100 + h);
    s.wCargo = static_cast<std::uint16_t>(50 + h);
    s.wBeams = 2;
    s.wTorpsBays = h == 1 ? 0 : 3;
    s.wFighterBays = h == 1 ? 8 : 0;
  }
  for (int i = 0; i < kNumEngines; ++i) setField(g.Engine[static_cast<std::size_t>(i)].sName, "Engine " + std::to_string(i + 1));
  for (int i = 0; i < kNumBeams; ++i) setField(g.Beam[static_cast<std::size_t>(i)].sName, "Beam " + std::to_string(i + 1));
  for (int i = 0; i < kNumTorps; ++i) setField(g.Torp[static_cast<std::size_t>(i)].sName, "Torp " + std::to_string(i + 1));
  return g;
}

// What a view test holds: the game, the selection, the fakes, and a count of the changes
// the view reported.
struct ViewRig {
  GameState game = SmallGame();
  INFO_BAR_DATA bar;
  FakePrompter prompter;
  FakeDialogControls dlg;
  int changes = 0;

  // The view's context, for the in-memory controls or a window's.
  ViewContext context(bool host, DialogControls* controls = nullptr) {
    game.iPlanetData = host ? 0 : 1;
    return {game, bar, prompter, controls ? *controls : dlg, host, [this] { ++changes; }};
  }
};

}  // namespace vt::test
