// The clipboard: text, device-independent bitmaps and the map picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"

namespace vt {

// What the clipboard can hold for the program.
enum class ClipFormat {
  Text,     // plain text (a ship list, a message, a packed clipboard block)
  Dib,      // a bitmap, offered as a device-independent bitmap
  Picture,  // the map picture (SVG)
};

// The system clipboard as the program uses it. Setting one form replaces everything the
// clipboard held. Texts of the interface are UTF-8 with the line ends the clipboard holds;
// the game forms convert through the game codepage.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  virtual bool has(ClipFormat format) const = 0;

  // Unicode text; the text ends at its first NUL, as a text block does.
  void setText(std::string_view utf8);
  // The clipboard's text, or nothing when it holds none.
  virtual std::optional<std::string> text() const = 0;

  // A text block in the game codepage with CR LF line ends, the form in which ship lists
  // and packed clipboard data travel between players. It goes onto the clipboard as
  // Unicode text with the clipboard's own line ends; it ends at its first NUL.
  void setGameText(std::string_view gameBytes);
  // The clipboard's text as such a block: game bytes, every line end as CR LF.
  std::optional<std::string> gameText() const;

  // A device-independent bitmap: the info header, the colour table and the pixel rows, as
  // a BMP file holds them after its 14-byte file header. False when the bytes are shorter
  // than the header and colour table they announce; the clipboard then stays as it was.
  bool setDib(std::span<const std::uint8_t> dib);
  // The clipboard's bitmap in that form, or nothing when it holds no bitmap. A bitmap that
  // arrived in another form (PNG from another program) is converted.
  virtual std::optional<std::vector<std::uint8_t>> dib() const = 0;

  // The map picture of widthTwips by heightTwips drawn by draw. False when no picture
  // could be made of it; the clipboard then stays as it was.
  virtual bool setPicture(std::uint32_t widthTwips, std::uint32_t heightTwips,
                          const DrawFunction& draw) = 0;

 protected:
  virtual void putText(std::string_view utf8) = 0;
  // A DIB that has passed the check of setDib.
  virtual void putDib(std::span<const std::uint8_t> dib) = 0;
};

}  // namespace vt
