// VTMAIL: usage, the listing of both layouts, its failures and its text output, its
// bounded memory, and the print table and read window it is built on.
#include "tools/vtmail/vtmail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <utility>

#include "gamefiles/race_names.h"
#include "messages/message_files.h"
#include "messages/packed_data.h"
#include "lib/console_text.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "tools/vtmail/file_window.h"
#include "tools/vtmail/listing_output.h"
#include "tools/vtmail/printed_text.h"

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

TEST(Vtmail, PrintsTheUsageWithoutAFile) {
  const test::ToolResult r = run({});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, kUsage);
  EXPECT_EQ(r.err, "");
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

TEST_F(VtmailListing, DecidesTheLayoutByTheNameFirstThenByTheContent) {
  const auto outgoing = OutgoingMessageFile({{1, 2, EncodeMessageText("x")}});
  // Two texts: read with 10-byte entries, the file still holds one whole entry.
  const auto incoming = IncomingMessageFile({EncodeMessageText("x"), EncodeMessageText("y")});
  const struct {
    const char* file;  // as stored
    const char* arg;   // as typed
    bool outgoingContent;
    bool listedOutgoing;
  } cases[] = {
      // "MESS" in the last path component says outgoing, whatever the content.
      {"a/b/MESS3.DAT", "a/b/MESS3.DAT", true, true},
      {"mess3.dat", "mess3.dat", true, true},
      {"MESS4.DAT", "MESS4.DAT", false, true},
      // Any other name leaves it to the content; "MESS" in a directory does not count.
      {"C:/GAME/MESSAGES/MDATA3.DAT", "C:\\GAME\\MESSAGES\\MDATA3.DAT", false, false},
      {"MESSAGES/MDATA3.DAT", "MESSAGES/mdata3.dat", false, false},
      {"OLD/OUT3_12.OLD", "OLD/OUT3_12.OLD", true, true},  // a copy of an outgoing file
      {"MDATA3_12.OLD", "MDATA3_12.OLD", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    write(c.file, c.outgoingContent ? outgoing : incoming);
    const test::ToolResult r = run({c.arg});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.starts_with(c.listedOutgoing ? "\nList of outgoing mail.\n"
                                                   : "\nList of incoming mail.\n"));
    EXPECT_EQ(r.out.find("Message from") != std::string::npos, c.listedOutgoing);
  }
  // A copy of an outgoing file lists exactly as the file under its own name.
  write("MESS1.DAT", outgoing);
  EXPECT_EQ(run({"OLD/OUT3_12.OLD"}).out, run({"MESS1.DAT"}).out);
}

