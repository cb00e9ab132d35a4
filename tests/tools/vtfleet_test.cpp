// VTFLEET: usage, the one-line ship list and its failure.
#include "tools/vtfleet/vtfleet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/game_records.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace vt {
namespace {

// Builds ship files in memory, writes them to a temporary directory and checks what the lister
// prints for them. ship() fills the fields that show in the output, shipFile() turns the records
// into a file image, and the tests pass its path as the single argument. They settle which slots
// are listed, how the numbers print, and what short or oversized files give.
test::ToolResult run(const std::vector<std::string>& args) { return test::RunTool(RunVtfleet, args); }

// A race of 0 marks an empty slot, which the list skips whatever its other fields hold.
SHIPDATA ship(std::uint16_t id, std::uint16_t race, std::uint16_t damage, std::uint16_t torps) {
  SHIPDATA s = test::ShipOf(id, race);
  s.wDamage = damage;
  s.wTorps = torps;
  return s;
}

// A host ship file: the count word, the records, and trailing bytes.
std::vector<unsigned char> shipFile(const std::vector<SHIPDATA>& ships, std::size_t extra = 0) {
  // The filler is not zero because a tail of zeros would read as race 0, an empty slot, and hide a
  // partial record being listed.
  return test::RecordFile(static_cast<std::uint16_t>(ships.size()), ships, extra, 0x55);
}

TEST(Vtfleet, PrintsTheUsageWithoutAFile) {
  const std::string usage =
      "VTFLEET - Lists the ships in the specified file. Version 1.0.\n\n"
      "Part of Vortanis, the companion suite for Novarch 3.0.\n\n"
      "Syntax:   VTFLEET <Novarch SHIP.HST file>\n\n"
      "Output:   Sequence of <ID ship> <Damage%> <Fighters/Torps> for each\n"
      "          ship on a single line.\n\n"
      "Example:  VTFLEET SIMSHIP.HST >>MSIM.LOG\n";
  const test::ToolResult r = run({});
  // A call without arguments counts as a failure, though the usage goes to standard output.
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, usage);
  EXPECT_EQ(r.err, "");
}

TEST(Vtfleet, ListsTheShipsOfAFileOnOneLine) {
  // Each ship prints its id, damage and torps, each followed by a tab, and one line feed ends the
  // list, so a file without ships gives just that line feed. The words print as signed numbers:
  // 0x8000 gives -32768 and 0xFFFE gives -2.
  const struct {
    const char* name;
    std::vector<unsigned char> file;
    std::string out;
  } cases[] = {
      {"one ship", shipFile({ship(12, 3, 5, 20)}), "ID12\t5%\t20\t\n"},
      {"empty slots skipped",
       shipFile({ship(1, 0, 9, 9), ship(2, 11, 0, 0), ship(3, 0, 1, 1), ship(500, 1, 150, 65)}),
       "ID2\t0%\t0\tID500\t150%\t65\t\n"},
      {"all slots empty", shipFile(std::vector<SHIPDATA>(500)), "\n"},
      {"signed values", shipFile({ship(0xFFFF, 2, 0x8000, 0xFFFE)}), "ID-1\t-32768%\t-2\t\n"},
      {"a partial record after the last",  // its bytes would read as race 0x5555
       shipFile({ship(4, 4, 4, 4), ship(5, 5, 5, 5)}, 106), "ID4\t4%\t4\tID5\t5%\t5\t\n"},
      {"count word only", std::vector<unsigned char>{0, 0}, "\n"},
      {"no count word", std::vector<unsigned char>{}, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    dir.write("SHIP.HST", c.file);
    const test::ToolResult r = run({(dir / "SHIP.HST").string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST(Vtfleet, ListsAtMost500Records) {
  test::TempDir dir;
  std::vector<SHIPDATA> ships(501, ship(1, 1, 0, 0));
  // Only the record past the limit has the id 501, so finding that id would mean one record too
  // many was read.
  ships[500] = ship(501, 1, 0, 0);
  dir.write("MANY.HST", shipFile(ships));
  const std::string out = run({(dir / "MANY.HST").string()}).out;
  EXPECT_EQ(std::count(out.begin(), out.end(), 'I'), 500);
  EXPECT_EQ(out.find("ID501"), std::string::npos);
}

TEST(Vtfleet, FindsTheFileInAnyCaseAndReportsAMissingOneUpperCased) {
  test::TempDir dir;
  dir.write("SHIP.HST", shipFile({ship(9, 9, 9, 9)}));
  EXPECT_EQ(run({(dir / "ship.hst").string()}).out, "ID9\t9%\t9\t\n");

  // The directories do not exist either; the message shows the whole path as typed, in upper case.
  const test::ToolResult r = run({"no/such/simship.hst"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Cannot open NO/SUCH/SIMSHIP.HST for reading.\n");
}

}  // namespace
}  // namespace vt
