// A device-independent bitmap and its BMP file: the headers' sizes and offsets.
#include "platform/bmp_file.h"

namespace vt {

namespace {

// Converts between a packed DIB and a BMP file. DibPixelOffset works out from the header where the
// pixel rows begin, and both conversions depend on it: BmpOfDib to fill in the file header,
// DibOfBmp to find where the colour table ends.
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// The caller must have checked that four bytes exist at this offset. The top byte is cast before
// its shift because a set high bit would not fit an int.
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
unsigned Le16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | b[at + 1] << 8; }

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

std::optional<std::size_t> DibPixelOffset(std::span<const std::uint8_t> dib) {
  if (dib.size() < 4) return std::nullopt;
  const std::uint32_t headerSize = Le32(dib, 0);
  std::uint64_t offset = 0;
  if (headerSize == 12 && dib.size() >= 12) {
    const unsigned bits = Le16(dib, 10);
    offset = 12 + (bits <= 8 ? 3ull << bits : 0);  // three bytes per colour
  } else if (headerSize >= 40 && dib.size() >= 40) {
    const unsigned bits = Le16(dib, 14);
    const std::uint32_t compression = Le32(dib, 16);
    const std::uint32_t used = Le32(dib, 32);
    // A stated colour count wins at any depth. With none, 8 bits mean 256 colours, so a 40-byte
    // header gives 40 + 4 * 256 = 1064.
    const std::uint64_t colours = used != 0 ? used : bits <= 8 ? 1ull << bits : 0;
    std::uint64_t masks = 0;
    // Longer headers hold the masks inside themselves, so only the 40-byte one is followed by
    // them.
    if (headerSize == 40 && compression == kBitFields) masks = 12;
    if (headerSize == 40 && compression == kAlphaBitFields) masks = 16;
    // Summed in 64 bits, so huge header fields cannot wrap to a small offset and pass the size
    // check.
    offset = std::uint64_t{headerSize} + masks + 4 * colours;
  } else {
    return std::nullopt;
  }
  if (offset > dib.size()) return std::nullopt;
  return static_cast<std::size_t>(offset);
}

std::optional<std::vector<std::uint8_t>> BmpOfDib(std::span<const std::uint8_t> dib) {
  const std::optional<std::size_t> pixels = DibPixelOffset(dib);
  if (!pixels) return std::nullopt;
  std::vector<std::uint8_t> bmp{'B', 'M'};
  PutLe32(bmp, static_cast<std::uint32_t>(kBmpFileHeaderSize + dib.size()));
  PutLe32(bmp, 0);  // reserved
  PutLe32(bmp, static_cast<std::uint32_t>(kBmpFileHeaderSize + *pixels));
  bmp.insert(bmp.end(), dib.begin(), dib.end());
  return bmp;
}

std::optional<std::vector<std::uint8_t>> DibOfBmp(std::span<const std::uint8_t> bmp) {
  if (bmp.size() < kBmpFileHeaderSize || bmp[0] != 'B' || bmp[1] != 'M') return std::nullopt;
  const std::span<const std::uint8_t> dib = bmp.subspan(kBmpFileHeaderSize);
  const std::optional<std::size_t> prefix = DibPixelOffset(dib);
  const std::uint64_t pixels = Le32(bmp, 10);
  // The rows may start after the colour table but not inside it, nor beyond the file.
  if (!prefix || pixels < kBmpFileHeaderSize + *prefix || pixels > bmp.size()) return std::nullopt;
  // With a 40-byte prefix and rows at 70, file bytes 54 to 69 are the gap left out.
  std::vector<std::uint8_t> packed(dib.begin(), dib.begin() + static_cast<std::ptrdiff_t>(*prefix));
  packed.insert(packed.end(), bmp.begin() + static_cast<std::ptrdiff_t>(pixels), bmp.end());
  return packed;
}

}  // namespace vt
