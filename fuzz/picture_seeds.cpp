// vt_picture_seeds DIR writes the seed inputs of the picture targets into DIR/clip_bitmap
// and DIR/ship_pictures: bitmaps of every kind a paste meets, made from the demo game's
// pictures, and the start of the demo's picture file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "demo/demo_game.h"
#include "specs/ship_pictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void write(const std::filesystem::path& file, const Bytes& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A bitmap of width x height with bits per pixel and a full colour table, pixels from a
// picture's indices (scaled to the bit depth), rows from the bottom up or top down.
Bytes Bitmap(const vt::ShipPicture& p, int width, int height, unsigned bits, bool topDown, std::uint32_t compression) {
  Bytes b(40, 0);
  put32(b, 0, 40);
  put32(b, 4, static_cast<std::uint32_t>(width));
  put32(b, 8, static_cast<std::uint32_t>(topDown ? -height : height));
  b[12] = 1;
  b[14] = static_cast<std::uint8_t>(bits);
  put32(b, 16, compression);
  const unsigned colours = bits <= 8 ? 1u << bits : 0;
  for (unsigned i = 0; i < colours; ++i) {
    const vt::Color c = p.colors[i % 16];
    b.insert(b.end(), {static_cast<std::uint8_t>(vt::BlueOf(c)), static_cast<std::uint8_t>(vt::GreenOf(c)),
                       static_cast<std::uint8_t>(vt::RedOf(c)), 0});
  }
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  for (int r = 0; r < height; ++r) {
    const int y = topDown ? r : height - 1 - r;
    Bytes row(stride, 0);
    for (int x = 0; x < width && bits <= 8; ++x) {
      const unsigned index = p.at(x % vt::kPictureWidth, y % vt::kPictureHeight) & ((1u << bits) - 1);
      const std::size_t bit = static_cast<std::size_t>(x) * bits;
      row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vt_picture_seeds DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const Bytes file = vt::demo::BuildDemoGame().files.at(vt::szBitmapFile);
  vt::GameDir none;
  // The demo picture of record 4 (its own palette) decoded from the file's bytes.
  std::array<std::uint8_t, vt::kPictureRecordSize> record{};
  std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(vt::PictureOffset(4)), record.size(), record.begin());
  const vt::ShipPicture picture = vt::DecodePictureRecord(record);

  const auto clip = dir / "clip_bitmap";
  write(clip / "seed-4bit", vt::PictureDib(picture));
  write(clip / "seed-1bit-wide", Bitmap(picture, 130, 20, 1, false, 0));
  write(clip / "seed-8bit-topdown", Bitmap(picture, 40, 100, 8, true, 0));
  write(clip / "seed-24bit", Bitmap(picture, 3, 2, 24, false, 0));
  write(clip / "seed-rle8", Bitmap(picture, 8, 2, 8, false, 1));

  const auto pln = dir / "ship_pictures";
  for (std::uint8_t k = 0; k < 2; ++k) {
    Bytes seed{k};
    seed.insert(seed.end(), file.begin(), file.begin() + static_cast<std::ptrdiff_t>(vt::PictureOffset(k + 1)));
    write(pln / ("seed-records-" + std::to_string(k + 1)), seed);
  }
  Bytes cut{1};  // a second record cut short
  cut.insert(cut.end(), file.begin(), file.begin() + static_cast<std::ptrdiff_t>(vt::PictureOffset(1) + 100));
  write(pln / "seed-cut", cut);
  return 0;
}
