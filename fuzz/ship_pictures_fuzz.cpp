// RESOURCE.PLN: the options byte names a record, the rest is the file. Every record read
// becomes a DIB whose pixels and colours read back as they were.
#include <cstddef>
#include <cstdint>

#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "specs/clip_bitmap.h"
#include "specs/ship_pictures.h"

namespace {

void roundTrip(const vt::ShipPicture& picture) {
  const std::optional<vt::ClipBitmap> back = vt::ReadClipBitmap(vt::PictureDib(picture));
  if (!back || back->colors.size() != 16) __builtin_trap();
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    if (back->indices[i] != picture.pixels[i]) __builtin_trap();
  for (std::size_t i = 0; i < 16; ++i)
    if (back->colors[i] != picture.colors[i]) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, true);
  const vt::fuzz::FuzzDir& dir = vt::fuzz::FuzzDir::get();
  dir.put(vt::szBitmapFile, input.rest());
  const vt::GameDir game(dir.path());
  if (const auto picture = vt::ReadShipPicture(game, input.options() % 4)) roundTrip(*picture);
  for (const auto& picture : vt::ReadShipPictures(game, 4))
    if (picture) roundTrip(*picture);
  return 0;
}
