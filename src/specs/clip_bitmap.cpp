// A device-independent bitmap from the clipboard turned into a ship picture record.
#include "specs/clip_bitmap.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <limits>

#include "platform/bmp_file.h"

namespace vt {

namespace {

// Turns a device-independent bitmap held in memory into a ship picture record in two steps.
// ReadClipBitmap has ReadDibHeader check the header against the block's size, stops if DibRefusal
// has an objection, and then yields colour indices with their colour table; Qt decodes 4 and 8-bit
// pixels, while readOneBitRows takes 1-bit pixels from the block itself. PictureRecordOf then maps
// those indices to the game's colours and encodes them. The two byte readers check no bounds, so
// the size tests in ReadDibHeader have to come before the fields are read.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
  // The top byte is widened to unsigned first; as an int, a value of 0x80 or more would be shifted
  // into the sign bit.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
unsigned le16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | b[at + 1] << 8; }

constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kLargestHeader = 124;  // the version 5 header
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
// A run-length bitmap of a few bytes can announce any size; Qt would decode it into an
// image of that size. This many pixels is more than any screen holds.
constexpr std::uint64_t kLargestRunLengthPixels = 4096 * 4096;

// The encodings Qt's BMP reader decodes: run lengths of 8 and 4 bits and colour masks of
// 16 and 32 bits, besides plain rows.
bool Decodable(std::uint32_t compression, unsigned bits) {
  switch (compression) {
    case kUncompressed: return true;
    case kRle8: return bits == 8;
    case kRle4: return bits == 4;
    case kBitFields: return bits == 16 || bits == 32;
  }
  return false;
}

bool RunLength(std::uint32_t compression) { return compression == kRle8 || compression == kRle4; }

}  // namespace

std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> dib) {
  if (dib.size() < 4) return std::nullopt;
  DibHeader h;
  h.headerSize = le32(dib, 0);
  const bool core = h.headerSize == kCoreHeader;
  if (!core && (h.headerSize < kInfoHeader || h.headerSize > kLargestHeader)) return std::nullopt;
  if (dib.size() < h.headerSize) return std::nullopt;
  std::uint64_t colours = 0;
  if (core) {
    h.width = static_cast<std::int32_t>(le16(dib, 4));
    h.height = static_cast<std::int32_t>(le16(dib, 6));
    h.bits = le16(dib, 10);
  } else {
    h.width = static_cast<std::int32_t>(le32(dib, 4));
    h.height = static_cast<std::int32_t>(le32(dib, 8));
    h.bits = le16(dib, 14);
    h.compression = le32(dib, 16);
    colours = le32(dib, 32);
  }
  if (h.width <= 0 || h.height == 0 || h.height == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
  if (h.bits <= 8 && colours > (1u << h.bits)) return std::nullopt;
  const std::optional<std::size_t> pixels = DibPixelOffset(dib);
  if (!pixels) return std::nullopt;
  const std::uint64_t width = static_cast<std::uint32_t>(h.width);
  const std::uint64_t rows = static_cast<std::uint64_t>(h.height < 0 ? -std::int64_t{h.height} : h.height);
  if (RunLength(h.compression)) {
    // Run lengths are stored bottom up only.
    if (h.height < 0 || width > kLargestRunLengthPixels / rows) return std::nullopt;
  } else {
    const std::uint64_t stride = (width * h.bits + 31) / 32 * 4;
    if (h.bits == 0 || stride > (dib.size() - *pixels) / rows) return std::nullopt;
  }
  return h;
}

std::string DibRefusal(const DibHeader& header) {
  std::string message;
  const unsigned b = header.bits;
  if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32) message += kBadBitCount;
  if (!Decodable(header.compression, b)) message += kCompressed;
  return message;
}

namespace {

// The bits of a 1-bit bitmap as stored: Qt's reader may swap its two colours and invert
// the pixels, but a set bit is to become colour 15 whatever its colour. The header's
// checks keep every row inside the block.
void readOneBitRows(std::span<const std::uint8_t> dib, const DibHeader& h, int height, ClipBitmap& bitmap) {
  const std::size_t pixels = *DibPixelOffset(dib);
  const std::size_t stride = (static_cast<std::size_t>(h.width) + 31) / 32 * 4;
  const int columns = std::min(h.width, kPictureWidth);
  const int rows = std::min(height, kPictureHeight);
  for (int r = 0; r < rows; ++r) {
    // A bitmap that is too tall loses its top rows: of 120 rows with 100 kept, source runs from 20
    // to 119. Stored from the bottom up, row 119 is stored row 0.
    const int source = height - rows + r;  // from the top
    const int stored = h.height < 0 ? source : height - 1 - source;
    const std::uint8_t* row = dib.data() + pixels + static_cast<std::size_t>(stored) * stride;
    // The leftmost pixel is the highest bit of its byte: x = 10 is read from byte 1, shifted right
    // by 5.
    for (int x = 0; x < columns; ++x)
      bitmap.indices[static_cast<std::size_t>(r * kPictureWidth + x)] = row[x / 8] >> (7 - x % 8) & 1;
  }
}

}  // namespace

