// The ship pictures of RESOURCE.PLN and their device-independent bitmap form.
#include "specs/ship_pictures.h"

#include <algorithm>
#include <cerrno>

#include "lib/byte_writer.h"
#include "platform/system_files.h"

namespace vt {

// The order matters: NearestStandardColor returns a position in this table, and converted bitmaps
// store such positions as pixels.
const std::array<Color, 16> kStandardColors = {
    RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0), RGB(255, 255, 255)};

namespace {

using Record = std::array<std::uint8_t, kPictureRecordSize>;

// Turns a 6-bit palette component into an 8-bit one. The clamp keeps the product within a byte: 63
// gives 252, and 70 gives 252 as well instead of 280.
int intensity(std::uint8_t b) { return 4 * std::min<int>(b, 63); }

// Low word first, the order a DIB header uses: 0x00010002 is written as the word 2, then the word
// 1.
void appendLong(Bytes& out, std::uint32_t v) {
  AppendWord(out, static_cast<std::uint16_t>(v));
  AppendWord(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

// Each pixel's index is spread over four bit planes, plane p supplying bit p, with the leftmost
// pixel in a byte's top bit. For x = 10 that is byte 1 of the row, bit 5; if it is set in planes 0
// and 2 alone, the index is 1 + 4 = 5.
ShipPicture DecodePictureRecord(const Record& record) {
  ShipPicture picture;
  for (int y = 0; y < kPictureHeight; ++y) {
    const std::uint8_t* row = record.data() + static_cast<std::size_t>(y) * kPlaneRowBytes;
    for (int x = 0; x < kPictureWidth; ++x) {
      const int bit = 7 - x % 8;
      std::uint8_t index = 0;
      for (std::size_t p = 0; p < 4; ++p)
        index |= static_cast<std::uint8_t>(((row[kPlaneBytes * p + x / 8] >> bit) & 1) << p);
      picture.pixels[static_cast<std::size_t>(y * kPictureWidth + x)] = index;
    }
  }
  for (std::size_t i = 0; i < 16; ++i) {
    const std::uint8_t* entry = record.data() + kPaletteOffset + 6 * i;
    const std::uint8_t blue = entry[0], green = entry[2], red = entry[4];
    // An entry of three zeros counts as absent and leaves the colour that ShipPicture starts with.
    if (blue != 0 || green != 0 || red != 0)
      picture.colors[i] = RGB(intensity(red), intensity(green), intensity(blue));
  }
  return picture;
}

Record EncodePictureRecord(const ShipPicture& picture) {
  // Starts as zeros because the loops only set bits, and because the bytes between the palette
  // components are never written.
  Record record{};
  for (int y = 0; y < kPictureHeight; ++y) {
    std::uint8_t* row = record.data() + static_cast<std::size_t>(y) * kPlaneRowBytes;
    for (int x = 0; x < kPictureWidth; ++x) {
      const std::uint8_t index = picture.at(x, y);
      for (std::size_t p = 0; p < 4; ++p)
        if (index >> p & 1) row[kPlaneBytes * p + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  for (std::size_t i = 0; i < 16; ++i) {
    std::uint8_t* entry = record.data() + kPaletteOffset + 6 * i;
    // Dividing by 4 undoes intensity: 252 becomes 63 again. The two lowest bits are lost, so 255
    // also becomes 63 and reads back as 252.
    entry[0] = static_cast<std::uint8_t>(BlueOf(picture.colors[i]) / 4);
    entry[2] = static_cast<std::uint8_t>(GreenOf(picture.colors[i]) / 4);
    entry[4] = static_cast<std::uint8_t>(RedOf(picture.colors[i]) / 4);
  }
  return record;
}

std::optional<ShipPicture> ReadShipPicture(const GameDir& dir, int k) {
  if (k < 0) return std::nullopt;
  const std::optional<std::filesystem::path> file = dir.find(szBitmapFile);
  if (!file) return std::nullopt;
  // The one record alone, wherever it lies in the file.
  const int fd = OpenForReading(*file);
  if (fd < 0) return std::nullopt;
  Record record{};
  std::size_t got = 0;
  while (got < record.size()) {
    // A read may return fewer bytes than asked, so the loop continues at offset + got. An
    // interrupted call is repeated; end of file or another error ends the loop, and the incomplete
    // record is refused after the descriptor is closed.
    const long long n = sys::ReadAt(fd, record.data() + got, record.size() - got, PictureOffset(k) + got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  sys::Close(fd);
  if (got < record.size()) return std::nullopt;
  return DecodePictureRecord(record);
}

std::vector<std::optional<ShipPicture>> ReadShipPictures(const GameDir& dir, int count) {
  // A negative count becomes an empty vector, which returns below before count is used as an
  // offset.
  std::vector<std::optional<ShipPicture>> pictures(static_cast<std::size_t>(std::max(count, 0)));
  const std::optional<std::filesystem::path> file = dir.find(szBitmapFile);
  if (!file || pictures.empty()) return pictures;
  const std::optional<Bytes> bytes = ReadFile(*file, PictureOffset(count), ReadExtent::Head);
  if (!bytes) return pictures;
  for (int k = 0; k < count; ++k) {
    const std::uint64_t at = PictureOffset(k);
    // In a file that ends early, the pictures already decoded are kept and the entries from k on
    // stay empty.
    if (at + kPictureRecordSize > bytes->size()) break;
    Record record;
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(at), kPictureRecordSize, record.begin());
    pictures[static_cast<std::size_t>(k)] = DecodePictureRecord(record);
  }
  return pictures;
}

Bytes PictureDib(const ShipPicture& picture) {
  // DIB rows are padded to a multiple of 4 bytes: 106 pixels at two per byte make 53, rounded up
  // to 56.
  constexpr std::size_t kDibRow = 56;  // 53 bytes of pixel pairs, 3 of padding
  Bytes dib;
  dib.reserve(40 + 64 + kDibRow * kPictureHeight);
  appendLong(dib, 40);
  appendLong(dib, kPictureWidth);
  appendLong(dib, kPictureHeight);
  AppendWord(dib, 1);  // planes
  AppendWord(dib, 4);  // bits per pixel
  // These 24 bytes complete the 40 of the header. A colour count of 0 means the full 16 for 4 bits
  // per pixel, matching the table that follows.
  for (int i = 0; i < 6; ++i) appendLong(dib, 0);  // no compression, sizes and counts 0
  for (const Color c : picture.colors) {
    dib.push_back(static_cast<std::uint8_t>(BlueOf(c)));
    dib.push_back(static_cast<std::uint8_t>(GreenOf(c)));
    dib.push_back(static_cast<std::uint8_t>(RedOf(c)));
    dib.push_back(0);
  }
  // A positive height means rows stored from the bottom up, so the last picture row goes first.
  for (int y = kPictureHeight - 1; y >= 0; --y) {
    // The left pixel takes the high four bits: indices 3 and 12 give 0x3C. The width is even, so x
    // + 1 stays within the row.
    for (int x = 0; x < kPictureWidth; x += 2)
      dib.push_back(static_cast<std::uint8_t>(picture.at(x, y) << 4 | picture.at(x + 1, y)));
    dib.insert(dib.end(), kDibRow - kPictureWidth / 2, 0);
  }
  return dib;
}

}  // namespace vt
