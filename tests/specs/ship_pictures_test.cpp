// RESOURCE.PLN pictures: reading, the bitmap form, and pasting 1-, 4- and 8-bit bitmaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "platform/file_steps.h"
#include "spec_fixture.h"
#include "specs/clip_bitmap.h"
#include "specs/picture_transfer.h"
#include "specs/ship_pictures.h"
#include "support/fake_clipboard.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

using test::DibSpec;
using test::MakeDib;

// A picture file of two records: a header, then bytes that differ everywhere, so that what
// a paste must keep is visible.
struct PictureFile {
  // tmp has to stay declared ahead of dir: members are initialised in declaration order, and dir
  // takes its path from tmp.
  test::TempDir tmp;
  GameDir dir{tmp.path()};
  std::vector<unsigned char> original;

  PictureFile() {
    // PictureOffset(2) is where a third record would begin, so the file ends exactly there:
    // records 0 and 1 are whole and record 2 has no bytes.
    original.resize(PictureOffset(2));
    // Steps of 7 modulo 256 give 3, 10, 17 and so on, and repeat only after 256 bytes, so a write
    // shifted by a few bytes shows up in a comparison with original.
    for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<unsigned char>(i * 7 + 3);
    // The palettes hold intensities of at most 63 so that they read as colours.
    for (int k = 0; k < 2; ++k)
      for (std::size_t i = 0; i < 96; ++i) original[PictureOffset(k) + kPaletteOffset + i] = static_cast<unsigned char>((i * 5 + k) % 64);
    // original stays in memory as the reference; the tests compare the file with it after a paste.
    tmp.write(szBitmapFile, original);
  }
  std::vector<unsigned char> bytes() const { return tmp.read(szBitmapFile); }
  // The bytes a paste of record k may not touch are as they were.
  void expectKeptAround(int k, std::size_t written) const {
    // An ASSERT in a void helper leaves only the helper, so the calling test goes on after a
    // failure here. The size has to be compared first, because the std::equal calls walk original
    // by the length of now.
    const std::vector<unsigned char> now = bytes();
    ASSERT_EQ(now.size(), original.size());
    // written counts from the start of record k. The bytes before from and those from to onwards
    // must be unchanged; what lies between is not looked at, so a caller passes the smallest
    // length its paste may write.
    const std::size_t from = PictureOffset(k), to = from + written;
    EXPECT_TRUE(std::equal(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(from), original.begin()));
    EXPECT_TRUE(std::equal(now.begin() + static_cast<std::ptrdiff_t>(to), now.end(),
                           original.begin() + static_cast<std::ptrdiff_t>(to)));
  }
};

// Sixteen distinct colours packed as 0xRRGGBB. Entry 0 is red 3, green 255, blue 1 and entry 15 is
// red 243, green 30, blue 136; no component exceeds 255, so none spills into its neighbour.
std::vector<std::uint32_t> Colors16() {
  std::vector<std::uint32_t> c;
  for (std::uint32_t i = 0; i < 16; ++i) c.push_back((i * 16 + 3) << 16 | (255 - i * 15) << 8 | (i * 9 + 1));
  return c;
}

// Test colours are written as 0xRRGGBB, while the pictures hold Color values. The conversion goes
// through RGB so that no test relies on how Color orders its bytes.
Color AsColor(std::uint32_t rgb) { return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
// What a colour becomes after a trip through the file: a record keeps each component divided by 4,
// at most 63, and reading multiplies it by 4 again. So 243 is stored as 60 and comes back as 240,
// and 255 comes back as 252.
Color Quartered(Color c) { return RGB(RedOf(c) / 4 * 4, GreenOf(c) / 4 * 4, BlueOf(c) / 4 * 4); }

TEST(ShipPictures, AFourBitBitmapPastedAndCopiedBackKeepsItsPixelsAndColoursToAMultipleOf4) {
  PictureFile file;
  // 3 and 16 share no factor, so 16 neighbouring columns run through all 16 indices. Pixels side
  // by side differ too, so swapped halves of a byte would be noticed.
  const auto pixel = [](int x, int y) { return (x * 3 + y * 5) % 16; };
  const std::vector<std::uint32_t> colors = Colors16();
  test::FakePrompter prompter;
  ASSERT_TRUE(PutDIB(prompter, file.dir, 1, MakeDib({.colors = colors, .pixel = pixel})));
  EXPECT_TRUE(prompter.shown.empty());
  // A 4-bit paste brings its own colours, so its reach includes the palette. Record 0, ahead of
  // the pasted one, must stay byte for byte the same.
  file.expectKeptAround(1, kPixelsAndPalette);

  test::FakeClipboard clipboard;
  ASSERT_TRUE(CopyPicture(clipboard, file.dir, 1));
  // heldDib is empty until something is copied, and the next line dereferences it, so this must
  // stop the test.
  ASSERT_TRUE(clipboard.heldDib);
  const std::optional<ClipBitmap> back = ReadClipBitmap(*clipboard.heldDib);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bits, 4u);
  // ReadClipBitmap gives one index per pixel in row order from the top, so pixel (x, y) is at y *
  // width + x. ASSERT ends the test at the first wrong pixel instead of reporting thousands.
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x)
      ASSERT_EQ(back->indices[static_cast<std::size_t>(y * kPictureWidth + x)], pixel(x, y)) << x << "," << y;
  ASSERT_EQ(back->colors.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(back->colors[i], Quartered(AsColor(colors[i]))) << i;
}

