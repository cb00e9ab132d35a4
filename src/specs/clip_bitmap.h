// A device-independent bitmap from the clipboard turned into a ship picture record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "specs/ship_pictures.h"

namespace vt {

inline constexpr std::string_view kNoBitmap =
    "There must be a Device Independent\nBitmap on the clipboard.";
inline constexpr std::string_view kBadBitCount = "The bitmap should have 1, 4 or 8 bits per color.\n";
inline constexpr std::string_view kCompressed = "The bitmap should not be compressed.";

// The fields of a DIB's info header (40 bytes or more, or the 12-byte core header) that
// decide whether it can become a picture.
struct DibHeader {
  std::uint32_t headerSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: rows from the top down
  unsigned bits = 0;
  std::uint32_t compression = 0;
};

// The header when the bytes hold a sound one: a known size inside the block, a positive
// width, a height other than 0, no more colours than the bits can index, the colour table
// inside the block, and every pixel row (each a multiple of 4 bytes) inside the block; run
// lengths instead are stored bottom up and announce at most 4096 x 4096 pixels.
std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> dib);

// Why the bitmap cannot be taken, or empty: kBadBitCount for other than 1, 4, 8, 16, 24
// or 32 bits, kCompressed for an encoding other than plain rows, run lengths of 8 or 4 bits
// and colour masks of 16 or 32 bits; both in this order.
std::string DibRefusal(const DibHeader& header);

// The part of a bitmap that becomes the picture: its 106 leftmost columns and 94 lowest
// rows at the top left (the rest index 0), with the bitmap's colour table (none for 1 bit,
// whose bits stand for themselves). Indices are as stored, also those past the table; the
// pixels of a bitmap of more than 8 bits index the standard colours, each the nearest to
// the pixel laid over black (standard colour 0).
struct ClipBitmap {
  unsigned bits = 0;
  std::vector<Color> colors;
  std::array<std::uint8_t, kPictureWidth * kPictureHeight> indices{};
};

// Decodes the pixels with Qt's BMP reader; nothing when the bytes are no bitmap that
// DibRefusal accepts.
std::optional<ClipBitmap> ReadClipBitmap(std::span<const std::uint8_t> dib);

// The record bytes to write: from offset 0, the planes and the unused 26 bytes (zeros), and
// for 4 and 8 bits the palette after them. A 1-bit bitmap sets colour 15 for a set bit and
// keeps the record's palette; a 4-bit one brings its colours (each component / 4); one of
// 8 bits or more is mapped to the nearest standard colours, which become the palette. A pixel
// whose index lies past the colour table becomes colour 0.
Bytes PictureRecordOf(const ClipBitmap& bitmap);

// The standard colour nearest to c (least sum of squared differences, the lower index on a
// tie).
std::uint8_t NearestStandardColor(Color c);

}  // namespace vt
