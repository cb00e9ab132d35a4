// Copying a ship picture to the clipboard and replacing one by the clipboard's bitmap.
#include "specs/picture_transfer.h"

#include "specs/clip_bitmap.h"
#include "specs/ship_pictures.h"

namespace vt {

namespace {

// Moves ship pictures between the clipboard and single records of the picture file. A paste runs
// through PutDIB, which checks and decodes the bitmap before it opens the file, so a refused
// bitmap never touches it. Pasting reports failures through refuse(), while copying only returns
// false.
bool refuse(Prompter& owner, std::string_view why) {
  owner.beep();
  owner.warn(why);
  return false;
}

}  // namespace

bool PutDIB(Prompter& owner, const GameDir& dir, int k, std::span<const std::uint8_t> dib) {
  const std::optional<DibHeader> header = ReadDibHeader(dib);
  if (!header) return refuse(owner, kNoBitmap);
  if (const std::string why = DibRefusal(*header); !why.empty()) return refuse(owner, why);
  // The header check does not decode pixels, so this step can still fail and needs its own
  // refusal.
  const std::optional<ClipBitmap> bitmap = ReadClipBitmap(dib);
  if (!bitmap || k < 0) return refuse(owner, kNoBitmap);
  std::optional<InPlaceFile> file = InPlaceFile::open(dir, szBitmapFile);
  if (!file) return refuse(owner, kCannotOpenPictures);
  // Replaces only as many bytes as the record form supplies: a 1-bit bitmap brings no palette, so
  // the one in the file stays.
  file->write(static_cast<std::size_t>(PictureOffset(k)), PictureRecordOf(*bitmap));
  if (!file->commit()) return refuse(owner, kCannotWritePictures);
  return true;
}

bool CopyPicture(Clipboard& clipboard, const GameDir& dir, int k) {
  const std::optional<ShipPicture> picture = ReadShipPicture(dir, k);
  // The clipboard is touched only after the picture has been read.
  return picture && clipboard.setDib(PictureDib(*picture));
}

bool PastePicture(Prompter& owner, const Clipboard& clipboard, const GameDir& dir, int k) {
  const std::optional<Bytes> dib = clipboard.dib();
  if (!dib) return refuse(owner, kNoBitmap);
  return PutDIB(owner, dir, k, *dib);
}

}  // namespace vt
