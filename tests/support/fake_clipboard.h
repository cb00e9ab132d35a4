// A Clipboard for tests: holds what was put there in memory, as another program could.
// Unlike the system clipboard it does not offer the map picture as a bitmap too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/recording_canvas.h"

namespace vt::test {

class FakeClipboard final : public Clipboard {
 public:
  struct Picture {
    std::uint32_t widthTwips;
    std::uint32_t heightTwips;
    RecordingCanvas drawing;  // what the picture's drawing function drew
  };

  bool has(ClipFormat format) const override {
    switch (format) {
      case ClipFormat::Text: return heldText.has_value();
      case ClipFormat::Dib: return heldDib.has_value();
      case ClipFormat::Picture: return picture.has_value();
    }
    return false;
  }
  std::optional<std::string> text() const override { return heldText; }
  std::optional<std::vector<std::uint8_t>> dib() const override { return heldDib; }
  bool setPicture(std::uint32_t widthTwips, std::uint32_t heightTwips,
                  const DrawFunction& draw) override {
    if (pictureFails) return false;
    clear();
    picture = Picture{widthTwips, heightTwips, RecordingCanvas()};
    draw(picture->drawing, widthTwips, heightTwips);
    return true;
  }

  void clear() {
    heldText.reset();
    heldDib.reset();
    picture.reset();
  }

  // The content; a test sets it to play another program that copied something.
  std::optional<std::string> heldText;  // UTF-8
  std::optional<std::vector<std::uint8_t>> heldDib;
  std::optional<Picture> picture;
  bool pictureFails = false;  // setPicture cannot make the picture

 protected:
  void putText(std::string_view utf8) override {
    clear();
    heldText = std::string(utf8);
  }
  void putDib(std::span<const std::uint8_t> dib) override {
    clear();
    heldDib.emplace(dib.begin(), dib.end());
  }
};

}  // namespace vt::test
