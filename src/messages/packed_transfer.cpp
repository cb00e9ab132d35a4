// Packing data blocks into the outgoing image and restoring them from message files.
#include "messages/packed_transfer.h"

#include <algorithm>

#include "messages/packed_data.h"

namespace vt {

namespace {

bool sameBlock(const PackedHeader& a, const PackedHeader& b) {
  return a.type == b.type && a.parts == b.parts && a.bytes == b.bytes && a.name == b.name;
}

// The counts a block can really have: at least one part, the part among them, and no more
// bytes than the parts carry.
bool plausible(const PackedHeader& h) {
  return h.parts >= 1 && h.part >= 1 && h.part <= h.parts && h.bytes >= 0 &&
         h.bytes <= static_cast<long long>(h.parts) * static_cast<long long>(kBytesPerPart);
}

std::optional<PackedBlock> restore(std::span<const std::uint8_t> file, int iNr) {
  const MessageFileView view(file, IsOutgoingLayout(file));
  const auto entries = static_cast<int>(view.entries());
  const auto headerOf = [&](int k) -> std::optional<PackedHeader> {
    if (k < 1 || k > entries) return std::nullopt;
    return FindPackedHeader(view.text(view.entry(static_cast<std::size_t>(k - 1))));
  };

  const auto chosen = headerOf(iNr);
  if (!chosen || !plausible(*chosen)) return std::nullopt;
  // Back to part 1, one message at a time, as long as each is the part before.
  int first = iNr;
  for (int part = chosen->part; part > 1; --part) {
    const auto earlier = headerOf(first - 1);
    if (!earlier || !sameBlock(*earlier, *chosen) || earlier->part != part - 1) return std::nullopt;
    --first;
  }

  // The parts from the first on must be in the file: a block longer than they can carry
  // misses a part, and is refused before anything is allocated for it.
  const auto total = static_cast<std::size_t>(chosen->bytes);
  if (total > static_cast<std::size_t>(entries - first + 1) * kBytesPerPart) return std::nullopt;
  PackedBlock block{chosen->type, chosen->name, {}};
  block.data.reserve(total);
  for (int part = 1; block.data.size() < total; ++part) {
    const int k = first + part - 1;
    const auto header = headerOf(k);
    if (!header || !sameBlock(*header, *chosen) || header->part != part) return std::nullopt;
    const std::size_t wanted = std::min(total - block.data.size(), kBytesPerPart);
    const auto bytes = UnpackPart(view.text(view.entry(static_cast<std::size_t>(k - 1))), *header, wanted);
    if (bytes.size() != wanted) return std::nullopt;  // the part's text ends before its data
    block.data.insert(block.data.end(), bytes.begin(), bytes.end());
  }
  return block;
}

}  // namespace

int SendData(Prompter& hDlg, std::string_view szName, OutgoingImage& image, std::span<const std::uint8_t> data,
             int iType, int iFrom, int iTo) {
  const std::vector<std::string> parts = PackData(iType, szName, data);
  std::size_t bytes = 0;
  for (const auto& text : parts) bytes += text.size();
  if (image.count() + static_cast<int>(parts.size()) + 1 >= kOutgoingSlots || !image.hasRoomFor(bytes)) {
    hDlg.beep();
    hDlg.warn(szNoPackSlots);
    return image.count();
  }
  for (const auto& text : parts) image.StoreMessage(image.NewMessage(iFrom, iTo), text);
  return image.count();
}

std::optional<PackedBlock> GetData(Prompter& hDlg, std::span<const std::uint8_t> file, int iNr) {
  if (iNr == 0) return std::nullopt;
  auto block = restore(file, iNr);
  if (!block) {
    hDlg.beep();
    hDlg.warn(szNoExtract);
  }
  return block;
}

}  // namespace vt
