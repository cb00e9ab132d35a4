// The tools' input: a file whose write in place was cut short is read as it was before.
#include "tools/tool_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/file_journal.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

TEST(OpenInput, RollsBackAWriteInPlaceThatNeverFinished) {
  test::TempDir dir;
  dir.write("SHIP.HST", "the old ships");
  {
    // A write that ends without finishing, as a killed one does: its journal stays.
    const auto write = JournalledWrite::begin(dir / "SHIP.HST", nullptr);
    ASSERT_TRUE(write);
    const std::string half = "new";
    ASSERT_TRUE(write->write(std::span(reinterpret_cast<const std::uint8_t*>(half.data()), half.size()), nullptr));
  }
  std::ifstream in;
  ASSERT_TRUE(tools::OpenInput((dir / "SHIP.HST").string(), in));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "the old ships");
  EXPECT_FALSE(std::filesystem::exists(dir / ".SHIP.HST.journal"));
}

// A stream is read as a file is: up to the limit, a longer one cut for a fixed layout and
// refused when it must be whole.
TEST(ReadStream, TakesAtMostTheLimit) {
  const struct {
    std::size_t length;
    ReadExtent extent;
    std::optional<std::size_t> taken;  // nothing: refused as too large
  } cases[] = {
      {0, ReadExtent::Whole, 0},           {5, ReadExtent::Whole, 5},
      {6, ReadExtent::Whole, std::nullopt}, {200000, ReadExtent::Whole, std::nullopt},
      {6, ReadExtent::Head, 5},            {200000, ReadExtent::Head, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'x');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
    std::istringstream in(text);
    ReadFailure failure = ReadFailure::CannotOpen;
    const auto bytes = tools::ReadStream(in, 5, c.extent, &failure);
    ASSERT_EQ(bytes.has_value(), c.taken.has_value());
    if (bytes) {
      EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text.substr(0, *c.taken));
    } else {
      EXPECT_EQ(failure, ReadFailure::TooLarge);
    }
  }
}

}  // namespace
}  // namespace vt
