// The tools' input: a file whose write in place was cut short is read as it was before.
#include "tools/tool_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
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

}  // namespace
}  // namespace vt