// A ShipPicture built without a file already has the standard colours, which the check of colour 7
// relies on. Two marked pixels in opposite rows are enough to tell the row order and the order of
// the two pixels in a byte.
TEST(ShipPictures, TheDibOfAPictureHasTheClassicLayout) {
  ShipPicture p;
  p.pixels[0] = 0xA;                                              // top left
  p.pixels[static_cast<std::size_t>(93 * kPictureWidth + 1)] = 0x5;  // bottom row, second pixel
  const Bytes dib = PictureDib(p);
  // Header 40 bytes, 16 colours of 4 bytes, then 94 rows. A row of 106 pixels at 4 bits needs 53
  // bytes and is padded to a multiple of 4, which makes 56; the total is 40 + 64 + 5264 = 5368.
  ASSERT_EQ(dib.size(), 40u + 64 + 94 * 56);
  const auto le32 = [&](std::size_t at) { return dib[at] | dib[at + 1] << 8 | dib[at + 2] << 16 | dib[at + 3] << 24; };
  EXPECT_EQ(le32(0), 40);
  EXPECT_EQ(le32(4), 106);
  EXPECT_EQ(le32(8), 94);
  // Offset 14 is the low byte of the bit count, and the 32-bit field at 16 is the compression,
  // where 0 means plain rows.
  EXPECT_EQ(dib[14], 4);
  EXPECT_EQ(le32(16), 0);
  EXPECT_EQ(le32(40 + 4 * 7), 0xC0C0C0);  // standard colour 7 as blue, green, red, 0
  EXPECT_EQ(dib[104], 0x05);               // the first row stored is the bottom one
  EXPECT_EQ(dib[104 + 93 * 56], 0xA0);     // the top row last, left pixel high
}

// One size is larger than the picture both ways and one smaller. From 200 by 200 the lowest 94
// rows and the first 106 columns are taken; 50 by 40 fills rows 0 to 39 and columns 0 to 49.
TEST(ShipPictures, ABitmapOfAnotherSizeFillsTheTopLeftFromItsLowestRows) {
  const struct {
    int width, height;
  } sizes[] = {{200, 200}, {50, 40}};
  for (const auto& s : sizes) {
    PictureFile file;
    test::FakePrompter prompter;
    // Every pixel's index tells its row from the bottom and its column.
    const auto pixel = [&](int x, int y) { return ((s.height - 1 - y) + x) % 15 + 1; };
    ASSERT_TRUE(PutDIB(prompter, file.dir, 0,
                       MakeDib({.width = s.width, .height = s.height, .colors = Colors16(), .pixel = pixel})));
    const std::optional<ShipPicture> p = ReadShipPicture(file.dir, 0);
    ASSERT_TRUE(p);
    const int rows = std::min(s.height, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y)
      for (int x = 0; x < kPictureWidth; ++x) {
        // The test pixels run from 1 to 15, so a 0 can only come from outside the bitmap. The
        // record held other bytes before, so the paste has to clear that area and not just skip
        // it.
        const bool inside = x < s.width && y < rows;
        // With 40 rows, y = 39 gives 0, the bitmap's bottom row, where column 0 holds index 1.
        // With 200 rows, y = 93 is that bottom row, so it is the upper part of a tall bitmap that
        // gets lost.
        const int fromBottom = rows - 1 - y;  // file row rows - 1 holds the bitmap's bottom row
        ASSERT_EQ(p->at(x, y), inside ? (fromBottom + x) % 15 + 1 : 0) << s.width << ": " << x << "," << y;
      }
  }
}