TEST_F(VtmailListing, AnEmptyFilePrintsNoMessagesAndTheRuleOnly) {
  write("MDATA1.DAT", IncomingMessageFile({}));
  const test::ToolResult r = run({"MDATA1.DAT"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "\nList of incoming mail.\nNo messages!\n" + kRule + "\n\n");
}

// Where it was looked for goes to standard error, as the listing may go to a file.
TEST_F(VtmailListing, ReportsAMissingRaceFileOnStandardOutputAndWhereItWasLookedFor) {
  write("game/player1/MESS1.DAT", OutgoingMessageFile({}));
  std::filesystem::remove(dir_ / "RACE.NM");
  const test::ToolResult r = run({"game/player1/MESS1.DAT"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "\nList of outgoing mail.\nCannot open RACE.NM for reading!\n");
  const std::filesystem::path root = std::filesystem::current_path();
  EXPECT_EQ(r.err, "Looked for RACE.NM in " + root.string() + ", " + (root / "game" / "player1").string() +
                       ", " + (root / "game").string() + ".\n");
}

// The README's way: in a player's directory, with RACE.NM in the main directory above it.
TEST_F(VtmailListing, LooksForTheRaceFileHereThenBesideTheFileThenInItsParent) {
  std::filesystem::remove(dir_ / "RACE.NM");
  write("game/player3/MESS3.DAT", OutgoingMessageFile({{3, 3, ""}}));
  const auto raceFile = [this](const std::string& dir, const std::string& name) {
    RaceNames names = names_;
    names[2][0] = name;
    write(dir + "RACE.NM", RaceNamesImage(names));
  };
  const struct {
    std::vector<std::string> raceDirs;  // each with a RACE.NM naming race 3 after its place
    std::string workingDir, arg, found;
  } cases[] = {
      {{"game/"}, "game/player3", "MESS3.DAT", "game/"},
      {{"game/player3/", "game/"}, "", "game/player3/MESS3.DAT", "game/player3/"},
      {{"game/"}, "", "game/player3/MESS3.DAT", "game/"},
      {{"", "game/player3/", "game/"}, "", "game/player3/MESS3.DAT", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.workingDir + " " + c.arg + " finds " + c.found);
    for (const auto& dir : c.raceDirs) raceFile(dir, "Race in ." + dir);
    std::filesystem::current_path(dir_ / c.workingDir);
    const test::ToolResult r = run({c.arg});
    std::filesystem::current_path(dir_.path());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Message from Race in ." + c.found + "\n"), std::string::npos) << r.out;
    for (const auto& dir : c.raceDirs) std::filesystem::remove(dir_ / (dir + "RACE.NM"));
  }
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

// Output that keeps nothing: it counts the bytes and remembers the largest single write.
class CountingSink final : public std::streambuf {
 public:
  std::uint64_t total = 0;
  std::size_t largestWrite = 0;

 protected:
  int overflow(int c) override {
    if (c != traits_type::eof()) note(1);
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    note(static_cast<std::size_t>(n));
    return n;
  }

 private:
  void note(std::size_t n) {
    total += n;
    largestWrite = std::max(largestWrite, n);
  }
};

TEST_F(VtmailListing, ListsInBoundedMemoryWhereverTheEntriesPoint) {
  // 65,535 entries that all point at the file's first byte with the longest length: a file
  // of 393,212 bytes whose listing is 65,535 copies of its first 65,535 bytes, 4 GiB.
  std::vector<std::uint8_t> file(2 + 6 * 65535);
  file[0] = file[1] = 0xFF;
  for (std::size_t k = 0; k < 65535; ++k) {
    const std::uint8_t entry[6] = {1, 0, 0, 0, 0xFF, 0xFF};
    std::copy(entry, entry + 6, file.begin() + 2 + 6 * k);
  }
  write("MDATA1.DAT", file);

  CountingSink sink;
  std::ostream out(&sink);
  std::ostringstream err;
  ASSERT_EQ(RunVtmail({"MDATA1.DAT"}, out, err, false), 0);
  const std::uint64_t heading = std::string("\nList of incoming mail.\n65535 messages:\n").size() + 42;
  EXPECT_EQ(sink.total, heading + 65535ull * (65535 + 2));
  // The listing leaves the tool in pieces of its buffer, never as a whole.
  EXPECT_LE(sink.largestWrite, ListingOutput::kBufferSize);
}

TEST_F(VtmailListing, ListsTextsInAnyOrderAndPlaceAsTheDirectorySays) {
  // A file larger than the read window, its directory pointing backwards, forwards, into
  // itself, at overlapping and repeated texts and past the end; the listing must show
  // what the in-memory reader finds.
  std::mt19937 random(11);
  std::vector<std::uint8_t> file(2 + 6 * 400 + 3 * FileWindow::kSize);
  for (auto& b : file) b = static_cast<std::uint8_t>(random());
  file[0] = 400 & 0xFF;
  file[1] = 400 >> 8;
  for (std::size_t k = 0; k < 400; ++k) {
    MESSAGE_ENTRY entry{};
    const bool pastEnd = k % 97 == 0;
    entry.lOffset = static_cast<std::int32_t>(pastEnd ? file.size() - 5 : 1 + random() % file.size());
    entry.wLength = static_cast<std::uint16_t>(k % 5 == 0 ? 65535 : random() % 3000);
    std::memcpy(file.data() + 2 + 6 * k, &entry, 6);
  }
  write("MDATA2.DAT", file);

  std::string expected = "\nList of incoming mail.\n400 messages:\n" + kRule + "\n\n";
  for (const Message& m : ReadMessageFile(file)) {
    for (const char c : DecodeMessageText(m.stored)) expected += c == '\r' ? '\n' : c;
    expected += "\n\n";
  }
  const test::ToolResult r = run({"MDATA2.DAT"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out == expected);  // not printed: megabytes of bytes
}

// Every stored byte, alone, inside a block and in the short last one, in both consoles:
// the print table and its fast path give what decoding and the console conversion give.
TEST(PrintedText, PrintsEveryByteAsDecodingAndTheConsoleDo) {
  for (const bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8);
    const PrintedText table(utf8);
    for (int b = 0; b < 256; ++b) {
      const char plain = b == kLineEnd ? '\n' : static_cast<char>(b - kTextShift);
      const std::string form = ToConsole(std::string(1, plain), utf8);
      for (const std::size_t length : {std::size_t{1}, PrintedText::kBlock, PrintedText::kBlock + 5}) {
        for (const std::size_t at : {std::size_t{0}, length - 1}) {
          std::string stored(length, static_cast<char>('a' + kTextShift));
          stored[at] = static_cast<char>(b);
          std::string want(length, 'a');
          want.replace(at, 1, form);
          std::string out(PrintedText::roomFor(length), '\0');
          out.resize(static_cast<std::size_t>(table.print(stored, out.data()) - out.data()));
          ASSERT_EQ(out, want) << "byte " << b << " at " << at << " of " << length;
        }
      }
    }
  }
}

// The window reads a range the caller asked for again only as far as that range goes:
// texts in file order cost about the file's size, and no pattern costs more than the file's
// size plus the lengths asked for.
TEST(FileWindow, ReadsEveryRangeRightAndRereadsNoMoreThanItsLength) {
  class CountingReads final : public std::stringbuf {
   public:
    using std::stringbuf::stringbuf;
    std::uint64_t read = 0;

   protected:
    std::streamsize xsgetn(char* s, std::streamsize n) override {
      const std::streamsize got = std::stringbuf::xsgetn(s, n);
      read += static_cast<std::uint64_t>(got);
      return got;
    }
  };
  std::string content(5 * FileWindow::kSize + 123, '\0');
  std::mt19937 random(5);
  for (auto& c : content) c = static_cast<char>(random());

  using Ranges = std::vector<std::pair<std::uint64_t, std::size_t>>;
  Ranges inOrder, backAndForth, scattered;
  for (std::uint64_t at = 0; at < content.size(); at += 4000) inOrder.push_back({at, 4000});
  for (int k = 0; k < 300; ++k) {
    backAndForth.push_back({FileWindow::kSize - 10, 20});  // across the window's end
    backAndForth.push_back({0, 1});
  }
  for (int k = 0; k < 300; ++k) scattered.push_back({random() % content.size(), random() % 70000});
  const struct {
    const char* name;
    const Ranges& ranges;
    bool inFileOrder;
  } cases[] = {{"in order", inOrder, true}, {"back and forth", backAndForth, false},
               {"scattered", scattered, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CountingReads buffer(content);
    std::istream in(&buffer);
    FileWindow window(in, content.size());
    std::uint64_t asked = 0;
    for (const auto& [pos, length] : c.ranges) {
      const std::string_view got = window.get(pos, length);
      const std::size_t held = std::min<std::size_t>({length, FileWindow::kSize, content.size() - pos});
      ASSERT_EQ(got, std::string_view(content).substr(pos, held)) << pos << " " << length;
      asked += held;
    }
    EXPECT_LE(buffer.read, content.size() + asked);
    if (c.inFileOrder) {
      EXPECT_LE(buffer.read, content.size() + content.size() / 10);
    }
  }
}

}  // namespace
}  // namespace vt
