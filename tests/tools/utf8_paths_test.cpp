// A game in a directory whose name is not ASCII ("Größe"): paths are UTF-8 text inside the
// program, so the game is found through its lookup, read and written there, and the tools
// take paths into it as their arguments give them and name them so in their messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "demo/demo_game.h"
#include "lib/utf8_path.h"
#include "platform/file_journal.h"
#include "platform/game_dir.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "tools/vtbackup/vtbackup.h"
#include "tools/vtexport/vtexport.h"
#include "tools/vtfleet/vtfleet.h"
#include "tools/vtmail/vtmail.h"

namespace vt {
namespace {

const std::string kGameName = "Gr\xC3\xB6\xC3\x9F" "e";  // Größe

std::string text(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
}

std::span<const std::uint8_t> bytesOf(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

class Utf8Game : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(demo::WriteDemoGame(PathFromUtf8(game_), {}, &error)) << error;
  }

  test::TempDir temp_;
  std::string top_ = Utf8FromPath(temp_.path());
  std::string game_ = top_ + "/" + kGameName;
  GameDir dir_{PathFromUtf8(game_)};
};

TEST_F(Utf8Game, IsFoundInAnyCaseWithEitherSeparator) {
  const auto ships = dir_.find("host/SHIP.HST");
  ASSERT_TRUE(ships);
  EXPECT_TRUE(std::filesystem::equivalent(*ships, PathFromUtf8(game_ + "/host/SHIP.HST")));
  for (const std::string& name : {game_ + "\\HOST\\ship.hst", top_ + "/GR\xC3\xB6\xC3\x9F" "E/Host/Ship.Hst"}) {
    SCOPED_TRACE(name);
    const auto found = GameDir{}.find(name);
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::filesystem::equivalent(*found, *ships));
    EXPECT_TRUE(GameDir{}.read(name, 1 << 20) == dir_.read("host/SHIP.HST", 1 << 20));
  }
}

TEST_F(Utf8Game, IsWrittenThere) {
  // A new file of a non-ASCII name, by a safe replace.
  const std::string note = "Notiz-\xC3\xA4.txt";  // Notiz-ä.txt
  ASSERT_TRUE(dir_.create(note, bytesOf("first")));
  EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(game_ + "/" + note)));
  ASSERT_TRUE(dir_.create(note, bytesOf("second")));
  EXPECT_EQ(text(dir_.readWhole(note, 100)), "second");
  // A name that is not UTF-8 (an old settings file's code page) is still a name.
  const std::string old = "Alt-\xE9.txt";
  ASSERT_TRUE(dir_.create(old, bytesOf("old")));
  EXPECT_EQ(text(dir_.readWhole(old, 100)), "old");

  // A write in place through the game's lookup.
  auto file = InPlaceFile::open(dir_, "HOST\\ship.hst");
  ASSERT_TRUE(file);
  file->write(0, bytesOf("XY"));
  ASSERT_TRUE(file->commit(nullptr));
  EXPECT_EQ(text(dir_.read("host/SHIP.HST", 2)), "XY");

  // A journalled write cut short is rolled back when the file is next read: the journal
  // names its file by its UTF-8 path.
  const std::filesystem::path target = PathFromUtf8(game_ + "/" + note);
  {
    const auto write = JournalledWrite::begin(target, nullptr);
    ASSERT_TRUE(write);
    ASSERT_TRUE(write->write(bytesOf("half"), nullptr));
  }
  EXPECT_EQ(text(dir_.readWhole(note, 100)), "second");
}

TEST_F(Utf8Game, IsReadByTheToolsGivenItsPaths) {
  const test::ToolResult fleet = test::RunTool(RunVtfleet, {game_ + "/host/SHIP.HST"});
  EXPECT_EQ(fleet.code, 0) << fleet.err;
  EXPECT_NE(fleet.out.find("ID"), std::string::npos);

  const test::ToolResult mail = test::RunTool(RunVtmail, {game_ + "\\PLAYER1\\mdata1.dat"});
  EXPECT_EQ(mail.code, 0) << mail.err;
  EXPECT_NE(mail.out.find("List of incoming mail."), std::string::npos);

  const std::string player = game_ + "/player1/";
  const test::ToolResult backup =
      test::RunTool(RunVtbackup, {player + "GEN1.DAT", player + "SHIP1.DAT", player + "S-T???.DAT"});
  EXPECT_EQ(backup.code, 0) << backup.err;
  std::optional<Bytes> copy;
  for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(player))) {
    const std::string name = Utf8FromPath(entry.path().filename());
    if (name.starts_with("S-T")) copy = dir_.read("player1/" + name, 1 << 20);
  }
  EXPECT_TRUE(copy && copy == dir_.read("player1/SHIP1.DAT", 1 << 20));

  const test::ToolResult csv =
      test::RunTool(RunVtexport, {"--role", "1", "--format", "csv", game_ + "/VORTANIS.INI"});
  EXPECT_EQ(csv.code, 0) << csv.err;
  EXPECT_NE(csv.out.find('\n'), std::string::npos);

  // A missing game file is named by its path as the program holds it: UTF-8.
  std::filesystem::remove(PathFromUtf8(player + "PDATA1.DAT"));
  const test::ToolResult missing =
      test::RunTool(RunVtexport, {"--role", "1", "--format", "csv", game_ + "/VORTANIS.INI"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find(kGameName), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find("PDATA1.DAT"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace vt
