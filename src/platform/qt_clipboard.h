// The system clipboard through Qt.
#pragma once

#include <QClipboard>

#include "platform/clipboard.h"

namespace vt {

// Bitmaps go onto the clipboard as "image/bmp" (what programs of the classic platform
// exchange) and as an image that Qt offers in every form it writes, PNG among them; the
// map picture as SVG and an image (MapMimeData).
class QtClipboard final : public Clipboard {
 public:
  explicit QtClipboard(QClipboard::Mode mode = QClipboard::Clipboard) : mode_(mode) {}

  bool has(ClipFormat format) const override;
  std::optional<std::string> text() const override;
  std::optional<std::vector<std::uint8_t>> dib() const override;
  bool setPicture(std::uint32_t widthTwips, std::uint32_t heightTwips,
                  const DrawFunction& draw) override;

 protected:
  void putText(std::string_view utf8) override;
  void putDib(std::span<const std::uint8_t> dib) override;

 private:
  QClipboard::Mode mode_;
};

}  // namespace vt
