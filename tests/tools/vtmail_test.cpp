// VTMAIL: usage, the listing of both layouts, its failures and its text output.
#include "tools/vtmail/vtmail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "gamefiles/race_names.h"
#include "messages/message_files.h"
#include "messages/packed_data.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace vt {
namespace {

const std::string kUsage =
    "VTMAIL - Write Novarch 3.0 messages. Version 1.1.\n\n"
    "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
    "Syntax:   VTMAIL <message file>\n\n"
    "Examples: VTMAIL MDATA1.DAT >PRN      - Print incoming messages player 1.\n"
    "          VTMAIL MESS1.DAT >>MESS.LOG - Append outgoing messages to file.\n\n";

const std::string kRule(40, '\xC4');

test::ToolResult run(const std::vector<std::string>& args, bool utf8 = false) {
  return test::RunTool(RunVtmail, args, utf8);
}

TEST(Vtmail, PrintsTheUsageForAnyButOneArgument) {
  for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"A", "B"}}) {
    const test::ToolResult r = run(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, kUsage);
    EXPECT_EQ(r.err, "");
  }
}

// RACE.NM is read from the working directory, so these tests run in a directory of their
// own and put the old working directory back afterwards.
class VtmailListing : public ::testing::Test {
 protected:
  VtmailListing() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.path());
    for (int r = 0; r < kNumRaces; ++r) names_[r] = {"Long " + std::to_string(r + 1), "", ""};
    names_[2][0] = "The Korvan Drift";
    names_[6][0] = "The Sel\x82n Accord";  // an e with acute accent in the game's codepage
    dir_.write("RACE.NM", RaceNamesImage(names_));
  }
  ~VtmailListing() override { std::filesystem::current_path(previous_); }

  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    dir_.write(name, bytes);
  }

  test::TempDir dir_;
  RaceNames names_{};

 private:
  std::filesystem::path previous_;
};

