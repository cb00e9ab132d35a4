// Data blocks (a file or a clipboard block) carried inside messages.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

inline constexpr unsigned char kPackedMarker = 164;  // stored as 177
inline constexpr std::size_t kBytesPerPart = 490;     // 14 lines of 5 groups of 7 bytes
inline constexpr int kPackedFileType = 0;

// The stored texts of the parts that carry data: part k holds its header
// "%c%d %d/%d. %d bytes. %s" (+13 encoded, ending with a line end), then up to 14 data
// lines of up to 5 groups, each line ending with a line end. name must hold no blank.
std::vector<std::string> PackData(int type, std::string_view name,
                                  std::span<const std::uint8_t> data);

// The 8 characters of a group of up to 7 bytes (missing bytes give 0x30 and a 0 high bit).
std::string EncodeGroup(std::span<const std::uint8_t> bytes);

// The header of a packed part, found as the first stored marker in a message text.
struct PackedHeader {
  int type = 0;
  int part = 0;
  int parts = 0;
  long bytes = 0;
  std::string name;
  std::size_t dataStart = 0;  // offset in the stored text just after the header's line end
};
std::optional<PackedHeader> FindPackedHeader(std::string_view stored);

// The data bytes of one part's data lines (from dataStart), at most maxBytes of them.
std::vector<std::uint8_t> UnpackPart(std::string_view stored, const PackedHeader& header,
                                     std::size_t maxBytes);

}  // namespace vt
