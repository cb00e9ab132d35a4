// Specification files: the hull count, short files, the race hull slots and the checksum.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "gamefiles/galaxy_files.h"
#include "gamefiles/spec_files.h"
#include "galaxy_fixture.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::GalaxyFiles;
using test::SampleGalaxy;
using test::TempDir;

// Reads the galaxy files into a fresh state.
struct Loaded {
  // Held as a member so the directory stays reachable after loading: the save test writes through
  // game and then reads the file back with l.dir.
  TempDir dir;
  GameState game;
  explicit Loaded(const GalaxyFiles& files) {
    test::WriteFiles(dir, files);
    // Must come before ReadPlanets, which gets nothing but the state and so finds the files
    // through game.dir.
    game.dir = GameDir(dir.path());
    // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and cannot
    // be used in a constructor. A failed load is reported, but the test goes on with whatever was
    // read.
    EXPECT_EQ(ReadPlanets(game), 0);
  }
};

// n must not exceed bytes.size(), as nothing here checks it and the end iterator would run past
// the buffer.
Bytes prefix(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)); }

TEST(HullSpecFile, ReadsWholeRecordsUpTo120) {
  struct Case {
    const char* what;
    int records;
    std::size_t extra;  // bytes of a trailing partial record
    int read;
  };
  // A record is 60 bytes, so 59 extra bytes are the longest tail that is still no record. The last
  // two cases stand on either side of the limit: 121 records are 7260 bytes, of which the first
  // 7200 are read.
  const Case cases[] = {
      {"empty file", 0, 0, 0}, {"five", 5, 0, 5}, {"five and a partial", 5, 59, 5},
      {"120", 120, 0, 120},    {"121", 121, 0, 120},
  };
  for (const Case& c : cases) {
    GalaxyFiles files = SampleGalaxy(c.records);
    files[szHullFile].resize(files[szHullFile].size() + c.extra, 0xEE);
    Loaded l(files);
    EXPECT_EQ(l.game.iNumHull, c.read) << c.what;
    // The image is only as long as the records counted, so this also shows that the 0xEE tail was
    // dropped: five records and 59 bytes give an image of 300 bytes.
    EXPECT_EQ(HullSpecImage(l.game), prefix(files[szHullFile], static_cast<std::size_t>(c.read) * 60)) << c.what;
  }
}

TEST(HullSpecFile, SavesTheRecordsReadAndLeavesTheRestOfTheFileAsItWas) {
  GalaxyFiles files = SampleGalaxy(121);
  Loaded l(files);
  // Index 119 is the last record that is read, right before the part of the file that the save
  // must not touch.
  l.game.hHullSpec[119].wMass = 4321;
  l.game.fSave = kSaveSpecs;
  test::FakePrompter prompter;
  ASSERT_EQ(WritePlanets(prompter, l.game), 0);
  const Bytes after = l.dir.read(szHullFile);
  // Fatal, because the lines below index and iterate up to byte 7260.
  ASSERT_EQ(after.size(), 121u * 60);
  EXPECT_EQ(prefix(after, 7200), HullSpecImage(l.game));
  // The mass is stored low byte first at offset 46 of its record. 4321 is 0x10E1, so bytes 7186
  // and 7187 hold 0xE1 and 0x10.
  EXPECT_EQ(after[119 * 60 + 46] | after[119 * 60 + 47] << 8, 4321);
  // The 121st record was never loaded, so it is compared with the bytes first written to the
  // directory, not with an image of the state.
  EXPECT_TRUE(std::equal(after.begin() + 7200, after.end(), files[szHullFile].begin() + 7200));
}