// The bitmap's own two colours, red and green, play no part: index 0 becomes colour 0, index 1
// becomes colour 15, and both are drawn with the palette the record already had.
TEST(ShipPictures, AOneBitBitmapKeepsTheRecordsPaletteAndSetsColour15) {
  PictureFile file;
  const std::optional<ShipPicture> before = ReadShipPicture(file.dir, 0);
  ASSERT_TRUE(before);
  test::FakePrompter prompter;
  const auto pixel = [](int x, int y) { return (x + y) % 2; };
  ASSERT_TRUE(PutDIB(prompter, file.dir, 0, MakeDib({.bits = 1, .colors = {0xFF0000, 0x00FF00}, .pixel = pixel})));
  // The bound is shorter than for a 4-bit paste, so writing a palette here would fail the
  // comparison.
  file.expectKeptAround(0, kPixelsAndGap);
  const std::optional<ShipPicture> p = ReadShipPicture(file.dir, 0);
  EXPECT_EQ(p->colors, before->colors);
  EXPECT_EQ(p->at(0, 0), 0);
  EXPECT_EQ(p->at(1, 0), 15);
}

TEST(ShipPictures, AnEightBitBitmapTakesTheNearestStandardColours) {
  // Grey 160 is 32 below the 192 of colour 7 and just as far above 128, so a change to the
  // distance or to the handling of ties may show here first.
  EXPECT_EQ(NearestStandardColor(RGB(160, 160, 160)), 7);
  EXPECT_EQ(NearestStandardColor(RGB(250, 10, 10)), 12);
  EXPECT_EQ(NearestStandardColor(RGB(0, 0, 0)), 0);

  PictureFile file;
  test::FakePrompter prompter;
  // The other 254 entries are black, so a pixel that is looked up under a wrong index comes out as
  // colour 0 and not by luck as 7 or 10.
  std::vector<std::uint32_t> colors(256, 0);
  colors[200] = 0xA0A0A0;
  colors[201] = 0x00FE01;
  const auto pixel = [](int x, int) { return x < 50 ? 200 : 201; };
  ASSERT_TRUE(PutDIB(prompter, file.dir, 0, MakeDib({.bits = 8, .colors = colors, .pixel = pixel})));
  const std::optional<ShipPicture> p = ReadShipPicture(file.dir, 0);
  EXPECT_EQ(p->at(0, 0), 7);
  EXPECT_EQ(p->at(60, 93), 10);
  // The indices now refer to standard colours, so the record's old palette has to be replaced as
  // well. 192 is a multiple of 4 and survives exactly; 255 is stored as 63 and reads back as 252.
  EXPECT_EQ(p->colors[7], RGB(192, 192, 192));
  EXPECT_EQ(p->colors[15], RGB(252, 252, 252));  // the standard colours, each component / 4
}

