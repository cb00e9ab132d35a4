// Starting the clipboard viewer: where it is looked for, and the error box when it fails.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <filesystem>

#include "shell/clipboard_viewer.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Each test builds its own lookup from folders in the temporary directory, so the outcome depends
// on the files it puts there and not on the machine. The exception is the last test, which asks
// for the default lookup.
class ClipboardViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { test::TestApp(); }

  // A file named like the viewer in dir, executable or not.
  static fs::path PutViewer(const test::TempDir& dir, const std::string& name,
                            const std::string& text, bool executable) {
    dir.write(name + "/vtclipview", text);
    const fs::path p = dir / name / "vtclipview";
    // Replaces the permissions altogether. Without the execute bit the file can be read but is not
    // accepted as a viewer.
    fs::permissions(p, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return p;
  }

  test::TempDir tmp;
  test::FakePrompter prompter;
};

TEST_F(ClipboardViewerTest, AViewerFoundNowhereIsErrorTwoInAStopBoxCaptionedError) {
  PutViewer(tmp, "plain", "#!/bin/sh\n", false);  // not executable: not a program
  // The folder "empty" is never created, and "plain" holds a file that cannot be executed. The
  // false turns off the search path, where an installed viewer might otherwise be found.
  const ViewerLookup lookup{{tmp / "empty", tmp / "plain"}, false};
  EXPECT_FALSE(FindClipboardViewer(lookup));

  EXPECT_EQ(StartClipboardViewer(prompter, lookup), kViewerNotFound);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "Cannot load CLIPBRD.EXE. Error 2");
  EXPECT_EQ(prompter.shown[0].caption, "Error");
  EXPECT_EQ(prompter.shown[0].options.icon, Icon::Stop);
  EXPECT_EQ(prompter.shown[0].options.buttons, Buttons::Ok);
}

TEST_F(ClipboardViewerTest, AViewerThatCannotBeStartedIsErrorEight) {
  // The file is executable, so the lookup accepts it, but the interpreter it names does not exist
  // and the start fails. That separates error 8 from error 2, where nothing was found.
  PutViewer(tmp, "bad", "#!/nonexistent/interpreter\n", true);
  EXPECT_EQ(StartClipboardViewer(prompter, {{tmp / "bad"}, false}), kViewerStartFailed);
  ASSERT_EQ(prompter.texts(), std::vector<std::string>{"Cannot load CLIPBRD.EXE. Error 8"});
}

TEST_F(ClipboardViewerTest, TheFirstPlaceThatHoldsTheViewerStartsItWithoutAMessage) {
  // The first viewer leaves this file when it runs. The second one writes nothing, so the marker
  // also proves which of the two was started.
  const fs::path marker = tmp / "started";
  const std::string script = "#!/bin/sh\necho started > '" + marker.string() + "'\n";
  const fs::path first = PutViewer(tmp, "first", script, true);
  PutViewer(tmp, "second", "#!/bin/sh\nexit 1\n", true);
  const ViewerLookup lookup{{tmp / "missing", tmp / "first", tmp / "second"}, false};
  EXPECT_EQ(FindClipboardViewer(lookup), first);

  EXPECT_EQ(StartClipboardViewer(prompter, lookup), kViewerStarted);
  EXPECT_TRUE(prompter.shown.empty());
  // The viewer runs as a process of its own and may write the marker after the call has returned,
  // so the test looks every 20 ms for up to 10 seconds.
  QElapsedTimer timer;
  timer.start();
  while (!fs::exists(marker) && timer.elapsed() < 10000) QThread::msleep(20);
  EXPECT_TRUE(fs::exists(marker)) << "the viewer did not run";
}

TEST_F(ClipboardViewerTest, TheDefaultLookupFindsTheViewerTheBuildMade) {
  ViewerLookup lookup = DefaultViewerLookup();
  ASSERT_FALSE(lookup.dirs.empty());
  EXPECT_EQ(lookup.dirs.front(), fs::path(QCoreApplication::applicationDirPath().toStdString()));
  EXPECT_TRUE(lookup.searchPath);
  // Without the search path the viewer must come from the listed folders, of which the first is
  // the test program's own.
  lookup.searchPath = false;
  const auto found = FindClipboardViewer(lookup);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->filename(), "vtclipview");
}

}  // namespace
}  // namespace vt
