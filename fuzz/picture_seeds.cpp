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
#include "support/make_dib.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void write(const std::filesystem::path& file, const Bytes& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A colour as 0x00RRGGBB.
std::uint32_t Rgb(vt::Color c) {
  return static_cast<std::uint32_t>(vt::RedOf(c)) << 16 | static_cast<std::uint32_t>(vt::GreenOf(c)) << 8 |
         static_cast<std::uint32_t>(vt::BlueOf(c));
}

// A bitmap drawn from a picture: its indices (cut to the bit depth) with its colours in a
// full table, or for more than 8 bits the colours themselves with an alpha that varies
// across a row.
Bytes Bitmap(const vt::ShipPicture& p, vt::test::DibSpec spec) {
  const auto at = [&p](int x, int y) { return p.at(x % vt::kPictureWidth, y % vt::kPictureHeight); };
  if (spec.bits > 8) {
    spec.pixel = [at, &p](int x, int y) { return static_cast<std::uint32_t>(x * 40 % 256) << 24 | Rgb(p.colors[at(x, y)]); };
  } else {
    for (unsigned i = 0; i < 1u << spec.bits; ++i) spec.colors.push_back(Rgb(p.colors[i % 16]));
    spec.pixel = [at, mask = (1u << spec.bits) - 1](int x, int y) { return at(x, y) & mask; };
  }
  return vt::test::MakeDib(spec);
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
  write(clip / "seed-1bit-wide", Bitmap(picture, {.width = 130, .height = 20, .bits = 1}));
  write(clip / "seed-8bit-topdown", Bitmap(picture, {.width = 40, .height = 100, .bits = 8, .topDown = true}));
  write(clip / "seed-24bit", Bitmap(picture, {.width = 3, .height = 2, .bits = 24}));
  write(clip / "seed-32bit", Bitmap(picture, {.width = 110, .height = 96, .bits = 32}));
  write(clip / "seed-32bit-alpha", Bitmap(picture, {.width = 12, .height = 9, .bits = 32, .alpha = true}));
  write(clip / "seed-rle8", Bitmap(picture, {.width = 120, .height = 30, .bits = 8, .compression = 1}));
  write(clip / "seed-rle4", Bitmap(picture, {.width = 106, .height = 94, .bits = 4, .compression = 2}));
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
