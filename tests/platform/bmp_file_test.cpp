// DIBs and BMP files: where the pixel rows begin, and the file header put on and taken off.
#include "platform/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vt {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A DIB with a header of headerSize bytes (40 or more) and the given fields, followed by
// tail bytes of colour table and pixels.
Bytes Dib(std::uint32_t headerSize, unsigned bits, std::uint32_t compression, std::uint32_t used,
          std::size_t tail) {
  Bytes b(headerSize + tail, 0);
  Put32(b, 0, headerSize);
  b[14] = static_cast<std::uint8_t>(bits);
  Put32(b, 16, compression);
  Put32(b, 32, used);
  return b;
}

TEST(BmpFileTest, PixelRowsBeginAfterHeaderMasksAndColourTable) {
  Bytes core(12 + 6 + 4, 0);  // 12-byte header, two 3-byte colours, one row
  core[0] = 12;
  core[10] = 1;
  const struct {
    const char* name;
    Bytes dib;
    std::optional<std::size_t> offset;
  } cases[] = {
      {"4 bits, full table", Dib(40, 4, 0, 0, 64 + 8), 40 + 64},
      {"8 bits, 3 colours used", Dib(40, 8, 0, 3, 12 + 4), 40 + 12},
      {"24 bits, no table", Dib(40, 24, 0, 0, 12), 40},
      {"16 bits with bit fields", Dib(40, 16, 3, 0, 12 + 4), 40 + 12},
      {"V5 header with bit fields", Dib(124, 32, 3, 0, 4), 124},
      {"core header, 1 bit", core, 12 + 6},
      {"table cut short", Dib(40, 8, 0, 0, 1000), std::nullopt},
      {"header cut short", Bytes{40, 0, 0, 0, 1, 0}, std::nullopt},
      {"unknown header size", Dib(20, 4, 0, 0, 100), std::nullopt},
      {"empty", Bytes{}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DibPixelOffset(c.dib), c.offset) << c.name;
}

TEST(BmpFileTest, ADibGoesIntoABmpFileAndComesBackUnchanged) {
  Bytes dib = Dib(40, 4, 0, 0, 64 + 8);
  for (std::size_t i = 40; i < dib.size(); ++i) dib[i] = static_cast<std::uint8_t>(i);
  const std::optional<Bytes> bmp = BmpOfDib(dib);
  ASSERT_TRUE(bmp);
  ASSERT_EQ(bmp->size(), 14 + dib.size());
  EXPECT_EQ((*bmp)[0], 'B');
  EXPECT_EQ((*bmp)[1], 'M');
  EXPECT_EQ((*bmp)[2], 14 + dib.size());   // file size, low byte
  EXPECT_EQ((*bmp)[10], 14 + 40 + 64);     // pixel offset
  EXPECT_EQ(DibOfBmp(*bmp), dib);
  EXPECT_FALSE(BmpOfDib(Bytes(30, 0)));
}

TEST(BmpFileTest, AGapBeforeThePixelRowsIsClosedAndBrokenFilesAreRefused) {
  const Bytes dib = Dib(40, 24, 0, 0, 0);
  Bytes file = *BmpOfDib(dib);
  file[10] = 14 + 40 + 6;  // the pixel rows start 6 bytes after the header
  file.insert(file.end(), {9, 9, 9, 9, 9, 9, 1, 2, 3, 4});
  Bytes expected = dib;
  expected.insert(expected.end(), {1, 2, 3, 4});
  EXPECT_EQ(DibOfBmp(file), expected);

  Bytes notBm = file;
  notBm[0] = 'P';
  Bytes pastEnd = file;
  pastEnd[10] = 200;
  Bytes intoHeader = file;
  intoHeader[10] = 20;
  for (const Bytes& broken : {notBm, pastEnd, intoHeader, Bytes(file.begin(), file.begin() + 20)})
    EXPECT_FALSE(DibOfBmp(broken));
}

}  // namespace
}  // namespace vt
