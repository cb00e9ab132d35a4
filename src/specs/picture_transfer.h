// Copying a ship picture to the clipboard and replacing one by the clipboard's bitmap.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/clipboard.h"
#include "platform/game_dir.h"
#include "platform/prompter.h"

namespace vt {

inline constexpr std::string_view kCannotOpenPictures = "Cannot open RESOURCE.PLN for writing.\nBitmap not saved.";
inline constexpr std::string_view kCannotWritePictures = "Cannot write to RESOURCE.PLN.\nBitmap not saved.";

// Converts the DIB and writes it over record k of RESOURCE.PLN, all or nothing: a bitmap
// that cannot be taken is refused with its reasons, one that cannot be read says there is
// no bitmap, a missing file is never created, and a failed write leaves the file as it
// was. Each failure beeps and warns. True when written.
bool PutDIB(Prompter& owner, const GameDir& dir, int k, std::span<const std::uint8_t> dib);

// Puts picture k on the clipboard; a picture that cannot be read leaves it as it was.
bool CopyPicture(Clipboard& clipboard, const GameDir& dir, int k);

// Replaces picture k by the clipboard's bitmap; without one beeps and says so.
bool PastePicture(Prompter& owner, const Clipboard& clipboard, const GameDir& dir, int k);

}  // namespace vt
