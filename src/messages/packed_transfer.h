// Packing a data block into new messages of the outgoing image, and restoring a block from
// the packed-data messages of a message file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/outgoing_image.h"
#include "platform/prompter.h"

namespace vt {

inline constexpr std::size_t kMaxPackedFile = 10240;
inline constexpr const char* szClipboardName = "Clipboard";
inline constexpr int kClipText = 1;     // the clipboard formats a block may carry as text
inline constexpr int kClipOemText = 7;
inline constexpr const char* szNoExtract = "Cannot extract data.";
inline constexpr const char* szNoPackSlots = "Not enough message slots to pack data!";

// Packs data into new messages from iFrom to iTo under the name (game bytes, no blank) and
// the type (0 a file, else the clipboard format). Refused with a beep and
// szNoPackSlots when the image could not keep one slot free after all the parts, or when
// their texts do not fit. Returns the count afterwards.
int SendData(Prompter& hDlg, std::string_view szName, OutgoingImage& image, std::span<const std::uint8_t> data,
             int iType, int iFrom, int iTo);

// A block restored from packed-data messages.
struct PackedBlock {
  int type = 0;
  std::string name;  // as the headers give it, game bytes
  std::vector<std::uint8_t> data;
};

// Restores the block that message iNr (from 1) of a message file of either layout belongs
// to: from part 1, found by walking back over the earlier parts, through every part in
// turn. Every part must carry the same type, part count, byte count and name, the part
// numbers must follow each other, and each part must hold its share of the data within
// its own text. Nothing for iNr 0; otherwise a failure gives a beep and szNoExtract.
std::optional<PackedBlock> GetData(Prompter& hDlg, std::span<const std::uint8_t> file, int iNr);

// Whether an extracted block goes to the clipboard as text rather than to a file.
inline bool GoesToClipboard(const PackedBlock& block) {
  return block.name == szClipboardName && (block.type == kClipText || block.type == kClipOemText);
}

}  // namespace vt
