// The clipboard viewer's window: what it shows for each kind of clipboard data.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QBuffer>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>

#include "clip_view_window.h"
#include "support/qt_app.h"

namespace vt {
namespace {

// A picture 200 by 100 units, red but for a white border.
const QByteArray kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 100'>"
    "<rect x='20' y='10' width='160' height='80' fill='#ff0000'/></svg>";

// The clipboard takes ownership of the data, so a caller must neither delete it nor use it again
// afterwards.
void PutOnClipboard(QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data); }

// The caller owns the result until it goes to the clipboard, and may add further formats before
// that.
QMimeData* Svg() {
  auto* data = new QMimeData;
  data->setData(QString::fromUtf8(kSvgMimeType), kSvg);
  return data;
}

// The clipboard is shared by the whole process, so it is emptied before each test. Otherwise a
// window would open with what the test before had left there.
class ClipViewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application must exist before the clipboard is touched or a window is made.
    test::TestApp();
    QGuiApplication::clipboard()->clear();
  }
};

TEST_F(ClipViewWindowTest, ShowsTextAndFollowsTheClipboard) {
  ClipViewWindow window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Clipboard viewer"));
  EXPECT_EQ(window.shownKind(), ClipKind::Empty);
  EXPECT_EQ(window.statusText(), QStringLiteral("The clipboard is empty"));

  QGuiApplication::clipboard()->setText(QStringLiteral("Ships\nof turn 12"));
  // No events are processed in between, so the window has to have updated by the time setText
  // returns.
  EXPECT_EQ(window.shownKind(), ClipKind::Text);
  EXPECT_EQ(window.shownText(), QStringLiteral("Ships\nof turn 12"));
  // The line break counts as a character: 5 + 1 + 10 = 16.
  EXPECT_EQ(window.statusText(), QStringLiteral("Text, 16 characters in 2 lines"));

  window.clearClipboard();
  EXPECT_EQ(window.shownKind(), ClipKind::Empty);
  EXPECT_TRUE(window.shownText().isEmpty());
}

TEST_F(ClipViewWindowTest, ShowsAnSvgPictureScaledIntoTheWindow) {
  PutOnClipboard(Svg());
  ClipViewWindow window;  // shows what the clipboard holds already
  EXPECT_EQ(window.shownKind(), ClipKind::Svg);
  EXPECT_EQ(window.statusText(), QStringLiteral("Picture (SVG), 200 x 100"));

  window.resize(400, 400);
  window.show();
  // The red rectangle spans 20 to 180 across and 10 to 90 down, so the picture's centre at 100, 50
  // lies well inside it. It stays red at whatever scale the picture is drawn, as long as it is
  // centred in the window.
  const QImage shot = window.centralWidget()->grab().toImage();
  const QPoint middle(shot.width() / 2, shot.height() / 2);
  EXPECT_EQ(QColor(shot.pixel(middle)), QColor(Qt::red));
  EXPECT_EQ(QColor(shot.pixel(2, 2)), QColor(Qt::white));
}

TEST_F(ClipViewWindowTest, PrefersThePictureAndOffersTheOtherKinds) {
  ClipViewWindow window;
  QMimeData* data = Svg();
  // The pixels are left unset, since only the size and the depth of this image are checked,
  // through the status text.
  data->setImageData(QImage(106, 94, QImage::Format_RGB32));
  data->setText(QStringLiteral("Galaxy map"));
  PutOnClipboard(data);
  // The kinds come back with the preferred one first, and that is the one the window shows
  // unasked.
  EXPECT_EQ(ClipKinds(QGuiApplication::clipboard()->mimeData()),
            (std::vector<ClipKind>{ClipKind::Svg, ClipKind::Image, ClipKind::Text}));
  EXPECT_EQ(window.shownKind(), ClipKind::Svg);

  window.display(ClipKind::Image);
  EXPECT_EQ(window.shownKind(), ClipKind::Image);
  EXPECT_EQ(window.statusText(), QStringLiteral("Picture (bitmap), 106 x 94 pixels, 32 bits per pixel"));
  window.display(ClipKind::Text);
  EXPECT_EQ(window.shownText(), QStringLiteral("Galaxy map"));

  // New data shows its preferred kind again.
  PutOnClipboard(Svg());
  EXPECT_EQ(window.shownKind(), ClipKind::Svg);
  window.display(ClipKind::Text);  // not there: the picture stays
  EXPECT_EQ(window.shownKind(), ClipKind::Svg);
}

TEST_F(ClipViewWindowTest, DataItCannotShowIsNamedByItsFormats) {
  ClipViewWindow window;
  auto* data = new QMimeData;
  // The type says SVG but the content does not parse, so the offered format alone must not make
  // this count as a picture.
  data->setData(QString::fromUtf8(kSvgMimeType), "<svg broken");
  data->setData(QStringLiteral("application/x-packed"), "\x01\x02");
  PutOnClipboard(data);
  EXPECT_EQ(window.shownKind(), ClipKind::Other);
  // Only the lead text and one format name are checked, which leaves the order and wording of the
  // rest of the list open.
  EXPECT_TRUE(window.statusText().startsWith(QStringLiteral("Other data: ")));
  EXPECT_TRUE(window.statusText().contains(QStringLiteral("application/x-packed")));
}

TEST_F(ClipViewWindowTest, ShowsACopiedShipPictureTheRightWayUp) {
  // A 16-colour picture as Vortanis copies one, offered only as BMP bytes: blue with a red
  // top row.
  QImage ship(106, 94, QImage::Format_Indexed8);
  // With no more than 16 colours in the table Qt writes the BMP with 4 bits per pixel, although
  // the image in memory has 8. The status text below must therefore give the depth of the copied
  // data.
  ship.setColorTable({qRgb(0, 0, 255), qRgb(255, 0, 0)});
  ship.fill(0);
  // BMP files normally store the bottom row first, so a reader that missed this would show the red
  // row at the bottom.
  for (int x = 0; x < 106; ++x) ship.setPixel(x, 0, 1);
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(ship.save(&buffer, "BMP"));
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/bmp"), bmp);
  PutOnClipboard(data);

  ClipViewWindow window;
  EXPECT_EQ(window.shownKind(), ClipKind::Image);
  EXPECT_EQ(window.statusText(), QStringLiteral("Picture (bitmap), 106 x 94 pixels, 4 bits per pixel"));
  // Grabs the widget inside the scroll area and not the visible part of it, so the coordinates are
  // the picture's own and row 93 is its last.
  const QImage shown = window.findChild<QScrollArea*>()->widget()->grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(50, 0)), QColor(Qt::red));
  EXPECT_EQ(QColor(shown.pixel(50, 93)), QColor(Qt::blue));
}

}  // namespace
}  // namespace vt
