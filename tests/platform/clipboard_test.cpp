// The clipboard: the game's text block, and the Qt clipboard's text, bitmaps and picture.
#include "platform/qt_clipboard.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/bmp_file.h"
#include "support/fake_clipboard.h"
#include "support/qt_app.h"

namespace vt {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The explicit length of 20 carries the NUL and the slack into the string, which a plain literal
// would cut at the NUL. The 14 bytes before the NUL are the text.
TEST(ClipboardTest, AGameTextBlockTravelsAsUnicodeWithTheClipboardsLineEnds) {
  test::FakeClipboard clipboard;
  // "Schiff" with o-umlaut (0x94) and a box line (0xC4); after the NUL a block has slack.
  clipboard.setGameText(std::string("Sch\x94n\r\n\xC4\xC4\r\nend\0slack", 20));
  // Each CR LF is held as a lone LF, and gameText() puts the CR back, so the block returns without
  // its slack.
  EXPECT_EQ(clipboard.heldText, "Sch\u00F6n\n\u2500\u2500\nend");
  EXPECT_EQ(clipboard.gameText(), "Sch\x94n\r\n\xC4\xC4\r\nend");
}

// A lone LF gains a CR, while a CR LF pair and a lone CR pass through as they are. A character the
// codepage lacks becomes a question mark.
TEST(ClipboardTest, AnotherProgramsTextComesBackAsAGameTextBlock) {
  test::FakeClipboard clipboard;
  // With no text held there is no block at all, unlike held empty text, which gives an empty block
  // in the last case.
  EXPECT_EQ(clipboard.gameText(), std::nullopt);
  const struct {
    std::string held;
    std::string block;
  } cases[] = {
      {"one\ntwo\n", "one\r\ntwo\r\n"},
      {"\nkept\r\nas is\r", "\r\nkept\r\nas is\r"},
      {"\u00E9t\u00E9 \u20AC", "\x82t\x82 ?"},  // the euro sign is not in the codepage
      {"", ""},
  };
  for (const auto& c : cases) {
    // Set directly rather than through setText(), so the text arrives with whatever line ends the
    // other program used.
    clipboard.heldText = c.held;
    EXPECT_EQ(clipboard.gameText(), c.block) << c.held;
  }
}

TEST(ClipboardTest, UnicodeTextEndsAtItsFirstNul) {
  test::FakeClipboard clipboard;
  clipboard.setText(std::string("abc\0def", 7));
  EXPECT_EQ(clipboard.heldText, "abc");
}

// A 4-bit DIB of 3 x 2 pixels: bottom row colours 1, 2, 3, top row 4, 5, 6.
Bytes FourBitDib() {
  // The colour count at offset 32 stays 0, which means the full table of 16 entries for 4 bits.
  Bytes dib(40, 0);
  dib[0] = 40;
  dib[4] = 3;   // width
  dib[8] = 2;   // height
  dib[12] = 1;  // planes
  dib[14] = 4;  // bits per pixel
  // Entries are stored blue, green, red, zero. Entry 1 is blue 16, green 239, red 8.
  for (int i = 0; i < 16; ++i)
    dib.insert(dib.end(), {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 16),
                           static_cast<std::uint8_t>(i * 8), 0});
  // Three 4-bit pixels take 12 bits, and each row is padded to 4 bytes. The whole DIB is 40 + 64 +
  // 8 = 112 bytes.
  dib.insert(dib.end(), {0x12, 0x30, 0, 0, 0x45, 0x60, 0, 0});
  return dib;
}

// The DIB must be one that BmpOfDib accepts, since its result is dereferenced at once. A failed
// load leaves a null image, which the caller's size check catches.
QImage ImageOfDib(const Bytes& dib) {
  const Bytes bmp = *BmpOfDib(dib);
  QImage image;
  image.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
  return image;
}

// The Qt clipboard belongs to the whole application, so it is cleared before each test to keep one
// test's content out of the next.
class QtClipboardTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::TestApp(); }
  void SetUp() override { QGuiApplication::clipboard()->clear(); }
  // Reads through Qt itself, past QtClipboard, to see what other programs are offered. It is
  // fetched anew each time because setting new content replaces the object.
  const QMimeData* held() const { return QGuiApplication::clipboard()->mimeData(); }
  QtClipboard clipboard;
};

TEST_F(QtClipboardTest, AnEmptyClipboardHoldsNothing) {
  for (ClipFormat f : {ClipFormat::Text, ClipFormat::Dib, ClipFormat::Picture}) EXPECT_FALSE(clipboard.has(f));
  EXPECT_EQ(clipboard.text(), std::nullopt);
  EXPECT_EQ(clipboard.dib(), std::nullopt);
}

TEST_F(QtClipboardTest, TextIsThereAsUnicodeForOtherPrograms) {
  clipboard.setGameText("ID \tFC \r\n7 \t\x94k\r\n");
  EXPECT_EQ(held()->text(), QString::fromUtf8("ID \tFC \n7 \t\u00F6k\n"));
  EXPECT_TRUE(clipboard.has(ClipFormat::Text));
  EXPECT_FALSE(clipboard.has(ClipFormat::Dib));
  EXPECT_EQ(clipboard.gameText(), "ID \tFC \r\n7 \t\x94k\r\n");
}

