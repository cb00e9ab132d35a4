// Finding text through the shown texts of a message file, ignoring case.
#include "messages/message_search.h"

#include <gtest/gtest.h>

#include "messages/message_files.h"
#include "messages/packed_data.h"

namespace vt {
namespace {

TEST(FindInMessages, FindsEveryPlaceInOrderIgnoringTheCaseOfGameLetters) {
  const auto file = IncomingMessageFile({EncodeMessageText("Treaty of the MA\xA5" "ANA\r"),
                                         EncodeMessageText("no match\r"),
                                         EncodeMessageText("ma\xA4" "ana, ma\xA4" "ana\r")});
  const std::vector<SearchHit> expected = {{1, 14}, {3, 0}, {3, 8}};
  EXPECT_EQ(FindInMessages(file, "ma\xA4" "ana", {}), expected);
  EXPECT_EQ(FindInMessages(file, "MA\xA5" "ANA", {}), expected);
  EXPECT_EQ(FindInMessages(file, "treaty", {}), (std::vector<SearchHit>{{1, 0}}));
  EXPECT_TRUE(FindInMessages(file, "", {}).empty());
  EXPECT_TRUE(FindInMessages(file, "absent", {}).empty());
}

TEST(FindInMessages, SearchesWhatTheReaderShows) {
  RaceNames names{};
  names[1][2] = "Orthane";
  // The heading of an outgoing message is found; the data lines of a packed part are not.
  const auto outgoing = OutgoingMessageFile({{2, 2, EncodeMessageText("hello\r")}});
  EXPECT_EQ(FindInMessages(outgoing, "orthane", names), (std::vector<SearchHit>{{1, 5}, {1, 16}}));
  const auto packed = IncomingMessageFile(PackData(0, "A.TXT", std::vector<std::uint8_t>(60, 'x' - 0x30)));
  EXPECT_TRUE(FindInMessages(packed, "xxx", names).empty());
}

TEST(FoldGameChar, PairsOnlyLettersWithBothCases) {
  EXPECT_EQ(FoldGameChar('Q'), 'q');
  EXPECT_EQ(FoldGameChar('q'), 'q');
  EXPECT_EQ(FoldGameChar(154), 129);  // Ü
  EXPECT_EQ(FoldGameChar(128), 135);  // Ç
  EXPECT_EQ(FoldGameChar(131), 131);  // â has no capital in the codepage
  EXPECT_EQ(FoldGameChar('['), '[');
}

}  // namespace
}  // namespace vt
