// A clipboard bitmap pasted over a ship picture: the input is the packed DIB. Whatever it
// holds, a paste either writes a whole record that reads back or leaves the file as it was.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz_dir.h"
#include "silent_prompter.h"
#include "specs/picture_transfer.h"
#include "specs/ship_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzDir& dir = vt::fuzz::FuzzDir::get();
  const std::string before(vt::PictureOffset(1), '\x11');
  dir.put(vt::szBitmapFile, before);
  const vt::GameDir game(dir.path());
  vt::fuzz::SilentPrompter prompter;
  const bool written = vt::PutDIB(prompter, game, 0, std::span(data, size));
  const std::optional<vt::Bytes> after = game.readWhole(vt::szBitmapFile, vt::kReadLimit);
  if (!after || after->size() != before.size()) __builtin_trap();
  if (!written && std::string(after->begin(), after->end()) != before) __builtin_trap();
  if (written && !vt::ReadShipPicture(game, 0)) __builtin_trap();
  return 0;
}
