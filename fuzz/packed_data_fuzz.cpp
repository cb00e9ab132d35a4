// Packed data in two ways: the input as a stored message text whose packed part is read,
// and the input as a data block packed into parts that must unpack to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/packed_data.h"
#include "packed_part.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "packed data: %s\n", what);
  std::abort();
}

void roundTrip(std::span<const std::uint8_t> block) {
  const std::vector<std::string> parts = vt::PackData(vt::kPackedFileType, "BLOCK.DAT", block);
  std::vector<std::uint8_t> back;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const auto header = vt::FindPackedHeader(parts[k]);
    if (!header) fail("a part's header does not read back");
    if (header->type != vt::kPackedFileType || header->part != static_cast<int>(k + 1) ||
        header->parts != static_cast<int>(parts.size()) ||
        header->bytes != static_cast<long>(block.size()) || header->name != "BLOCK.DAT") {
      fail("a part's header reads back different");
    }
    const auto data = vt::UnpackPart(parts[k], *header, block.size() - back.size());
    back.insert(back.end(), data.begin(), data.end());
  }
  if (!std::equal(back.begin(), back.end(), block.begin(), block.end())) {
    fail("the unpacked bytes differ from the packed ones");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vt::fuzz::ReadPackedPart(std::string_view(reinterpret_cast<const char*>(data), size));
  roundTrip(std::span(data, size));
  return 0;
}