TEST(ShipPictures, TrueColourAndRunLengthBitmapsOfOtherProgramsArePasted) {
  // Stripes of four colours; each stripe's nearest standard colour, and the stripe of a
  // pixel by its column and its row from the bottom.
  const std::uint32_t stripes[] = {0xA0A0A0, 0x10F020, 0x800000, 0x0000FF};
  // Runs parallel to stripes: entry i is the colour number expected for stripes[i].
  const std::uint8_t nearest[] = {7, 10, 4, 9};
  // Stripes are 7 columns wide and move on by one colour with each row. Columns 0 to 6 of the
  // bottom row are stripe 0, those of the row above stripe 1, so a wrong row or column is seen at
  // once.
  const auto stripe = [](int x, int fromBottom) { return static_cast<unsigned>(x / 7 + fromBottom) % 4; };
  // The stripe colours sit at indices 10 to 13 of an otherwise black table, which is why the 8-bit
  // case uses 10 + stripe as its pixel value.
  std::vector<std::uint32_t> table(256, 0);
  std::copy(std::begin(stripes), std::end(stripes), table.begin() + 10);
  // Past column 100 of the bitmap with transparency: transparent white, then half white.
  const auto seeThrough = [](int x) { return x < 100 ? 0xFF000000u : x < 103 ? 0x00FFFFFFu : 0x80FFFFFFu; };
  const struct {
    const char* name;
    int width, height;
    unsigned bits;
    // The values are those of the bitmap header: 0 for plain rows, 1 for 8-bit and 2 for 4-bit run
    // lengths.
    std::uint32_t compression;
    // The expected colours fit blending over black: white with alpha 0 vanishes into colour 0, and
    // white with alpha 0x80 becomes a grey of about 128, whose nearest standard colour is 8.
    bool alpha;
    std::function<std::uint32_t(int x, int fromBottom)> value;  // the bitmap's pixel
    std::function<int(int x, int fromBottom)> expected;         // the picture's colour
  } cases[] = {
      {"24 bits, larger", 120, 100, 24, 0, false, [&](int x, int b) { return stripes[stripe(x, b)]; },
       [&](int x, int b) { return nearest[stripe(x, b)]; }},
      {"32 bits", 106, 94, 32, 0, false, [&](int x, int b) { return 0xFF000000u | stripes[stripe(x, b)]; },
       [&](int x, int b) { return nearest[stripe(x, b)]; }},
      {"32 bits with transparency", 106, 94, 32, 0, true,
       [&](int x, int b) { return x < 100 ? seeThrough(x) | stripes[stripe(x, b)] : seeThrough(x); },
       [&](int x, int b) { return x < 100 ? nearest[stripe(x, b)] : x < 103 ? 0 : 8; }},
      {"8-bit run lengths, wider", 300, 20, 8, 1, false, [&](int x, int b) { return 10 + stripe(x, b); },
       [&](int x, int b) { return nearest[stripe(x, b)]; }},
      {"4-bit run lengths, smaller", 50, 40, 4, 2, false, [&](int x, int b) { return 1 + stripe(x, b); },
       [&](int x, int b) { return 1 + static_cast<int>(stripe(x, b)); }},
  };
  for (const auto& c : cases) {
    PictureFile file;
    test::FakePrompter prompter;
    // Bitmaps of 24 and 32 bits hold the colours in the pixels themselves and get no table.
    const std::vector<std::uint32_t> colors = c.bits == 8 ? table : c.bits == 4 ? Colors16() : std::vector<std::uint32_t>{};
    // MakeDib asks for rows counted from the top, the cases count from the bottom. For a height of
    // 100, y = 99 becomes row 0.
    const auto pixel = [&](int x, int y) { return c.value(x, c.height - 1 - y); };
    ASSERT_TRUE(PutDIB(prompter, file.dir, 0,
                       MakeDib({.width = c.width, .height = c.height, .bits = c.bits, .colors = colors,
                                .pixel = pixel, .compression = c.compression, .alpha = c.alpha})))
        << c.name << ": " << (prompter.texts().empty() ? "" : prompter.texts()[0]);
    const std::optional<ShipPicture> p = ReadShipPicture(file.dir, 0);
    ASSERT_TRUE(p) << c.name;
    const int rows = std::min(c.height, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y)
      for (int x = 0; x < kPictureWidth; ++x)
        ASSERT_EQ(p->at(x, y), x < c.width && y < rows ? c.expected(x, rows - 1 - y) : 0) << c.name << ": " << x << "," << y;
    // Only the 4-bit case keeps its own colours: entry 1 is (19, 240, 10) and reads back as (16,
    // 240, 8). The deeper bitmaps are mapped to the standard colours and store those.
    EXPECT_EQ(p->colors[1], c.bits == 4 ? Quartered(AsColor(Colors16()[1])) : Quartered(kStandardColors[1])) << c.name;
  }
}

// A stored colour of three zeros is read as the standard colour of its index. Dividing by 4 makes
// very dark colours zero too: 0x030203 has components 3, 2 and 3, which all become 0, so it cannot
// be told from black afterwards.
TEST(ShipPictures, ABlackOrVeryDarkColourReadsBackAsTheStandardColourOfItsIndex) {
  PictureFile file;
  test::FakePrompter prompter;
  std::vector<std::uint32_t> colors = Colors16();
  colors[0] = 0;
  colors[5] = 0;
  colors[6] = 0x030203;
  ASSERT_TRUE(PutDIB(prompter, file.dir, 0, MakeDib({.colors = colors})));
  const std::optional<ShipPicture> p = ReadShipPicture(file.dir, 0);
  EXPECT_EQ(p->colors[0], RGB(0, 0, 0));
  EXPECT_EQ(p->colors[5], kStandardColors[5]);
  EXPECT_EQ(p->colors[6], kStandardColors[6]);
}

