// Every dialog template loads at run time, and carries the controls the program addresses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUiLoader>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "captains_log/enemy_ships_ids.h"
#include "gamefiles/game_state.h"
#include "generators/generator_ids.h"
#include "messages/read_message_ids.h"
#include "messages/select_race_ids.h"
#include "messages/send_message_ids.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "printing/print_progress_ids.h"
#include "scripts/script_ids.h"
#include "shell/about_ids.h"
#include "shell/directories_ids.h"
#include "shell/race_names_ids.h"
#include "shell/save_ids.h"
#include "shell/start_ids.h"
#include "specs/engine_ids.h"
#include "specs/hull_ids.h"
#include "specs/weapon_ids.h"
#include "starmap/display_options_ids.h"
#include "starmap/find_ids.h"
#include "starmap/galaxy_range_ids.h"
#include "starmap/info_bar_ids.h"
#include "starmap/zoom_ids.h"
#include "support/qt_app.h"
#include "views/planet_view_ids.h"
#include "views/ship_view_ids.h"
#include "views/starbase_view_ids.h"

namespace vt {
namespace {

// The folder is compiled in as a string literal through VT_DIALOG_DIR, so the test does not depend
// on the directory it is started from.
const QString kDialogDir = QStringLiteral(VT_DIALOG_DIR);

// One expected control. The id is compared with the kDlgIdProperty value in the template, and kind
// is passed to QObject::inherits, so it must be spelled exactly like the Qt class.
struct Control {
  int id;
  const char* kind;  // the Qt class the control is, or derives from
};

// What one dialog file must contain. The list need not be complete: controls in the file that are
// not listed here are not reported.
struct Template {
  const char* name;     // the file is name + ".ui"
  const char* caption;  // nullptr: none is checked
  std::vector<Control> controls;
};

// This helper and edits and buttons below turn a list of ids into controls of one class, so that
// the table can be written as bare numbers.
std::vector<Control> checkBoxes(std::initializer_list<int> ids) {
  std::vector<Control> out;
  for (int id : ids) out.push_back({id, "QCheckBox"});
  return out;
}

// Takes the first list by value and appends the second to that copy, so the caller's list stays as
// it was. Ids are not compared: one that stands in both lists is simply checked twice.
std::vector<Control> join(std::vector<Control> a, const std::vector<Control>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Control> edits(std::initializer_list<int> ids) {
  std::vector<Control> out;
  for (int id : ids) out.push_back({id, "QLineEdit"});
  return out;
}

std::vector<Control> okCancel(std::vector<Control> controls) {
  return join(std::move(controls), {{kOk, "QPushButton"}, {kCancel, "QPushButton"}});
}

// first, first + 1, ... : count controls of one kind.
std::vector<Control> run(int first, int count, const char* kind) {
  std::vector<Control> out;
  for (int id = first; id < first + count; ++id) out.push_back({id, kind});
  return out;
}

// The torpedo and beam windows share their fields.
std::vector<Control> weaponControls() {
  using namespace TorpDlgBox;
  return join(edits({kName, kCost, kTri, kDur, kMol, kMass, kKill, kExplosive, kTech}),
              {{kOk, "QPushButton"}, {kCancel, "QPushButton"}, {kSave, "QPushButton"}});
}

std::vector<Control> directoriesControls() {
  using namespace DirectoriesDlgBox;
  // The players' names and directories, then the host's.
  return okCancel(
      join(run(kFirstRaceName, kNumRaces + 1, "QLineEdit"), run(kFirstDirectory, kNumRaces + 1, "QLineEdit")));
}

// The message windows: buttons by id, the text field, the position text; the composer's
// recipients with a new-message button each and its sender list.
std::vector<Control> buttons(std::initializer_list<int> ids) {
  std::vector<Control> out;
  for (int id : ids) out.push_back({id, "QPushButton"});
  return out;
}

std::vector<Control> composerControls() {
  using namespace SendMessageDlgBox;
  std::vector<Control> out = join(buttons({kOk, kMailAll, kDelete, kExtract, kMailFile, kMailClipboard, kHelp}),
                                  {{kText, "QPlainTextEdit"}, {kPosition, "QLabel"}, {kSender, "QComboBox"}});
  out = join(out, run(kFirstRecipient, kNumRaces, "QRadioButton"));
  return join(out, run(kFirstNewMessage, kNumRaces, "QPushButton"));
}

std::vector<Control> raceControls() {
  return okCancel(run(RaceDlgBox::kFirstLongName, 3 * kNumRaces, "QLineEdit"));
}

std::vector<Control> enemyShipsControls() {
  using namespace ENEMYSHIPSBOX;
  std::vector<Control> out = {{kOk, "QPushButton"}, {kMerge, "QPushButton"}, {kWrite, "QPushButton"},
                              {kList, "QPlainTextEdit"}};
  out = join(out, run(kShowAll, kNumRaces + 1, "QPushButton"));
  return join(out, run(kSortById, 4, "QPushButton"));
}

// The planet, starbase and ship views: the host edits through lists where a player reads a
// text field.
std::vector<Control> viewChoices(std::initializer_list<int> ids, bool host) {
  // The ids are the same for host and player; only the expected class changes. Field 103 of the
  // planet view, for example, must be a QComboBox in the host's template and a QLineEdit in the
  // player's.
  std::vector<Control> out;
  for (int id : ids) out.push_back({id, host ? "QComboBox" : "QLineEdit"});
  return out;
}

std::vector<Control> planetViewControls(bool host) {
  using namespace ViewPlanetDataDlgBox;
  std::vector<Control> c =
      join(edits({kColonists, kColTax, kColStatus, kNatives, kNativeTax, kNativeStatus, kTriInPlanet, kDurInPlanet,
                  kMolInPlanet, kFuelInPlanet, kTriDensity, kDurDensity, kMolDensity, kFuelDensity, kTri, kDur, kMol,
                  kFuel, kMoney, kSupplies, kFactories, kMines, kDefense, kCode, kId, kClimate}),
           {{kNames, "QComboBox"}, {kScrollBar, "QScrollBar"}, {kOk, "QPushButton"}, {kShips, "QPushButton"},
            {kStarbase, "QPushButton"}});
  c = join(c, viewChoices({kOwner, kGovernment, kNativeRace}, host));
  if (host) return join(c, {{kSave, "QPushButton"}});
  return join(c, {{kMaxFactories, "QLabel"}, {kMaxMines, "QLabel"}, {kMaxDefense, "QLabel"}});
}

std::vector<Control> starbaseViewControls(bool host) {
  using namespace ViewStarbaseDlgBox;
  std::vector<Control> c =
      join(edits({kPlanetName, kTechHull, kTechEngine, kTechBeam, kTechTorp, kDefence, kDamage, kFighters, kId,
                  kMoney, kSupplies, kTri, kDur, kMol, kFuel, kFactories, kMines, kDefense, kCode, kClimate}),
           {{kMaxFactories, "QLabel"}, {kMaxMines, "QLabel"}, {kMaxDefense, "QLabel"}, {kRepair, "QLabel"},
            {kMission, "QLabel"}, {kBuilding, "QLabel"}, {kScrollBar, "QScrollBar"}, {kOk, "QPushButton"},
            {kShips, "QPushButton"}, {kPlanet, "QPushButton"}});
  c = join(c, viewChoices({kOwner}, host));
  return host ? join(c, {{kSave, "QPushButton"}}) : c;
}

std::vector<Control> shipViewControls(bool host) {
  using namespace ViewShipDlgBox;
  std::vector<Control> c =
      join(edits({kX, kY, kId, kCode, kFuel, kCrew, kColonists, kSupplies, kTri, kDur, kMol, kMoney, kBeams,
                  kFighterBays, kTorpBays, kTorps}),
           {{kName, "QComboBox"}, {kMission, "QComboBox"}, {kLocation, "QLabel"}, {kNote, "QLabel"},
            {kScrollBar, "QScrollBar"}, {kOk, "QPushButton"}, {kSaveAscii, "QPushButton"}});
  c = join(c, viewChoices({kOwner, kHull, kEngine, kBeamType, kTorpType}, host));
  if (host) return join(c, {{kSave, "QPushButton"}, {kRemove, "QPushButton"}, {kAdd, "QPushButton"}});
  return join(c, {{kPlanet, "QPushButton"}, {kNext, "QPushButton"}});
}

const std::vector<Template>& templates() {
  static const std::vector<Template> all = {
      {"DirectoriesDlgBox", "Directories", directoriesControls()},
      {"RaceDlgBox", "Edit race names", raceControls()},
      {"SaveDlgBox", "Save",
       join(checkBoxes({SaveDlgBox::kPlanets, SaveDlgBox::kShips, SaveDlgBox::kSpecs, SaveDlgBox::kRaces}),
            {{kOk, "QPushButton"}, {SaveDlgBox::kSaveAll, "QPushButton"}, {kCancel, "QPushButton"}})},
      {"DisplayOptions", "Display options",
       okCancel(checkBoxes({DisplayOptions::kCoreFuel, DisplayOptions::kCoreTri, DisplayOptions::kCoreDur,
                            DisplayOptions::kCoreMol, DisplayOptions::kFuel, DisplayOptions::kTri, DisplayOptions::kDur,
                            DisplayOptions::kMol, DisplayOptions::kSupplies, DisplayOptions::kMoney,
                            DisplayOptions::kShips, DisplayOptions::kScript, DisplayOptions::kNames,
                            DisplayOptions::kIds, DisplayOptions::kGrid, DisplayOptions::kSheet}))},
      {"InfoDlgBox", nullptr,
       {{InfoDlgBox::kGalaxyName, "QLineEdit"}, {InfoDlgBox::kPlanetId, "QLineEdit"},
        {InfoDlgBox::kPlanetName, "QLineEdit"}, {InfoDlgBox::kX, "QLineEdit"}, {InfoDlgBox::kY, "QLineEdit"},
        {InfoDlgBox::kChecksum, "QLabel"}, {InfoDlgBox::kPlace, "QPushButton"}, {InfoDlgBox::kRemove, "QPushButton"},
        {InfoDlgBox::kPlaced, "QLabel"}, {InfoDlgBox::kShipId, "QLineEdit"}, {InfoDlgBox::kShipName, "QLineEdit"},
        {InfoDlgBox::kHullName, "QLineEdit"}, {InfoDlgBox::kRaceName, "QLineEdit"}}},
      {"InfoDlgBox2", nullptr,
       {{InfoDlgBox2::kGalaxyName, "QLineEdit"}, {InfoDlgBox2::kPlanetId, "QLineEdit"},
        {InfoDlgBox2::kPlanetName, "QLineEdit"}, {InfoDlgBox2::kX, "QLineEdit"}, {InfoDlgBox2::kY, "QLineEdit"},
        {InfoDlgBox2::kStarbase, "QLabel"}, {InfoDlgBox2::kDistance, "QLabel"}, {InfoDlgBox2::kShipId, "QLineEdit"},
        {InfoDlgBox2::kShipName, "QLineEdit"}, {InfoDlgBox2::kHullName, "QLineEdit"},
        {InfoDlgBox2::kRaceName, "QLineEdit"}}},
      {"ZoomDlgBox", "Zoom",
       {{ZoomDlgBox::kZoomBar, "QScrollBar"}, {ZoomDlgBox::kMapSize, "QGroupBox"}, {ZoomDlgBox::kPageSize, "QLabel"},
        {ZoomDlgBox::kPages, "QLabel"}, {kOk, "QPushButton"}}},
      {"FindDlgBox", "Find planet",
       okCancel({{FindDlgBox::kList, "QListWidget"}, {FindDlgBox::kName, "QLineEdit"},
                 {FindDlgBox::kNumber, "QLineEdit"}, {FindDlgBox::kCoords, "QLabel"}})},
      {"AboutBox", nullptr, {{kOk, "QPushButton"}}},
      {"StartDlgBox", "Vortanis II v2.02",
       okCancel({{StartDlgBox::kRecentList, "QListWidget"}, {StartDlgBox::kProblem, "QLabel"},
                 {StartDlgBox::kOpenDirectory, "QPushButton"}, {StartDlgBox::kMakeDemo, "QPushButton"}})},
      {"ViewHullDlgBox", "Hull specifications",
       join(edits({ViewHullDlgBox::kBeams, ViewHullDlgBox::kFighterBays, ViewHullDlgBox::kTorpsBays,
                   ViewHullDlgBox::kMass, ViewHullDlgBox::kCargo, ViewHullDlgBox::kFuel, ViewHullDlgBox::kEngines,
                   ViewHullDlgBox::kTechLevel, ViewHullDlgBox::kCrew, ViewHullDlgBox::kMoney, ViewHullDlgBox::kDur,
                   ViewHullDlgBox::kTri, ViewHullDlgBox::kMol, ViewHullDlgBox::kIndex}),
            {{ViewHullDlgBox::kName, "QComboBox"}, {ViewHullDlgBox::kPicture, "QComboBox"},
             {ViewHullDlgBox::kScroll, "QScrollBar"}, {kOk, "QPushButton"}, {ViewHullDlgBox::kSave, "QPushButton"},
             {ViewHullDlgBox::kCorrect, "QPushButton"}, {ViewHullDlgBox::kCopy, "QPushButton"},
             {ViewHullDlgBox::kPaste, "QPushButton"}})},
      {"EngineDlgBox", "Engine types",
       join(join(edits({EngineDlgBox::kName, EngineDlgBox::kCost, EngineDlgBox::kTri, EngineDlgBox::kDur,
                        EngineDlgBox::kMol, EngineDlgBox::kTech}),
                 run(EngineDlgBox::kFirstWarp, kNumEngines, "QLineEdit")),
            {{EngineDlgBox::kCurve, "QFrame"}, {kOk, "QPushButton"}, {kCancel, "QPushButton"},
             {EngineDlgBox::kSave, "QPushButton"}})},
      {"GalaxyRangeBox", "Galaxy size",
       okCancel(edits({GalaxyRangeBox::kXFrom, GalaxyRangeBox::kXTo, GalaxyRangeBox::kYFrom, GalaxyRangeBox::kYTo}))},
      {"SpiralDlgBox", "Generate spiral galaxy",
       okCancel(edits({SpiralDlgBox::kStartAngle, SpiralDlgBox::kRotation, SpiralDlgBox::kRotations,
                       SpiralDlgBox::kXCenter, SpiralDlgBox::kYCenter, SpiralDlgBox::kStartRadius,
                       SpiralDlgBox::kEndRadius, SpiralDlgBox::kDx, SpiralDlgBox::kDy, SpiralDlgBox::kRandom}))},
      {"EllipseDlgBox", "Generate elliptical galaxy",
       okCancel(edits({EllipseDlgBox::kRotation, EllipseDlgBox::kEllipses, EllipseDlgBox::kXCenter,
                       EllipseDlgBox::kYCenter, EllipseDlgBox::kStartRadius, EllipseDlgBox::kEndRadius,
                       EllipseDlgBox::kDx, EllipseDlgBox::kDy, EllipseDlgBox::kRandom}))},
      {"RectDlgBox", "Generate rectangular galaxy",
       okCancel(edits({RectDlgBox::kXCenter, RectDlgBox::kYCenter, RectDlgBox::kWidth, RectDlgBox::kHeight}))},
      {"BarDlgBox", "Generate bar-spiral galaxy",
       okCancel(edits({BarDlgBox::kRotation, BarDlgBox::kStartRadius, BarDlgBox::kXCenter, BarDlgBox::kYCenter,
                       BarDlgBox::kDx, BarDlgBox::kDy, BarDlgBox::kRandom}))},
      {"TorpDlgBox", "Torpedoes", weaponControls()},
      {"BeamDlgBox", "Beam weapons", weaponControls()},
      {"AbortDlg", "Printing Novarch 3.0 galaxy map", {{AbortDlg::kText, "QLabel"}, {kCancel, "QPushButton"}}},
      {"ENEMYSHIPSBOX", "Scanned enemy ship", enemyShipsControls()},
      {"ReadMessageDlgBox", "Incoming messages",
       join(buttons({kOk, ReadMessageDlgBox::kReply, ReadMessageDlgBox::kExtract, ReadMessageDlgBox::kFile,
                     ReadMessageDlgBox::kFind, ReadMessageDlgBox::kHelp}),
            {{ReadMessageDlgBox::kText, "QPlainTextEdit"}, {ReadMessageDlgBox::kPosition, "QLabel"}})},
      {"SendMessageDlgBox", "Send messages", composerControls()},
      {"SelectRaceDlgBox", "Mail to the ...",
       join(run(SelectRaceDlgBox::kFirstRace, kNumRaces, "QPushButton"), {{kCancel, "QPushButton"}})},
      {"ViewPlanetDataDlgBox", "Planets", planetViewControls(true)},
      {"ViewPlanetDataDlgBox2", "Planets", planetViewControls(false)},
      {"ViewStarbaseDlgBox", "View Starbases", starbaseViewControls(true)},
      {"ViewStarbaseDlgBox2", "Starbases", starbaseViewControls(false)},
      {"ViewShipDlgBox", "Ships", shipViewControls(true)},
      {"ViewShipDlgBox2", "Ships", shipViewControls(false)},
      {"ScriptDlgBox", "Drawings script",
       {{kOk, "QPushButton"}, {ScriptDlgBox::kUpdate, "QPushButton"}, {ScriptDlgBox::kLoad, "QPushButton"},
        {ScriptDlgBox::kHelp, "QPushButton"}, {ScriptDlgBox::kFont, "QPushButton"},
        {ScriptDlgBox::kEditor, "QPlainTextEdit"}, {ScriptDlgBox::kLines, "QLabel"}}},
  };
  return all;
}

// Returns null both when the file cannot be opened and when the loader rejects it, with the reason
// in *error, which must not be null. The widget is created without a parent, so the returned
// pointer is its sole owner.
std::unique_ptr<QWidget> load(const QString& file, QString* error) {
  QUiLoader loader;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    *error = f.errorString();
    return nullptr;
  }
  std::unique_ptr<QWidget> w(loader.load(&f));
  *error = loader.errorString();
  return w;
}

// The controls of a loaded template that carry the id.
std::vector<QWidget*> withId(const QWidget& dlg, int id) {
  // Returns every match and not just the first, so that the caller can tell an id that is absent
  // from one that was given twice.
  std::vector<QWidget*> out;
  // findChildren goes through all levels, so controls inside group boxes and frames are found too.
  // The dialog itself is not among them.
  for (QWidget* w : dlg.findChildren<QWidget*>()) {
    const QVariant v = w->property(kDlgIdProperty);
    // A widget without the property gives an invalid QVariant, which toInt() would turn into 0.
    // The validity check keeps such widgets from matching an id of 0.
    if (v.isValid() && v.toInt() == id) out.push_back(w);
  }
  return out;
}

TEST(DialogTemplates, EveryTemplateInTheFolderLoads) {
  test::TestApp();
  const QStringList files = QDir(kDialogDir).entryList({QStringLiteral("*.ui")}, QDir::Files);
  // With a wrong folder the list would be empty and the loop below would pass without having
  // tested anything.
  ASSERT_FALSE(files.isEmpty()) << kDialogDir.toStdString();
  for (const QString& name : files) {
    QString error;
    const auto w = load(kDialogDir + QLatin1Char('/') + name, &error);
    // EXPECT and not ASSERT, so one run reports every file that does not load.
    EXPECT_NE(w, nullptr) << name.toStdString() << ": " << error.toStdString();
  }
}

// Goes by the table, where the test above goes by the folder. A template that is listed but has no
// file is therefore noticed here. The ASSERT lines end the whole test at the first such failure,
// so later templates are then not examined.
TEST(DialogTemplates, CarryEveryNamedControlOnceWithItsKind) {
  test::TestApp();
  for (const Template& t : templates()) {
    const QString file = kDialogDir + QLatin1Char('/') + QString::fromUtf8(t.name) + QStringLiteral(".ui");
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(QFile::exists(file)) << "missing template " << file.toStdString();
    QString error;
    const auto dlg = load(file, &error);
    ASSERT_NE(dlg, nullptr) << error.toStdString();
    if (t.caption) {
      EXPECT_EQ(dlg->windowTitle().toStdString(), t.caption);
    }
    for (const Control& c : t.controls) {
      const auto found = withId(*dlg, c.id);
      // Has to be an ASSERT: the next check reads found[0], which does not exist when the id is
      // absent. Two matches fail as well, since a lookup by id could then return either control.
      ASSERT_EQ(found.size(), 1u) << "control " << c.id;
      // A derived class passes too, so a template may use its own subclass of the expected
      // control.
      EXPECT_TRUE(found[0]->inherits(c.kind))
          << "control " << c.id << " is a " << found[0]->metaObject()->className() << ", not a " << c.kind;
    }
  }
}

}  // namespace
}  // namespace vt
