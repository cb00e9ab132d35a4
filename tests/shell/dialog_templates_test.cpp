// Every dialog template loads at run time, and carries the controls the program addresses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUiLoader>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_items.h"
#include "support/qt_app.h"

namespace vt {
namespace {

const QString kDialogDir = QStringLiteral(VT_DIALOG_DIR);

struct Control {
  int id;
  const char* kind;  // the Qt class the control is, or derives from
};

struct Template {
  const char* name;     // the file is name + ".ui"
  const char* caption;  // nullptr: none is checked
  std::vector<Control> controls;
};

std::vector<Control> checkBoxes(std::initializer_list<int> ids) {
  std::vector<Control> out;
  for (int id : ids) out.push_back({id, "QCheckBox"});
  return out;
}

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
  return join(std::move(controls), {{1, "QPushButton"}, {2, "QPushButton"}});
}

// The torpedo and beam windows share their fields.
std::vector<Control> weaponControls() {
  return join(edits({101, 113, 109, 110, 111, 114, 900, 312, 102}),
              {{1, "QPushButton"}, {2, "QPushButton"}, {1002, "QPushButton"}});
}

std::vector<Control> directoriesControls() {
  std::vector<Control> out;
  for (int id = 101; id <= 112; ++id) out.push_back({id, "QLineEdit"});
  for (int id = 121; id <= 132; ++id) out.push_back({id, "QLineEdit"});
  return join(out, {{1, "QPushButton"}, {2, "QPushButton"}});
}

// The message windows: buttons by id, the text field, the position text; the composer's
// recipients with a new-message button each and its sender list.
std::vector<Control> buttons(std::initializer_list<int> ids) {
  std::vector<Control> out;
  for (int id : ids) out.push_back({id, "QPushButton"});
  return out;
}

std::vector<Control> composerControls() {
  std::vector<Control> out = join(buttons({1, 256, 103, 280, 281, 282, 178}),
                                  {{101, "QPlainTextEdit"}, {102, "QLabel"}, {290, "QComboBox"}});
  for (int i = 0; i < 11; ++i) out.push_back({900 + i, "QRadioButton"});
  for (int i = 0; i < 11; ++i) out.push_back({1100 + i, "QPushButton"});
  return out;
}

std::vector<Control> raceControls() {
  std::vector<Control> out;
  for (int id = 101; id <= 133; ++id) out.push_back({id, "QLineEdit"});
  return join(out, {{1, "QPushButton"}, {2, "QPushButton"}});
}

std::vector<Control> enemyShipsControls() {
  std::vector<Control> out = {{1, "QPushButton"}, {102, "QPushButton"}, {235, "QPushButton"},
                              {345, "QPlainTextEdit"}};
  for (int id = 600; id <= 611; ++id) out.push_back({id, "QPushButton"});
  for (int id = 700; id <= 703; ++id) out.push_back({id, "QPushButton"});
  return out;
}

// The planet, starbase and ship views: the host edits through lists where a player reads a
// text field.
std::vector<Control> viewChoices(std::initializer_list<int> ids, bool host) {
  std::vector<Control> out;
  for (int id : ids) out.push_back({id, host ? "QComboBox" : "QLineEdit"});
  return out;
}

std::vector<Control> planetViewControls(bool host) {
  std::vector<Control> c = join(edits({112, 350, 355, 213, 351, 356, 409, 410, 411, 406, 209, 210, 211, 206, 109,
                                       110, 111, 106, 113, 108, 314, 313, 325, 114, 102, 440}),
                                {{101, "QComboBox"}, {120, "QScrollBar"}, {1, "QPushButton"}, {234, "QPushButton"},
                                 {214, "QPushButton"}});
  c = join(c, viewChoices({103, 131, 132}, host));
  if (host) return join(c, {{1002, "QPushButton"}});
  return join(c, {{2314, "QLabel"}, {2313, "QLabel"}, {2325, "QLabel"}});
}

std::vector<Control> starbaseViewControls(bool host) {
  std::vector<Control> c =
      join(edits({101, 112, 213, 350, 351, 355, 356, 135, 102, 113, 108, 109, 110, 111, 106, 314, 313, 325, 114, 440}),
           {{2314, "QLabel"}, {2313, "QLabel"}, {2325, "QLabel"}, {140, "QLabel"}, {143, "QLabel"}, {141, "QLabel"},
            {120, "QScrollBar"}, {1, "QPushButton"}, {234, "QPushButton"}, {297, "QPushButton"}});
  c = join(c, viewChoices({103}, host));
  return host ? join(c, {{1002, "QPushButton"}}) : c;
}

std::vector<Control> shipViewControls(bool host) {
  std::vector<Control> c =
      join(edits({104, 105, 102, 114, 106, 107, 112, 108, 109, 110, 111, 113, 133, 134, 137, 138}),
           {{101, "QComboBox"}, {161, "QComboBox"}, {623, "QLabel"}, {389, "QLabel"}, {120, "QScrollBar"},
            {1, "QPushButton"}, {1003, "QPushButton"}});
  c = join(c, viewChoices({103, 130, 131, 132, 136}, host));
  if (host) return join(c, {{1002, "QPushButton"}, {141, "QPushButton"}, {150, "QPushButton"}});
  return join(c, {{297, "QPushButton"}, {1143, "QPushButton"}});
}

const std::vector<Template>& templates() {
  static const std::vector<Template> all = {
      {"DirectoriesDlgBox", "Directories", directoriesControls()},
      {"RaceDlgBox", "Edit race names", raceControls()},
      {"SaveDlgBox", "Save",
       join(checkBoxes({101, 102, 103, 104}),
            {{1, "QPushButton"}, {110, "QPushButton"}, {2, "QPushButton"}})},
      {"DisplayOptions", "Display options",
       join(checkBoxes({406, 409, 410, 411, 106, 109, 110, 111, 108, 113, 345, 177, 101, 102, 103, 104}),
            {{1, "QPushButton"}, {2, "QPushButton"}})},
      {"InfoDlgBox", nullptr,
       {{123, "QLineEdit"}, {1101, "QLineEdit"}, {101, "QLineEdit"}, {102, "QLineEdit"},
        {103, "QLineEdit"}, {104, "QLabel"}, {105, "QPushButton"}, {150, "QPushButton"},
        {171, "QLabel"}, {1100, "QLineEdit"}, {200, "QLineEdit"}, {201, "QLineEdit"},
        {202, "QLineEdit"}}},
      {"InfoDlgBox2", nullptr,
       {{123, "QLineEdit"}, {1101, "QLineEdit"}, {101, "QLineEdit"}, {102, "QLineEdit"},
        {103, "QLineEdit"}, {968, "QLabel"}, {150, "QLabel"}, {1100, "QLineEdit"},
        {200, "QLineEdit"}, {201, "QLineEdit"}, {202, "QLineEdit"}}},
      {"ZoomDlgBox", "Zoom",
       {{204, "QScrollBar"}, {202, "QGroupBox"}, {201, "QLabel"}, {200, "QLabel"},
        {1, "QPushButton"}}},
      {"FindDlgBox", "Find planet",
       {{101, "QListWidget"}, {102, "QLineEdit"}, {103, "QLineEdit"}, {110, "QLabel"},
        {1, "QPushButton"}, {2, "QPushButton"}}},
      {"AboutBox", nullptr, {{1, "QPushButton"}}},
      {"StartDlgBox", "Vortanis II v2.02",
       okCancel({{101, "QListWidget"}, {102, "QLabel"}, {103, "QPushButton"}, {104, "QPushButton"}})},
      {"ViewHullDlgBox", "Hull specifications",
       join(edits({133, 134, 137, 114, 104, 106, 108, 102, 107, 113, 110, 109, 111, 167}),
            {{101, "QComboBox"}, {201, "QComboBox"}, {120, "QScrollBar"}, {1, "QPushButton"},
             {1002, "QPushButton"}, {112, "QPushButton"}, {103, "QPushButton"}, {105, "QPushButton"}})},
      {"EngineDlgBox", "Engine types",
       join(edits({101, 113, 109, 110, 111, 102, 900, 901, 902, 903, 904, 905, 906, 907, 908}),
            {{950, "QFrame"}, {1, "QPushButton"}, {2, "QPushButton"}, {1002, "QPushButton"}})},
      {"GalaxyRangeBox", "Galaxy size", okCancel(edits({101, 102, 103, 104}))},
      {"SpiralDlgBox", "Generate spiral galaxy",
       okCancel(edits({101, 120, 102, 111, 110, 103, 105, 116, 117, 106}))},
      {"EllipseDlgBox", "Generate elliptical galaxy",
       okCancel(edits({120, 102, 111, 110, 103, 105, 116, 117, 106}))},
      {"RectDlgBox", "Generate rectangular galaxy", okCancel(edits({111, 110, 103, 105}))},
      {"BarDlgBox", "Generate bar-spiral galaxy", okCancel(edits({120, 103, 111, 110, 116, 117, 106}))},
      {"TorpDlgBox", "Torpedoes", weaponControls()},
      {"BeamDlgBox", "Beam weapons", weaponControls()},
      {"AbortDlg", "Printing Novarch 3.0 galaxy map", {{101, "QLabel"}, {2, "QPushButton"}}},
      {"ENEMYSHIPSBOX", "Scanned enemy ship", enemyShipsControls()},
      {"ReadMessageDlgBox", "Incoming messages",
       join(buttons({1, 103, 280, 105, 281, 178}), {{101, "QPlainTextEdit"}, {102, "QLabel"}})},
      {"SendMessageDlgBox", "Send messages", composerControls()},
      {"SelectRaceDlgBox", "Mail to the ...",
       buttons({1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 2})},
      {"ViewPlanetDataDlgBox", "Planets", planetViewControls(true)},
      {"ViewPlanetDataDlgBox2", "Planets", planetViewControls(false)},
      {"ViewStarbaseDlgBox", "View Starbases", starbaseViewControls(true)},
      {"ViewStarbaseDlgBox2", "Starbases", starbaseViewControls(false)},
      {"ViewShipDlgBox", "Ships", shipViewControls(true)},
      {"ViewShipDlgBox2", "Ships", shipViewControls(false)},
      {"ScriptDlgBox", "Drawings script",
       {{1, "QPushButton"}, {179, "QPushButton"}, {105, "QPushButton"}, {178, "QPushButton"},
        {180, "QPushButton"}, {177, "QPlainTextEdit"}, {176, "QLabel"}}},
  };
  return all;
}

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
  std::vector<QWidget*> out;
  for (QWidget* w : dlg.findChildren<QWidget*>()) {
    const QVariant v = w->property(kDlgIdProperty);
    if (v.isValid() && v.toInt() == id) out.push_back(w);
  }
  return out;
}

TEST(DialogTemplates, EveryTemplateInTheFolderLoads) {
  test::TestApp();
  const QStringList files = QDir(kDialogDir).entryList({QStringLiteral("*.ui")}, QDir::Files);
  ASSERT_FALSE(files.isEmpty()) << kDialogDir.toStdString();
  for (const QString& name : files) {
    QString error;
    const auto w = load(kDialogDir + QLatin1Char('/') + name, &error);
    EXPECT_NE(w, nullptr) << name.toStdString() << ": " << error.toStdString();
  }
}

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
      ASSERT_EQ(found.size(), 1u) << "control " << c.id;
      EXPECT_TRUE(found[0]->inherits(c.kind))
          << "control " << c.id << " is a " << found[0]->metaObject()->className() << ", not a " << c.kind;
    }
  }
}

}  // namespace
}  // namespace vt
