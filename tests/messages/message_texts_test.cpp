// Message texts as the windows show and store them, and the names of packed files.
#include "messages/message_texts.h"

#include <gtest/gtest.h>

#include "messages/packed_data.h"

namespace vt {
namespace {

// Race number r + 1 gets its name at index r, so race 2 reads "Adj2". Only the third name of each
// race is filled, the one the heading uses.
RaceNames names() {
  RaceNames n{};
  for (int r = 0; r < kNumRaces; ++r) n[static_cast<std::size_t>(r)][2] = "Adj" + std::to_string(r + 1);
  return n;
}

// The sixteenth line is dropped and the 55-character line is cut to 40. Each line kept gets a
// stored line end, 0x1A, and a message without lines still gets one.
TEST(ComposeStoredText, KeepsFifteenLinesOfFortyCharacters) {
  std::vector<std::string> lines(16, "short");
  lines[0] = std::string(55, 'x');
  std::string expected = EncodeMessageText(std::string(40, 'x')) + '\x1A';
  for (int i = 1; i < 15; ++i) expected += EncodeMessageText("short") + '\x1A';
  EXPECT_EQ(ComposeStoredText(lines, false), expected);
  EXPECT_EQ(ComposeStoredText({}, false), "\x1A");
  EXPECT_EQ(ComposeStoredText({"AB"}, false), "\x4E\x4F\x1A");
}

// The universal line takes the place of one of the fifteen lines, so the last line given is
// dropped: 29 + 14 * 41 = 603 bytes. Fifteen full lines without it would make 15 * 41 = 615.
TEST(ComposeStoredText, AUniversalMessageStaysWithin615Bytes) {
  const std::vector<std::string> full(15, std::string(40, 'y'));
  const std::string stored = ComposeStoredText(full, true);
  EXPECT_EQ(stored.substr(0, 29), EncodeMessageText(szUniversalLine) + '\x1A');
  EXPECT_EQ(stored.size(), 29u + 14u * 41u);
  EXPECT_LE(stored.size(), kMaxMessageBytes);
}

// ComposerText has to leave out exactly the final line end. Were it shown, splitting would yield
// an extra empty line, and the text would grow each time it was stored again.
TEST(ComposerText, ShowingAndStoringAgainGivesTheSameBytes) {
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{"one", "", "three"}, {""}, {"ma\xA4" "ana"}, {"", ""}}) {
    const std::string stored = ComposeStoredText(lines, false);
    const std::string shown = ComposerText(stored);
    std::vector<std::string> back;
    std::size_t at = 0;
    for (std::size_t nl; (nl = shown.find('\n', at)) != std::string::npos; at = nl + 1) back.push_back(shown.substr(at, nl - at));
    // The rest after the last newline counts as a line even when empty: {"", ""} is shown as a
    // single newline and must split back into two lines.
    back.push_back(shown.substr(at));
    EXPECT_EQ(ComposeStoredText(back, false), stored) << shown;
  }
}

// Character 164 both opens a packed header and is an ordinary letter. Only a complete header after
// it makes a message packed, so "\xA4" "ana" remains text. For a packed part the data lines are
// left out.
TEST(ComposerText, APackedMessageShowsItsHeaderLineAndTheLetter164IsText) {
  const std::string part = PackData(0, "F.TXT", std::vector<std::uint8_t>(20, 7))[0];
  EXPECT_TRUE(IsPackedMessage(part));
  EXPECT_EQ(ComposerText(part), "\xA4" "0 1/1. 20 bytes. F.TXT");
  const std::string manana = ComposeStoredText({"\xA4" "ana"}, false);
  EXPECT_FALSE(IsPackedMessage(manana));
  EXPECT_EQ(ComposerText(manana), "\xA4" "ana");
}

TEST(ReaderText, OutgoingMessagesGetTheirHeadingAndPackedOnesStopAfterTheHeader) {
  MESSAGE_ENTRY e{};
  e.iFrom = 2;
  e.iTo = 11;
  const std::string plain = EncodeMessageText("Hi\rthere\r");
  EXPECT_EQ(ReaderText(e, plain, false, names()), "Hi\nthere\n");
  // The heading is padded with blanks to 38 characters: 18 of text and 20 blanks.
  const std::string heading = "From Adj2 to Adj11" + std::string(20, ' ') + "\n";
  EXPECT_EQ(ReaderText(e, plain, true, names()), heading + "Hi\nthere\n");
  // Recipient 40 has no name in the table, so the heading falls back to the number.
  e.iTo = 40;
  EXPECT_EQ(ReaderText(e, plain, true, names()).substr(0, 25), "From Adj2 to player 40   ");

  // The packed header need not come first: the text before it is shown too, and the output stops
  // after the header line.
  const std::string hostHeading = EncodeMessageText("<<< Sub Space Message >>>\r");
  const std::string part = PackData(0, "T.TXT", std::vector<std::uint8_t>(30, 1))[0];
  EXPECT_EQ(ReaderText(e, hostHeading + part, false, names()),
            "<<< Sub Space Message >>>\n\xA4" "0 1/1. 30 bytes. T.TXT\n");
  const std::string letter = EncodeMessageText("ma\xA4" "ana\rsecond\r");
  EXPECT_EQ(ReaderText(e, letter, false, names()), "ma\xA4" "ana\nsecond\n");
}

// Slashes, backslashes and colons all end a directory part, and control characters are removed.
// The check for "." and ".." has to come after that removal, because "\x01.\x02." turns into ".."
// only then. An empty result means there is no name to propose.
TEST(ExtractFileName, ProposesOnlyASafeLastComponent) {
  const struct {
    std::string header;
    std::string proposed;
  } cases[] = {
      {"TREATY.TXT", "TREATY.TXT"},
      {"../../x", "x"},
      {"C:\\AUTOEXEC.BAT", "AUTOEXEC.BAT"},
      {"C:AUTOEXEC.BAT", "AUTOEXEC.BAT"},
      {"a\x01" "b\x1F" "c\x7F" ".txt", "abc.txt"},
      {"..", ""},
      {"dir/.", ""},
      {"\x01.\x02.", ""},
      {std::string(300, 'n'), std::string(300, 'n')},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractFileName(c.header), c.proposed) << c.header;
}

// Blanks become underscores because a packed header's name ends at the first blank. A character
// the game's codepage lacks becomes one underscore, however many UTF-8 bytes it had, and the name
// is cut to 79 characters.
TEST(MailFileName, TakesTheLastComponentWithoutBlanksOrForeignCharacters) {
  const struct {
    std::string utf8;
    std::string packed;
  } cases[] = {
      {"/home/me/TREATY.TXT", "TREATY.TXT"},
      {"/tmp/my file.txt", "my_file.txt"},
      {"/tmp/ma\xC3\xB1" "ana.txt", "ma\xA4" "ana.txt"},
      {"/tmp/\xE2\x82\xAC" "uro?.txt", "_uro?.txt"},
      {"/tmp/" + std::string(100, 'q'), std::string(79, 'q')},
  };
  for (const auto& c : cases) EXPECT_EQ(MailFileName(c.utf8), c.packed) << c.utf8;
}

}  // namespace
}  // namespace vt
