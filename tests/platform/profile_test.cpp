// INI files with the classic profile semantics.
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include "platform/file_steps.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Reads and writes small INI files through Profile and compares the values, or the whole text of
// the file, with what is expected. This sample gathers the edge cases of reading: a repeated
// section, keys that differ only in inner blanks, an empty value, a commented key and a line
// without an equals sign. The write tests check that writeString replaces one value or adds what
// is missing and leaves the other bytes alone, and that a refused write returns false. The file
// need not exist when a Profile is made: reads give the default, and a write creates it.
constexpr const char* kIni =
    "; settings of the suite\n"
    "[Program settings]\n"
    "  Zoom factor = 12abc  \n"
    "X Offset=-1\n"
    "Y Offset=abc\n"
    "Player=+5\n"
    "Empty=\n"
    ";Commented=3\n"
    "no equals sign here\n"
    "[  Message scanner  ]\n"
    "Scan   1=mine field\n"
    "Scan 1 = other\n"
    "[program SETTINGS]\n"
    "Zoom factor=99\n"
    "Late key=7\n";

TEST(Profile, AMissingFileReadsAsTheDefaults) {
  TempDir tmp;
  const Profile ini(tmp / "VORTANIS.INI");
  EXPECT_EQ(ini.getString("Player directories", "Zodi", "dflt"), "dflt");
  EXPECT_EQ(ini.getInt("Program settings", "Zoom factor", -1), -1);
  // Reading must not create the file as a side effect.
  EXPECT_FALSE(fs::exists(tmp / "VORTANIS.INI"));
}

TEST(Profile, FindsSectionsAndKeysInAnyCaseWithBlanksTrimmed) {
  TempDir tmp;
  tmp.write("VORTANIS.INI", kIni);
  const Profile ini(tmp / "VORTANIS.INI");
  const struct {
    const char *section, *key, *value;
  } cases[] = {
      {"Program settings", "Zoom factor", "12abc"},   // first occurrence wins
      {" PROGRAM SETTINGS ", " zoom FACTOR ", "12abc"},
      {"Program settings", "Empty", ""},               // present but empty: not the default
      {"Message scanner", "Scan   1", "mine field"},   // inner blanks are part of the key
      {"Message scanner", "Scan 1", "other"},
      {"Program settings", "Late key", "7"},          // a repeated section is searched too
      {"Program settings", "Commented", "(default)"},
      {"Program settings", "no equals sign here", "(default)"},
      {"Message scanner", "Player", "(default)"},     // keys belong to their own section
      {"Other", "Player", "(default)"},
  };
  for (const auto& c : cases) {
    // No entry of the sample has the value "(default)", so an absent key can be told from one that
    // is present but empty.
    EXPECT_EQ(ini.getString(c.section, c.key, "(default)"), c.value) << c.section << "/" << c.key;
  }
}

TEST(Profile, GetIntReadsALeadingSignedDecimalNumber) {
  TempDir tmp;
  tmp.write("a.ini",
            "[s]\nplain=42\ntrailing=12abc\nneg=-1\nplus=+5\nword=abc\nsign=-\nempty=\n"
            "big=99999999999\nsmall=-99999999999\ninner=1 2\nflags=27648\n");
  const Profile ini(tmp / "a.ini");
  // A value without digits after its optional sign counts as missing and gives the default, not 0.
  // Reading stops at the first character that is no digit, so "1 2" gives 1, and numbers beyond
  // the int range end at its limits.
  const struct {
    const char* key;
    int value;
  } cases[] = {{"plain", 42},          {"trailing", 12},         {"neg", -1},   {"plus", 5},
               {"word", 777},          {"sign", 777},            {"empty", 777}, {"missing", 777},
               {"big", INT_MAX},       {"small", INT_MIN},       {"inner", 1},  {"flags", 27648}};
  for (const auto& c : cases) EXPECT_EQ(ini.getInt("s", c.key, 777), c.value) << c.key;
}