TEST(ShipPictures, APaletteIntensityAbove63CountsAs63) {
  PictureFile file;
  std::vector<unsigned char> bytes = file.original;
  // The 96 palette bytes hold 16 colours of 6 bytes, so colour 3 starts at 18 and its red is byte
  // 22. Unclamped, 200 times 4 would be 800, too much for a component; clamped, it is 63 times 4,
  // or 252.
  bytes[PictureOffset(0) + kPaletteOffset + 6 * 3 + 4] = 200;  // red of colour 3
  file.tmp.write(szBitmapFile, bytes);
  EXPECT_EQ(RedOf(ReadShipPicture(file.dir, 0)->colors[3]), 252);
}

// Compression 4 is JPEG, and run lengths of type 2 belong to 4-bit pixels only. When both the bit
// count and the compression are wrong, one message carries both reasons, bit count first.
TEST(ShipPictures, BitmapsOfTheWrongKindAreRefusedWithTheirReasonsInOrder) {
  const struct {
    const char* name;
    DibSpec spec;
    std::string message;
  } cases[] = {
      {"2 bits", {.bits = 2, .colors = std::vector<std::uint32_t>(4)}, std::string(kBadBitCount)},
      {"JPEG", {.bits = 24, .compression = 4}, std::string(kCompressed)},
      {"4-bit run lengths of 8 bits", {.bits = 8, .colors = std::vector<std::uint32_t>(256), .compression = 2},
       std::string(kCompressed)},
      {"both", {.bits = 2, .colors = std::vector<std::uint32_t>(4), .compression = 1}, std::string(kBadBitCount) + std::string(kCompressed)},
  };
  for (const auto& c : cases) {
    PictureFile file;
    test::FakePrompter prompter;
    EXPECT_FALSE(PutDIB(prompter, file.dir, 0, MakeDib(c.spec))) << c.name;
    // The expected list has a single entry, so the reasons must arrive joined in one box and not
    // one after the other.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(prompter.beeps, 1) << c.name;
    EXPECT_EQ(file.bytes(), file.original) << c.name;
  }
}

TEST(ShipPictures, AMalformedBitmapIsNoBitmapAndNothingIsWritten) {
  // Overwrites one little-endian 32-bit header field in a copy of the bitmap. The fields used are
  // the header size at 0, the width at 4, the height at 8 and the number of colours at 32.
  const auto patched = [](std::vector<std::uint8_t> dib, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) dib[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    return dib;
  };
  const std::vector<std::uint8_t> good = MakeDib({.colors = Colors16()});
  std::vector<std::uint8_t> shortPixels = good;
  shortPixels.pop_back();
  // Run-length rows have no fixed byte count, so the length of the data cannot expose an absurd
  // width as it does for plain rows. That is why the width and the row order are tried on this
  // bitmap separately.
  const std::vector<std::uint8_t> runs = MakeDib({.bits = 8, .colors = std::vector<std::uint32_t>(256), .compression = 1});
  // Each case breaks one thing in a bitmap that is otherwise good. A header size of 124, for
  // instance, moves the colours and pixels 84 bytes further on than they were built, past the end
  // of the data.
  const struct {
    const char* name;
    std::vector<std::uint8_t> dib;
  } cases[] = {
      {"empty", {}},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)},
      {"unknown header size", patched(good, 0, 20)},
      {"a larger header than the bytes hold", patched(good, 0, 124)},
      {"more colours than four bits index", patched(good, 32, 17)},
      {"last pixel byte missing", shortPixels},
      {"width whose rows overflow 32 bits", patched(good, 4, 0x7FFFFFFF)},
      {"height 0", patched(good, 8, 0)},
      {"negative width", patched(good, 4, 0xFFFFFF00)},
      {"run lengths of a million pixels a row", patched(runs, 4, 1 << 20)},
      {"run lengths from the top down", patched(runs, 8, static_cast<std::uint32_t>(-94))},
  };
  for (const auto& c : cases) {
    PictureFile file;
    test::FakePrompter prompter;
    EXPECT_FALSE(PutDIB(prompter, file.dir, 0, c.dib)) << c.name;
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{std::string(kNoBitmap)}) << c.name;
    EXPECT_EQ(file.bytes(), file.original) << c.name;
  }
}

