// A device-independent bitmap (DIB) and the BMP file that carries it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vt {

// The size of a BMP file's own header, before the DIB.
inline constexpr std::size_t kBmpFileHeaderSize = 14;

// Where the pixel rows of a packed DIB begin: after its header (40 bytes or more, or the
// 12-byte core header), the colour masks of a 40-byte header with bit fields, and the
// colour table. Nothing when the DIB is shorter than that.
std::optional<std::size_t> DibPixelOffset(std::span<const std::uint8_t> dib);

// The BMP file of a packed DIB; nothing when the DIB is shorter than its own header and
// colour table announce.
std::optional<std::vector<std::uint8_t>> BmpOfDib(std::span<const std::uint8_t> dib);

// The packed DIB of a BMP file: its file header dropped and the pixel rows moved up to
// the colour table where the file leaves a gap. Nothing when the bytes are no BMP file.
std::optional<std::vector<std::uint8_t>> DibOfBmp(std::span<const std::uint8_t> bmp);

}  // namespace vt