TEST(Profile, WritingKeepsEveryOtherLineByteForByte) {
  // Each case holds the whole file before and after. Replacing touches the value alone: in "x = 1
  // " the blanks on both sides stay and only the 1 becomes 22. A new key goes right after the last
  // key of its section, ahead of blank lines and comments that follow, and takes the line end the
  // file already uses.
  const struct {
    const char* name;
    std::string before;
    const char *section, *key, *value;
    std::string after;
  } cases[] = {
      {"value replaced in place", kIni, "program settings", "ZOOM FACTOR", "9",
       std::string(kIni).replace(std::string(kIni).find("12abc"), 5, "9")},
      {"key appended after the section's last key",
       "[A]\nx=1\n\n; note\n[B]\ny=2\n", "a", "New key", "v",
       "[A]\nx=1\nNew key=v\n\n; note\n[B]\ny=2\n"},
      {"key appended to a section without keys", "[A]\n; only a comment\n[B]\n", "B", "k", "1",
       "[A]\n; only a comment\n[B]\nk=1\n"},
      {"new section at the end", "; top\n[A]\nx=1\n", "Message scanner", "Scan   2", "meteor",
       "; top\n[A]\nx=1\n[Message scanner]\nScan   2=meteor\n"},
      {"last line without a line end", "[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
      {"CRLF line ends kept and used", "[A]\r\nx=1\r\n\r\n[B]\r\n", "A", "y", "2",
       "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\n"},
      {"CRLF value replaced", "[A]\r\nx = 1 \r\n", "A", "x", "22", "[A]\r\nx = 22 \r\n"},
      {"empty value replaced", "[A]\nx=\n", "A", "x", "C:\\GAME\\", "[A]\nx=C:\\GAME\\\n"},
      {"last line ending in a lone carriage return", "[A]\nx=host/\r", "A", "y", "7",
       "[A]\nx=host/\r\ny=7\n"},
  };
  for (const auto& c : cases) {
    // A fresh directory for each case, so no file is carried over to the next.
    TempDir tmp;
    tmp.write("t.ini", c.before);
    Profile ini(tmp / "t.ini");
    ASSERT_TRUE(ini.writeString(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(tmp.text("t.ini"), c.after) << c.name;
    // Read through the same object that wrote, which must therefore show its own change.
    EXPECT_EQ(ini.getString(c.section, c.key, "(default)"), c.value) << c.name;
  }
  // The line a new key follows keeps its value.
  TempDir tmp;
  // The last line ends in a carriage return alone. Appending a key adds the line feed after it,
  // and the pair then reads as a line end, so the value comes back as "host/" without the carriage
  // return.
  tmp.write("t.ini", "[Player directories]\nZodi=host/\r");
  Profile ini(tmp / "t.ini");
  ASSERT_TRUE(ini.writeString("Player directories", "Player 1", "7"));
  EXPECT_EQ(ini.getString("Player directories", "Zodi", ""), "host/");
}

TEST(Profile, WritingCreatesAMissingFileWithLineFeeds) {
  TempDir tmp;
  Profile ini(tmp / "NEW.INI");
  ASSERT_TRUE(ini.writeString("Player directories", "Player 3", "games\\p3\\"));
  ASSERT_TRUE(ini.writeString("Program settings", "Zoom factor", "9"));
  // Goes back to the first section, so the key lands after Player 3 and not at the end of the
  // file. An empty value is written as "Zodi=", it does not remove the key.
  ASSERT_TRUE(ini.writeString("Player directories", "Zodi", ""));
  EXPECT_EQ(tmp.text("NEW.INI"),
            "[Player directories]\nPlayer 3=games\\p3\\\nZodi=\n"
            "[Program settings]\nZoom factor=9\n");
}

TEST(Profile, RefusesWritesThatWouldBreakTheFile) {
  TempDir tmp;
  tmp.write("t.ini", "[A]\nx=1\n");
  Profile ini(tmp / "t.ini");
  EXPECT_FALSE(ini.writeString("A", "x", "1\n[B]\ny=2"));  // would plant further lines
  // A line end in the section name would split the header line, just as one in a value splits the
  // entry.
  EXPECT_FALSE(ini.writeString("A\r\n", "x", "1"));
  // The line "a=b=1" could not be told from a key a with the value "b=1".
  EXPECT_FALSE(ini.writeString("A", "a=b", "1"));
  // Blanks around a key are trimmed, so nothing would be left of this one.
  EXPECT_FALSE(ini.writeString("A", "  ", "1"));
  EXPECT_EQ(tmp.text("t.ini"), "[A]\nx=1\n");
  // Missing parent directories are not made, so the write fails.
  Profile nowhere(tmp / "no" / "such" / "dir.ini");
  EXPECT_FALSE(nowhere.writeString("A", "x", "1"));
}

TEST(Profile, ADirectoryOfTheNameReadsAsDefaultsAndIsNotWritten) {
  TempDir tmp;
  fs::create_directories(tmp / "VORTANIS.INI");
  Profile ini(tmp / "VORTANIS.INI");
  EXPECT_EQ(ini.getInt("Program settings", "Player", -1), -1);
  // The write must fail without putting a file in place of the directory.
  EXPECT_FALSE(ini.writeString("Program settings", "Player", "3"));
  EXPECT_TRUE(fs::is_directory(tmp / "VORTANIS.INI"));
}

}  // namespace
}  // namespace vt