TEST(ShipPictures, TopDownRowsAreReadAndIndicesPastTheColourTableBecomeColour0) {
  // The top row is index 1, the left column below it is 9, beyond the 3-colour table, and the rest
  // is 2. Row 0 differs from the rows under it, so an upside-down reading is noticed.
  const auto pixel = [](int x, int y) { return y == 0 ? 1 : x == 0 ? 9 : 2; };
  for (const unsigned bits : {4u, 8u}) {
    const std::optional<ClipBitmap> b = ReadClipBitmap(MakeDib(
        {.bits = bits, .colors = {0x0000FF, 0xFFFFFF, 0xFF0000}, .pixel = pixel, .topDown = true, .colorsUsed = 3}));
    ASSERT_TRUE(b) << bits;
    EXPECT_EQ(b->colors.size(), 3u);
    EXPECT_EQ(b->indices[1], 1) << bits;  // the top row is row 0
    // DecodePictureRecord takes a full record in an array of fixed size, so the bytes from
    // PictureRecordOf are laid over zeros and a shorter result still decodes.
    ShipPicture p = DecodePictureRecord([&] {
      std::array<std::uint8_t, kPictureRecordSize> record{};
      const Bytes bytes = PictureRecordOf(*b);
      std::copy(bytes.begin(), bytes.end(), record.begin());
      return record;
    }());
    // This is colour 0 of the picture, not entry 0 of the bitmap's table: that entry is blue,
    // which at 8 bits would have become 9.
    EXPECT_EQ(p.at(0, 5), 0) << bits;  // index 9 of a 3-colour table
    // At 4 bits the index is kept as it is. At 8 bits it is replaced by the nearest standard
    // colour: red becomes 12, and white in the line below becomes 15.
    EXPECT_EQ(p.at(1, 5), bits == 4 ? 2 : 12) << bits;
    EXPECT_EQ(p.at(1, 0), bits == 4 ? 1 : 15) << bits;
  }
}

TEST(ShipPictures, AWriteIsAllOrNothingAndAMissingFileIsNeverCreated) {
  const std::vector<std::uint8_t> dib = MakeDib({.colors = Colors16(), .pixel = [](int x, int) { return x % 16; }});
  {
    test::TempDir tmp;
    test::FakePrompter prompter;
    EXPECT_FALSE(PutDIB(prompter, GameDir(tmp.path()), 0, dib));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{std::string(kCannotOpenPictures)});
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_FALSE(std::filesystem::exists(tmp / szBitmapFile));
  }
  // A failure at each of these steps has to leave the old file complete, so the new contents may
  // not replace it before they are safely stored.
  for (const FileStep step : {FileStep::Write, FileStep::Rename, FileStep::Sync}) {
    PictureFile file;
    test::FakePrompter prompter;
    // The hook returns an error for the chosen step and 0, meaning go on, for the others. It is
    // set after PictureFile has written its file and stays until the end of the loop body.
    ScopedFileStepHook fail([step](FileStep s, const std::filesystem::path&) { return s == step ? 5 : 0; });
    EXPECT_FALSE(PutDIB(prompter, file.dir, 1, dib));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{std::string(kCannotWritePictures)});
    EXPECT_EQ(file.bytes(), file.original);
  }
}

TEST(ShipPictures, CopyAndPasteWithNothingToTakeLeaveEverythingAsItWas) {
  PictureFile file;
  test::FakeClipboard clipboard;
  clipboard.heldText = "kept";
  // Record 2 would start right at the end of the file. The copy must fail before it touches the
  // clipboard, or the text held there would be lost.
  EXPECT_FALSE(CopyPicture(clipboard, file.dir, 2));  // beyond the end of the file
  EXPECT_EQ(clipboard.heldText, "kept");

  test::FakePrompter prompter;
  // With the text gone the clipboard holds nothing, and the paste answers as it does for a
  // malformed bitmap: one beep and the same message.
  clipboard.clear();
  EXPECT_FALSE(PastePicture(prompter, clipboard, file.dir, 0));
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{std::string(kNoBitmap)});
  EXPECT_EQ(file.bytes(), file.original);
}

TEST(ShipPictures, TheListReadsEveryWholeRecordOnce) {
  PictureFile file;
  const auto pictures = ReadShipPictures(file.dir, kPictureCount);
  // The list is as long as the count asked for, not as the file, so an index is also the record
  // number and records the file lacks are empty entries.
  ASSERT_EQ(pictures.size(), 150u);
  EXPECT_TRUE(pictures[0] && pictures[1]);
  EXPECT_FALSE(pictures[2]);
  EXPECT_EQ(pictures[1]->pixels, ReadShipPicture(file.dir, 1)->pixels);
}

}  // namespace
}  // namespace vt
