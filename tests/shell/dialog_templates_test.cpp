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

std::vector<Control> raceControls() {
  std::vector<Control> out;
  for (int id = 101; id <= 133; ++id) out.push_back({id, "QLineEdit"});
  return join(out, {{1, "QPushButton"}, {2, "QPushButton"}});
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