TEST_F(QtClipboardTest, ADibIsOfferedAsBmpAndImageAndComesBackByteForByte) {
  // Text put first shows that a DIB replaces the earlier content instead of joining it.
  clipboard.setText("replaced");
  const Bytes dib = FourBitDib();
  ASSERT_TRUE(clipboard.setDib(dib));
  EXPECT_FALSE(clipboard.has(ClipFormat::Text));
  EXPECT_TRUE(clipboard.has(ClipFormat::Dib));
  const QByteArray bmp = held()->data(QStringLiteral("image/bmp"));
  EXPECT_TRUE(bmp.startsWith("BM"));
  EXPECT_EQ(bmp.size(), 14 + static_cast<int>(dib.size()));
  const QImage image = qvariant_cast<QImage>(held()->imageData());
  ASSERT_EQ(image.size(), QSize(3, 2));
  // QImage counts rows from the top and this DIB stores them from the bottom, so y = 1 is the
  // first stored row.
  EXPECT_EQ(image.pixel(0, 1), qRgb(8, 255 - 16, 16));  // bottom left: colour 1
  EXPECT_EQ(image.pixel(2, 0), qRgb(48, 255 - 96, 96));  // top right: colour 6
  EXPECT_EQ(clipboard.dib(), dib);
}

TEST_F(QtClipboardTest, ABitmapTooShortForItsHeaderIsNotPut) {
  clipboard.setText("kept");
  Bytes dib = FourBitDib();
  // The pixels would begin at 40 + 64 = 104; 60 bytes leave room for only five colours. The
  // refusal must come before the old content is dropped, so the text stays.
  dib.resize(60);  // the colour table cut
  EXPECT_FALSE(clipboard.setDib(dib));
  EXPECT_EQ(clipboard.text(), "kept");
}

TEST_F(QtClipboardTest, AnotherProgramsImageBecomesADibOfItsDepthWithAllItsColours) {
  // Eight bits per pixel here, but a table of 16 colours, so the DIB is expected to shrink to 4
  // bits.
  QImage indexed(5, 3, QImage::Format_Indexed8);
  QList<QRgb> colours;
  for (int i = 0; i < 16; ++i) colours << qRgb(i * 16, 0, 255 - i * 16);
  indexed.setColorTable(colours);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) indexed.setPixel(x, y, static_cast<uint>((x + 5 * y) % 16));
  // A picture of more bits per pixel keeps every colour; what is transparent comes laid
  // over black.
  QImage rgb(300, 2, QImage::Format_RGB32);
  // Red and blue repeat after 256 pixels but green does not: x = 0 gives (0, 0, 255) and x = 256
  // gives (0, 128, 255). The row thus has 300 colours, too many for a 256-entry table.
  for (int x = 0; x < 300; ++x) rgb.setPixel(x, 0, qRgb(x % 256, x / 2, 255 - x % 256));
  rgb.setPixel(2, 1, qRgb(1, 2, 3));
  QImage alpha(3, 1, QImage::Format_ARGB32);
  alpha.setPixel(0, 0, qRgba(255, 255, 255, 0));
  alpha.setPixel(1, 0, qRgba(10, 200, 30, 255));
  alpha.setPixel(2, 0, qRgba(200, 0, 0, 0));
  QImage overBlack(3, 1, QImage::Format_RGB32);
  overBlack.setPixel(0, 0, qRgb(0, 0, 0));
  overBlack.setPixel(1, 0, qRgb(10, 200, 30));
  overBlack.setPixel(2, 0, qRgb(0, 0, 0));
  const struct {
    QImage image;
    int bits;
    QImage expected;
  } cases[] = {{indexed, 4, indexed}, {rgb, 24, rgb}, {alpha, 24, overBlack}};
  for (const auto& c : cases) {
    // The clipboard takes ownership of the data in setMimeData(), so it is not deleted here.
    auto* data = new QMimeData;
    data->setImageData(c.image);
    QGuiApplication::clipboard()->setMimeData(data);
    ASSERT_TRUE(clipboard.has(ClipFormat::Dib));
    const std::optional<Bytes> dib = clipboard.dib();
    ASSERT_TRUE(dib);
    // Byte 14 of the header is the low byte of the bits per pixel.
    EXPECT_EQ((*dib)[14], c.bits);
    const QImage back = ImageOfDib(*dib);
    ASSERT_EQ(back.size(), c.expected.size());
    for (int y = 0; y < back.height(); ++y)
      for (int x = 0; x < back.width(); ++x)
        ASSERT_EQ(back.pixel(x, y), c.expected.pixel(x, y)) << c.bits << " bits at " << x << "," << y;
  }
}

TEST_F(QtClipboardTest, TheMapPictureIsOfferedAsSvgAndImage) {
  const auto disk = [](Canvas& c, std::uint32_t, std::uint32_t) {
    c.setBrush(RGB(0, 0, 0));
    c.ellipse(400, 1000, 1000, 400);
  };
  ASSERT_TRUE(clipboard.setPicture(1440, 1440, disk));
  EXPECT_TRUE(clipboard.has(ClipFormat::Picture));
  EXPECT_TRUE(clipboard.has(ClipFormat::Dib));
  EXPECT_TRUE(held()->data(QStringLiteral("image/svg+xml")).contains("<svg"));

  clipboard.setText("kept");
  // A picture of zero width is refused without touching the clipboard. The text put just before
  // had already replaced the first picture, so neither picture is there afterwards.
  EXPECT_FALSE(clipboard.setPicture(0, 1440, disk));
  EXPECT_EQ(clipboard.text(), "kept");
  EXPECT_FALSE(clipboard.has(ClipFormat::Picture));
}

}  // namespace
}  // namespace vt
