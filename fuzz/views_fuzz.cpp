// The planet, starbase and ship views over a role's PDATA, BDATA and ship files (SHIP, and
// for a player TARGET and SHIPXY), read against the demo game's galaxy and specifications:
// every record is shown, taken back and paged past, and each view's commands are carried
// out. The options byte chooses the role and which planet and ship the selection holds.
#include <cstddef>
#include <cstdint>

#include "demo/demo_game.h"
#include "fuzz_input.h"
#include "gamefiles/planet_files.h"
#include "gamefiles/ship_files.h"
#include "role_file.h"
#include "silent_prompter.h"
#include "support/fake_dialog_controls.h"
#include "views/planet_view.h"
#include "views/planet_view_ids.h"
#include "views/ship_list.h"
#include "views/ship_view.h"
#include "views/ship_view_ids.h"
#include "views/starbase_view.h"
#include "views/starbase_view_ids.h"

namespace {

constexpr const char* kFiles[] = {"PDATA", "BDATA", "SHIP", "TARGET", "SHIPXY"};

const vt::GameState& demoGame() {
  static const vt::GameState host = vt::demo::BuildDemoGame().host;
  return host;
}

// A file dialog that is always cancelled: the list of ships is made, not written.
class NoFileDialogs final : public vt::FileDialogs {
 public:
  using FileDialogs::FileDialogs;

 protected:
  std::optional<std::filesystem::path> ask(const vt::FileRequest&, Mode) override { return std::nullopt; }
};

// Opens the view, pages through every record taking each back, then presses the buttons
// and chooses from the name list.
void drive(vt::ObjectView& view, int count, std::initializer_list<int> buttons, int names) {
  if (!view.open(1) && !view.open(0)) return;
  for (int p = 0; p <= count; ++p) view.scroll(vt::ScrollCode::LineOn, 0);
  view.scroll(vt::ScrollCode::Thumb, 1);
  for (const int id : buttons) view.command(id);
  view.listChosen(names);
  view.command(vt::kOk);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, true);
  const int role = vt::fuzz::RoleOf(input.options());
  vt::GameState& game = vt::fuzz::FreshGame();
  const vt::GameState& demo = demoGame();
  game.hPlanets = demo.hPlanets;
  game.hHullSpec = demo.hHullSpec;
  game.iNumHull = demo.iNumHull;
  game.wHullOwner = demo.wHullOwner;
  game.Engine = demo.Engine;
  game.Beam = demo.Beam;
  game.Torp = demo.Torp;
  game.szRaceNames = demo.szRaceNames;
  game.iPlanetData = role;
  for (std::size_t k = 0; k < std::size(kFiles); ++k) vt::fuzz::PutRoleFile(game, role, kFiles[k], input.file(k));
  vt::fuzz::SilentPrompter prompter;
  vt::ReadPlanetData(prompter, game, role);
  vt::ReadStarbaseData(prompter, game, role);
  vt::ReadShipData(prompter, game, role);

  vt::INFO_BAR_DATA bar;
  const int pick = input.options() / 12;  // selects a planet and a ship of the tables
  if (pick > 0) {
    bar.bOK = 1;
    bar.planet = game.hPlanets[static_cast<std::size_t>(pick % vt::kNumPlanets)];
    if (game.iShipCount > 0) {
      bar.bShipOK = 1;
      bar.ship = game.hShips[static_cast<std::size_t>(pick % game.iShipCount)];
    }
  }
  vt::test::FakeDialogControls dlg;
  const vt::ViewContext context{game, bar, prompter, dlg, role == 0, {}};
  vt::PlanetView planets(context);
  namespace planet_ids = vt::ViewPlanetDataDlgBox;
  drive(planets, game.iNumPlanetData, {planet_ids::kStarbase, planet_ids::kShips}, planet_ids::kNames);
  vt::StarbaseView bases(context);
  namespace base_ids = vt::ViewStarbaseDlgBox;
  drive(bases, game.iNumStarbases, {base_ids::kPlanet, base_ids::kShips}, base_ids::kPlanetName);
  NoFileDialogs files(prompter);
  int newShipName = 1;
  vt::ShipView ships(context, vt::ShipViewServices{files, [] { return std::string("now"); }, newShipName});
  namespace ship_ids = vt::ViewShipDlgBox;
  drive(ships, game.iShipCount,
        {ship_ids::kAdd, ship_ids::kNext, ship_ids::kPlanet, ship_ids::kSaveAscii, ship_ids::kRemove, ship_ids::kAdd},
        ship_ids::kName);
  (void)vt::ShipListText(game, "now");
  return 0;
}