TEST(SpecFiles, ShortFilesFillWhatTheyHoldAndLeaveTheRestZero) {
  GalaxyFiles files = SampleGalaxy();
  files[szTHullFile].resize(41);   // race 0 whole, the low byte of race 1's first slot
  files[szBeamFile].resize(40);    // one beam and 4 bytes of the next
  files[szTorpFile].resize(0);
  files[szEngineFile].resize(66);
  const GalaxyFiles full = SampleGalaxy();
  Loaded l(files);
  EXPECT_EQ(prefix(TrueHullImage(l.game), 41), files[szTHullFile]);
  // The cut leaves only the low byte of this two-byte slot, so the value equals byte 40 of the
  // full file and the high byte stays zero.
  EXPECT_EQ(l.game.wHullOwner[1][0], full.at(szTHullFile)[40]);
  EXPECT_EQ(l.game.wHullOwner[1][1], 0);
  EXPECT_EQ(l.game.wHullOwner[10][19], 0);
  EXPECT_EQ(prefix(BeamSpecImage(l.game), 40), files[szBeamFile]);
  EXPECT_EQ(l.game.Beam[1].wTri, 0);
  // Unlike the hull image, this one keeps its full 380 bytes when the file is empty.
  EXPECT_EQ(TorpSpecImage(l.game), Bytes(380, 0));
  EXPECT_EQ(prefix(EngineSpecImage(l.game), 66), files[szEngineFile]);
  EXPECT_EQ(fieldText(l.game.Engine[1].sName), "");
}

TEST(SpecFiles, ImagesAreTheFileBytes) {
  // The map is const, so the files are looked up with at(); operator[] could insert an entry and
  // does not compile here.
  const GalaxyFiles files = SampleGalaxy();
  Loaded l(files);
  EXPECT_EQ(TrueHullImage(l.game), files.at(szTHullFile));
  EXPECT_EQ(HullSpecImage(l.game), files.at(szHullFile));
  EXPECT_EQ(BeamSpecImage(l.game), files.at(szBeamFile));
  EXPECT_EQ(TorpSpecImage(l.game), files.at(szTorpFile));
  EXPECT_EQ(EngineSpecImage(l.game), files.at(szEngineFile));
}

// The type of the start value is the type std::accumulate sums in, so a plain byte there would
// wrap at 256.
std::int32_t byteSum(const Bytes& b) { return std::accumulate(b.begin(), b.end(), std::int32_t{0}); }

TEST(GetHullCheckSum, SumsTheBytesOfTheFourSpecificationFiles) {
  GalaxyFiles files = SampleGalaxy(120);
  for (auto& b : files[szBeamFile]) b = 0xFF;  // bytes count as unsigned
  Loaded l(files);
  const std::int32_t expected = byteSum(files[szHullFile]) + byteSum(files[szBeamFile]) +
                                byteSum(files[szTorpFile]) + byteSum(files[szEngineFile]);
  EXPECT_EQ(GetHullCheckSum(l.game), expected);
  l.game.iNumHull = 119;  // hulls beyond the count take no part
  // Record 119 starts at byte 7140 and is the last of the 120, so its 60 bytes are exactly what
  // leaves the sum when the count drops by one.
  EXPECT_EQ(GetHullCheckSum(l.game), expected - byteSum(prefix(Bytes(files[szHullFile].begin() + 119 * 60,
                                                                     files[szHullFile].end()), 60)));
}

TEST(GetHullCheckSum, ChangesByOneForOneCodePointOfAnyName) {
  Loaded l(SampleGalaxy());
  const std::int32_t before = GetHullCheckSum(l.game);
  // The positions include the first and the last character of a 20-character name, so a sum that
  // skipped an end of the field would show. The hull must lie below iNumHull to be counted.
  for (char* c : {&l.game.hHullSpec[4].sName[0], &l.game.Engine[8].sName[19], &l.game.Torp[0].sName[3],
                  &l.game.Beam[9].sName[10]}) {
    // Taken anew for each character, so each change is measured alone; the check after the loop
    // then confirms that the four add up.
    const std::int32_t was = GetHullCheckSum(l.game);
    ++*c;
    EXPECT_EQ(GetHullCheckSum(l.game), was + 1);
  }
  EXPECT_EQ(GetHullCheckSum(l.game), before + 4);
}

}  // namespace
}  // namespace vt
