// The demo game's picture file: a picture for every entry of the list, each hull's among them.
#include <gtest/gtest.h>

#include "demo/demo_game.h"
#include "specs/ship_pictures.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

TEST(DemoPictures, EveryEntryOfTheListAndEveryHullHasAPicture) {
  const demo::DemoGame game = demo::BuildDemoGame();
  const Bytes& file = game.files.at(szBitmapFile);
  EXPECT_EQ(file.size(), PictureOffset(kPictureCount));
  test::TempDir tmp;
  tmp.write(szBitmapFile, file);
  const GameDir dir(tmp.path());

  const auto pictures = ReadShipPictures(dir, kPictureCount);
  int ownPalettes = 0;
  for (const auto& p : pictures) {
    ASSERT_TRUE(p);
    ownPalettes += p->colors[7] != RGB(192, 192, 192);
    // The hull lies across the middle; the corners are space.
    EXPECT_NE(p->at(53, 52), 0);
    EXPECT_EQ(p->at(0, 0) == 0 || p->at(0, 0) == 8 || p->at(0, 0) == 15, true);
  }
  EXPECT_EQ(ownPalettes, kPictureCount / 5);

  for (int h = 0; h < game.host.iNumHull; ++h) {
    const int picture = game.host.hHullSpec[static_cast<std::size_t>(h)].wPicture;
    EXPECT_GE(picture, 1);
    EXPECT_LE(picture, kPictureCount);
  }
}

}  // namespace
}  // namespace vt