TEST_F(VtmailListing, ListsAnOutgoingFileWithSenderAndRecipient) {
  write("MESS3.DAT", OutgoingMessageFile({{3, 7, EncodeMessageText("Hello\rthere\r")},
                                          {7, 3, EncodeMessageText("Bye\r")}}));
  const test::ToolResult r = run({"MESS3.DAT"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "\nList of outgoing mail.\n2 messages:\n" + kRule + "\n\n" +
                       "Message from The Korvan Drift\n        to   The Sel\x82n Accord\n"
                       "Hello\nthere\n\n\n"
                       "Message from The Sel\x82n Accord\n        to   The Korvan Drift\n"
                       "Bye\n\n\n");
}

TEST_F(VtmailListing, ListsAnIncomingFileWithoutHeadings) {
  write("MDATA3.DAT", IncomingMessageFile({EncodeMessageText("One\r"), EncodeMessageText("Two")}));
  const test::ToolResult r = run({"MDATA3.DAT"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "\nList of incoming mail.\n2 messages:\n" + kRule + "\n\nOne\n\n\nTwo\n\n");
}

TEST_F(VtmailListing, DecidesTheLayoutByTheLastPathComponentOfTheUpperCasedName) {
  const auto outgoing = OutgoingMessageFile({{1, 2, EncodeMessageText("x")}});
  const struct {
    const char* file;  // as stored
    const char* arg;   // as typed
    bool outgoing;
  } cases[] = {
      {"C:/GAME/MESSAGES/MDATA3.DAT", "C:\\GAME\\MESSAGES\\MDATA3.DAT", false},
      {"MESSAGES/MDATA3.DAT", "MESSAGES/mdata3.dat", false},
      {"a/b/MESS3.DAT", "a/b/MESS3.DAT", true},
      {"mess3.dat", "mess3.dat", true},
      {"OLD/OUT3_12.OLD", "OLD/OUT3_12.OLD", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    write(c.file, outgoing);
    const test::ToolResult r = run({c.arg});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.starts_with(c.outgoing ? "\nList of outgoing mail.\n"
                                             : "\nList of incoming mail.\n"));
    EXPECT_EQ(r.out.find("Message from") != std::string::npos, c.outgoing);
  }
}

TEST_F(VtmailListing, AnEmptyFilePrintsNoMessagesAndTheRuleOnly) {
  write("MDATA1.DAT", IncomingMessageFile({}));
  const test::ToolResult r = run({"MDATA1.DAT"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "\nList of incoming mail.\nNo messages!\n" + kRule + "\n\n");
}

TEST_F(VtmailListing, ReportsAMissingRaceFileOnStandardOutput) {
  write("MESS1.DAT", OutgoingMessageFile({}));
  std::filesystem::remove(dir_ / "RACE.NM");
  const test::ToolResult r = run({"MESS1.DAT"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "\nList of outgoing mail.\nCannot open RACE.NM for reading!\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(VtmailListing, FindsTheRaceFileInAnyCase) {
  std::filesystem::rename(dir_ / "RACE.NM", dir_ / "race.nm");
  write("MESS1.DAT", OutgoingMessageFile({{3, 3, ""}}));
  const test::ToolResult r = run({"MESS1.DAT"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("Message from The Korvan Drift\n"), std::string::npos);
}

TEST_F(VtmailListing, ReportsAMissingMessageFileUpperCasedOnStandardError) {
  const test::ToolResult r = run({"inbox/mdata9.dat"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "\nList of incoming mail.\n");
  EXPECT_EQ(r.err, "Cannot open INBOX/MDATA9.DAT for reading.\n");

  std::filesystem::create_directory(dir_ / "MDATA8.DAT");
  EXPECT_EQ(run({"MDATA8.DAT"}).err, "Cannot open MDATA8.DAT for reading.\n");
}

TEST_F(VtmailListing, PrintsEveryStoredByteShiftedDown) {
  // Stored 13 is a NUL, stored 23 a line feed, stored 12 the byte 255.
  write("MDATA2.DAT", IncomingMessageFile({std::string("\x0D\x4E\x17\x0C\x1A", 5)}));
  const test::ToolResult r = run({"MDATA2.DAT"});
  EXPECT_EQ(r.out.substr(r.out.size() - 7), std::string("\0A\n\xFF\n\n\n", 7));
}

TEST_F(VtmailListing, PrintsPackedDataAndLongTextsComplete) {
  std::vector<std::uint8_t> data(600);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  const std::string packed = PackData(0, "BIG.DAT", data)[0];
  const std::string longText = EncodeMessageText(std::string(5000, 'x'));
  write("MDATA4.DAT", IncomingMessageFile({packed, longText}));

  const test::ToolResult r = run({"MDATA4.DAT"});
  ASSERT_EQ(r.code, 0);
  const std::string body = r.out.substr(r.out.find(kRule) + kRule.size() + 2);
  const std::string header = "\xA4" "0 1/2. 600 bytes. BIG.DAT\n";
  ASSERT_TRUE(body.starts_with(header));
  // Header line and 14 data lines, every stored byte printed, then the long text whole.
  const std::string first = body.substr(0, packed.size());
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 15);
  EXPECT_EQ(body.substr(packed.size()), "\n\n" + std::string(5000, 'x') + "\n\n");
  EXPECT_EQ(first.substr(header.size(), 8), std::string("\x23\x2A\x31\x38\x3F\x46\x4D\x23", 8));
}

TEST_F(VtmailListing, ConvertsGameTextForAUtf8Terminal) {
  write("MESS7.DAT", OutgoingMessageFile({{7, 7, EncodeMessageText("caf\x82\r")}}));
  const std::string rule8 = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "\xE2\x94\x80";
    return s;
  }();
  const test::ToolResult plain = run({"MESS7.DAT"}, false);
  EXPECT_EQ(plain.out, "\nList of outgoing mail.\n1 messages:\n" + kRule + "\n\n" +
                           "Message from The Sel\x82n Accord\n        to   The Sel\x82n Accord\n"
                           "caf\x82\n\n\n");
  const test::ToolResult utf8 = run({"MESS7.DAT"}, true);
  EXPECT_EQ(utf8.out, "\nList of outgoing mail.\n1 messages:\n" + rule8 + "\n\n" +
                          "Message from The Sel\xC3\xA9n Accord\n"
                          "        to   The Sel\xC3\xA9n Accord\n"
                          "caf\xC3\xA9\n\n\n");
}

TEST_F(VtmailListing, ShowsPlayersOutsideTheRaceTableAsNumbers) {
  write("MESS1.DAT", OutgoingMessageFile({{0, 12, ""}, {11, 65535, ""}}));
  const test::ToolResult r = run({"MESS1.DAT"});
  EXPECT_EQ(r.out.substr(r.out.find(kRule) + kRule.size()),
            "\n\nMessage from player 0\n        to   player 12\n\n\n"
            "Message from Long 11\n        to   player 65535\n\n\n");
}

TEST_F(VtmailListing, ListsWhatATruncatedFileHolds) {
  auto file = IncomingMessageFile({EncodeMessageText("alpha"), EncodeMessageText("beta")});
  file.resize(file.size() - 2);  // the second text loses two bytes
  write("MDATA5.DAT", file);
  test::ToolResult r = run({"MDATA5.DAT"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.substr(r.out.find(kRule) + kRule.size()), "\n\nalpha\n\nbe\n\n");

  file.resize(2 + 6 + 3);  // the directory ends inside the second entry
  write("MDATA5.DAT", file);
  r = run({"MDATA5.DAT"});
  EXPECT_EQ(r.out, "\nList of incoming mail.\n2 messages:\n" + kRule + "\n\n\n\n");
}

}  // namespace
}  // namespace vt
