// The ship pictures of RESOURCE.PLN: 106 x 94 pixels in 16 colours, stored as four bit
// planes with a palette of 6-bit intensities, and their device-independent bitmap form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "platform/game_dir.h"

namespace vt {

inline constexpr const char* szBitmapFile = "RESOURCE.PLN";

inline constexpr int kPictureWidth = 106;
inline constexpr int kPictureHeight = 94;
inline constexpr int kPictureCount = 150;  // entries of the hull window's picture list

// Layout of the file and of one record.
inline constexpr std::size_t kPictureFileHeader = 4;    // neither read nor written
inline constexpr std::size_t kPictureRecordSize = 5537;
inline constexpr std::size_t kPlaneBytes = 14;           // 112 bits, the first 106 pixels
inline constexpr std::size_t kPlaneRowBytes = 4 * kPlaneBytes;
inline constexpr std::size_t kPaletteOffset = 5290;      // 16 entries of blue, green, red words
inline constexpr std::size_t kPixelsAndGap = kPaletteOffset;  // planes and the unused 26 bytes
inline constexpr std::size_t kPixelsAndPalette = kPaletteOffset + 16 * 6;

// Where record k begins (32-bit arithmetic is not enough for every k).
constexpr std::uint64_t PictureOffset(int k) {
  return kPictureFileHeader + kPictureRecordSize * static_cast<std::uint64_t>(k);
}

// The standard 16 colours: for palette entries that are 0 and as the target of 256-colour
// bitmaps.
extern const std::array<Color, 16> kStandardColors;

// A picture decoded: colour index of every pixel, rows from the top, and its 16 colours.
struct ShipPicture {
  std::array<std::uint8_t, kPictureWidth * kPictureHeight> pixels{};
  std::array<Color, 16> colors = kStandardColors;

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kPictureWidth + x)]; }
};

// A whole record's bytes decoded. A palette entry whose three low bytes are 0 keeps the
// standard colour of its index; an intensity above 63 counts as 63.
ShipPicture DecodePictureRecord(const std::array<std::uint8_t, kPictureRecordSize>& record);

// The record of a picture: its planes, the unused 26 bytes as zeros, its colours as
// intensities (each component / 4) and the last 151 bytes as zeros.
std::array<std::uint8_t, kPictureRecordSize> EncodePictureRecord(const ShipPicture& picture);

// Record k of the file (0-based), or nothing when the file cannot be read or does not hold
// the record whole.
std::optional<ShipPicture> ReadShipPicture(const GameDir& dir, int k);
// Records 0 to count - 1 in one read of the file; a missing one is nothing.
std::vector<std::optional<ShipPicture>> ReadShipPictures(const GameDir& dir, int count);

// The picture as a packed DIB: a 40-byte info header (106 x 94, 4 bits), 16 colours and
// the rows from the bottom up, 56 bytes each, the left pixel of a pair in the high nibble.
Bytes PictureDib(const ShipPicture& picture);

}  // namespace vt
