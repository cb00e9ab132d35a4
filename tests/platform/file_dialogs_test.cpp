// File dialogs: default suffix and overwrite question, and the Qt dialog as it is set up.
#include "platform/qt_file_dialogs.h"

#include <gtest/gtest.h>

#include "support/fake_file_dialogs.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

// Checks how FileDialogs completes and confirms names, using a fake that returns queued answers
// and records each request, and then how QtFileDialogs turns a request into a QFileDialog. Saving
// first adds the default suffix, then asks before replacing a file, and a No shows the dialog
// again. Opening adds the suffix only when the name as given is no file. The save tests and the Qt
// setup test start from this one request.
FileRequest SaveShips(const std::filesystem::path& directory) {
  return {.title = "Save ships",
          .filters = {{"Text", "*.txt"}, {"All files", "*.*"}},
          .defaultSuffix = "txt",
          .directory = directory,
          .overwritePrompt = true};
}

TEST(FileDialogsTest, SavingGivesANameWithoutSuffixTheDefaultOne) {
  test::TempDir dir;
  test::FakePrompter prompter;
  test::FakeFileDialogs dialogs(prompter);
  // Only the first name lacks a suffix. Another suffix is kept, and a final dot also counts as
  // one, so "ships." stays as typed.
  dialogs.answers = {dir / "ships", dir / "ships.lst", dir / "ships."};
  EXPECT_EQ(dialogs.save(SaveShips(dir.path())), dir / "ships.txt");
  EXPECT_EQ(dialogs.save(SaveShips(dir.path())), dir / "ships.lst");
  EXPECT_EQ(dialogs.save(SaveShips(dir.path())), dir / "ships.");
  ASSERT_EQ(dialogs.asked.size(), 3u);
  EXPECT_EQ(dialogs.asked[0].mode, FileDialogs::Mode::Save);
  EXPECT_EQ(dialogs.asked[0].request.title, "Save ships");
  EXPECT_TRUE(prompter.shown.empty());  // nothing there to replace
}

TEST(FileDialogsTest, ReplacingAFileIsAskedAndNoReturnsToTheDialog) {
  test::TempDir dir;
  dir.write("ships.txt", "old list");
  test::FakePrompter prompter;
  test::FakeFileDialogs dialogs(prompter);
  prompter.answers = {Answer::No, Answer::Yes};
  // The first answer becomes ships.txt before the check for an existing file, so it already raises
  // the question. No leads to the second answer, and Yes accepts that.
  dialogs.answers = {dir / "ships", dir / "ships.txt"};
  EXPECT_EQ(dialogs.save(SaveShips(dir.path())), dir / "ships.txt");
  ASSERT_EQ(prompter.shown.size(), 2u);
  EXPECT_EQ(prompter.shown[0].text, (dir / "ships.txt").string() + " already exists.\nDo you want to replace it?");
  EXPECT_EQ(prompter.shown[0].options.buttons, Buttons::YesNo);
  EXPECT_EQ(prompter.shown[0].caption, "Save ships");
  ASSERT_EQ(dialogs.asked.size(), 2u);
  // The name proposed is the completed one, not the "ships" that was typed.
  EXPECT_EQ(dialogs.asked[1].request.fileName, "ships.txt");  // proposed again
  EXPECT_EQ(dialogs.asked[1].request.directory, dir.path());

  // No, then Cancel in the dialog: nothing chosen.
  prompter.answers = {Answer::No};
  // One answer for two showings: after the No the fake has none left, which counts as Cancel.
  dialogs.answers = {dir / "ships.txt"};
  EXPECT_EQ(dialogs.save(SaveShips(dir.path())), std::nullopt);

  // Without the prompt the file is simply the answer.
  FileRequest quiet = SaveShips(dir.path());
  quiet.overwritePrompt = false;
  dialogs.answers = {dir / "ships.txt"};
  // Drops the questions recorded so far, so the check below speaks for this save alone.
  prompter.shown.clear();
  EXPECT_EQ(dialogs.save(quiet), dir / "ships.txt");
  EXPECT_TRUE(prompter.shown.empty());
}

TEST(FileDialogsTest, OpeningAddsTheDefaultSuffixOnlyWhenTheNameIsNoFile) {
  test::TempDir dir;
  dir.write("README", "notes");
  dir.write("mine.scr", "script");
  test::FakePrompter prompter;
  test::FakeFileDialogs dialogs(prompter);
  // overwritePrompt is set although open makes no use of it: choosing an existing file raises no
  // question.
  const FileRequest load{.title = "Load script file", .defaultSuffix = "scr", .overwritePrompt = true};
  // README exists as typed and keeps its name, "mine" does not and becomes mine.scr, and a
  // cancelled dialog is passed on as no path.
  dialogs.answers = {dir / "README", dir / "mine", std::nullopt};
  EXPECT_EQ(dialogs.open(load), dir / "README");
  EXPECT_EQ(dialogs.open(load), dir / "mine.scr");
  EXPECT_EQ(dialogs.open(load), std::nullopt);
  EXPECT_TRUE(prompter.shown.empty());  // opening never asks about replacing
  EXPECT_EQ(dialogs.asked[0].mode, FileDialogs::Mode::Open);
}

TEST(QtFileDialogsTest, FileTypesAreShownWithTheirPatterns) {
  // Without a label the pattern stands alone. Qt separates patterns by spaces, so the semicolon
  // between *.bmp and *.dib has to be replaced.
  const std::vector<FileFilter> filters = {{"Text", "*.txt"}, {"", "*.*"}, {"Bitmaps", "*.bmp;*.dib"}};
  EXPECT_EQ(QtFileDialogs::nameFilters(filters),
            (QStringList{QStringLiteral("Text (*.txt)"), QStringLiteral("*.*"),
                         QStringLiteral("Bitmaps (*.bmp *.dib)")}));
}

TEST(QtFileDialogsTest, TheDialogIsSetUpFromTheRequest) {
  test::TestApp();
  test::TempDir dir;
  FileRequest request = SaveShips(dir.path());
  request.fileName = "fleet.txt";
  // The dialog is built but not shown, so its settings can be read without a user.
  const auto save = QtFileDialogs::buildDialog(nullptr, request, FileDialogs::Mode::Save);
  EXPECT_EQ(save->windowTitle(), QStringLiteral("Save ships"));
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  // AnyFile allows a name that does not exist yet, such as fleet.txt in this empty directory.
  EXPECT_EQ(save->fileMode(), QFileDialog::AnyFile);
  // FileDialogs asks about replacing by itself; with Qt's own confirmation left on, the user would
  // be asked twice.
  EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));  // the question is ours
  EXPECT_EQ(save->nameFilters(), (QStringList{QStringLiteral("Text (*.txt)"), QStringLiteral("All files (*.*)")}));
  EXPECT_EQ(save->selectedNameFilter(), QStringLiteral("Text (*.txt)"));
  EXPECT_EQ(std::filesystem::path(save->directory().absolutePath().toStdString()), dir.path());
  ASSERT_EQ(save->selectedFiles().size(), 1);
  EXPECT_EQ(std::filesystem::path(save->selectedFiles().front().toStdString()), dir / "fleet.txt");

  // mustExist turns the mode into ExistingFile, so a name without a file cannot be accepted.
  const FileRequest include{.title = "Include file", .filters = {{"", "*.*"}}, .mustExist = true};
  const auto open = QtFileDialogs::buildDialog(nullptr, include, FileDialogs::Mode::Open);
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
}

}  // namespace
}  // namespace vt