std::optional<ClipBitmap> ReadClipBitmap(std::span<const std::uint8_t> dib) {
  const std::optional<DibHeader> header = ReadDibHeader(dib);
  if (!header || !DibRefusal(*header).empty()) return std::nullopt;
  const std::optional<Bytes> bmp = BmpOfDib(dib);
  if (!bmp) return std::nullopt;
  QImage image;
  if (!image.loadFromData(bmp->data(), static_cast<int>(bmp->size()), "BMP")) return std::nullopt;
  const int height = header->height < 0 ? -header->height : header->height;
  const bool indexed = image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ||
                       image.format() == QImage::Format_Indexed8;
  if (indexed != (header->bits <= 8) || image.width() != header->width || image.height() != height)
    return std::nullopt;

  ClipBitmap bitmap;
  bitmap.bits = header->bits;
  if (bitmap.bits == 1) {
    readOneBitRows(dib, *header, height, bitmap);
    return bitmap;
  }
  // A true-colour bitmap's pixels take their nearest standard colour, from a table that
  // maps to itself. Premultiplied components are a pixel laid over black, the standard
  // colour 0 that also fills the picture outside the bitmap: what is transparent in the
  // bitmap becomes the picture's background.
  if (!indexed) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    bitmap.colors.assign(kStandardColors.begin(), kStandardColors.end());
  }
  for (const QRgb c : image.colorTable()) bitmap.colors.push_back(RGB(qRed(c), qGreen(c), qBlue(c)));
  const int columns = std::min(image.width(), kPictureWidth);
  const int rows = std::min(height, kPictureHeight);
  for (int r = 0; r < rows; ++r) {
    const int source = height - rows + r;  // the lowest rows, from the top
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(source));
    for (int x = 0; x < columns; ++x) {
      std::uint8_t& index = bitmap.indices[static_cast<std::size_t>(r * kPictureWidth + x)];
      if (indexed)
        index = static_cast<std::uint8_t>(image.pixelIndex(x, source));
      else
        index = NearestStandardColor(RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
  }
  return bitmap;
}

std::uint8_t NearestStandardColor(Color c) {
  std::uint8_t best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < kStandardColors.size(); ++i) {
    const Color s = kStandardColors[i];
    const int dr = RedOf(c) - RedOf(s), dg = GreenOf(c) - GreenOf(s), db = BlueOf(c) - BlueOf(s);
    const int distance = dr * dr + dg * dg + db * db;
    // The strict comparison lets the lowest index win among equally near colours.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<std::uint8_t>(i);
    }
  }
  return best;
}

Bytes PictureRecordOf(const ClipBitmap& bitmap) {
  // Bitmap index to colour index; an index past the colour table becomes colour 0.
  std::array<std::uint8_t, 256> mapped{};
  ShipPicture picture;
  picture.colors = {};
  if (bitmap.bits == 1) {
    mapped[1] = 15;
  } else if (bitmap.bits == 4) {
    // Four-bit pixels keep their indices because the bitmap's own colours go into the record with
    // them; palette entries beyond a short colour table stay zeroed.
    for (std::size_t i = 0; i < 16 && i < bitmap.colors.size(); ++i) mapped[i] = static_cast<std::uint8_t>(i);
    std::copy_n(bitmap.colors.begin(), std::min<std::size_t>(16, bitmap.colors.size()), picture.colors.begin());
  } else {
    // Eight-bit pixels are matched to the standard colours instead, so the record carries that
    // palette.
    for (std::size_t i = 0; i < bitmap.colors.size() && i < mapped.size(); ++i)
      mapped[i] = NearestStandardColor(bitmap.colors[i]);
    picture.colors = kStandardColors;
  }
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = mapped[bitmap.indices[i]];
  const auto record = EncodePictureRecord(picture);
  // A 1-bit bitmap leaves the palette in the file as it is.
  return Bytes(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(bitmap.bits == 1 ? kPixelsAndGap : kPixelsAndPalette));
}

}  // namespace vt
