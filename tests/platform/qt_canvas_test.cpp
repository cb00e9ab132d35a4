// The Qt drawing surface on an image: mapping, text alignment, pens, brushes and extents.
#include "platform/qt_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

#include "support/qt_app.h"

namespace vt {
namespace {

// Draws through a QtCanvas on a white image and then locates or counts the pixels that came out.
// Draw() makes painter and canvas for one callback and returns the finished image, which Inked()
// and InkOf() examine. Canvas coordinates are twips, 1440 to the inch, with y growing upward from
// the bottom left, while image rows count downward. At 96 dpi a pixel is thus 15 twips, this
// default image spans 3000 by 2250 twips, and height y falls near row kHeight - y / 15.
constexpr int kWidth = 200;
constexpr int kHeight = 150;

// Makes the application only when there is none yet, since a process can hold just one and drawing
// text needs it.
void EnsureApp() {
  if (!QCoreApplication::instance()) test::TestApp();
}

// A white image of kWidth x kHeight pixels drawn at dpi through a canvas.
QImage Draw(double dpi, const std::function<void(QtCanvas&)>& draw, int width = kWidth,
            int height = kHeight) {
  EnsureApp();
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    // The inner block destroys the canvas while the painter it draws with is still active.
    QtCanvas canvas = QtCanvas::forDrawingArea(painter, dpi, QSizeF(width, height));
    draw(canvas);
  }
  // A painter has to be finished before its image is handed on.
  painter.end();
  return image;
}

// Tests for dark, not black: pure red has a grey value of 87 and dark blue one of 20, so both
// count as ink.
bool Inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The box starts inside out, so the first dark pixel sets all four sides. Without any ink, count
// stays 0 and right lies left of left.
struct Ink {
  int count = 0;
  double cx = 0, cy = 0;  // darkness-weighted centre
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Ink InkOf(const QImage& image) {
  Ink ink;
  double weight = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const double w = (255 - qGray(image.pixel(x, y))) / 255.0;
      if (w <= 0) continue;
      weight += w;
      ink.cx += w * x;
      ink.cy += w * y;
      // Faint pixels weigh in the centre but do not widen the box, which takes only those more
      // than half dark.
      if (w > 0.5) {
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  if (weight > 0) {
    ink.cx /= weight;
    ink.cy /= weight;
  }
  return ink;
}

TEST(QtCanvasTest, ADiskOneInchFromTheBottomLeftLandsOneInchFromTheImagesBottomLeft) {
  for (const double dpi : {96.0, 192.0}) {
    SCOPED_TRACE(dpi);
    const QImage image = Draw(dpi, [](QtCanvas& c) {
      c.setPen(PenStyle::Null, 0);
      c.setBrush(RGB(0, 0, 0));
      // The corners are given as left, top, right, bottom, with top the larger y. The centre is at
      // 1440 twips both ways, so at 96 dpi it falls on column 96 and row 300 - 96 = 204, and the
      // disk is 20 pixels wide.
      c.ellipse(1440 - 150, 1440 + 150, 1440 + 150, 1440 - 150);
    }, 400, 300);
    const Ink ink = InkOf(image);
    const double inch = dpi;
    EXPECT_NEAR(ink.cx, inch, 0.3);
    EXPECT_NEAR(ink.cy, 300 - inch, 0.3);
    // 300 twips across.
    EXPECT_NEAR(ink.right - ink.left + 1, 300 * dpi / 1440, 1.5);
  }
}

TEST(QtCanvasTest, TextIsAlignedAroundItsAnchorByTheAlignmentFlags) {
  // 1440 twips are 96 pixels and 1080 are 72, so the anchor lies at column 96, row 78.
  const int ax = 96, ay = kHeight - 72;  // the anchor (1440, 1080) in pixels
  const struct {
    const char* name;
    unsigned flags;
    bool leftOfAnchor, rightOfAnchor, aboveAnchor, belowAnchor;
  } cases[] = {
      {"left top", TA_LEFT | TA_TOP, false, true, false, true},
      {"right bottom", TA_RIGHT | TA_BOTTOM, true, false, true, false},
      {"center baseline", TA_CENTER | TA_BASELINE, true, true, true, false},
      {"right top", TA_RIGHT | TA_TOP, true, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = Draw(96, [&c](QtCanvas& canvas) {
      FontSpec font;
      font.height = -14;
      canvas.setFont(font);
      canvas.setTextAlign(c.flags);
      // Capital H has no part below the baseline, which the baseline case relies on.
      canvas.textOut({1440, 1080}, "HHH");
    });
    const Ink ink = InkOf(image);
    ASSERT_GT(ink.count, 20);
    // Two pixels of slack on each side keep ink that just touches the anchor from counting as
    // lying beyond it.
    EXPECT_EQ(ink.left < ax - 2, c.leftOfAnchor);
    EXPECT_EQ(ink.right > ax + 2, c.rightOfAnchor);
    EXPECT_EQ(ink.top < ay - 2, c.aboveAnchor);
    EXPECT_EQ(ink.bottom > ay + 2, c.belowAnchor);
  }
}

TEST(QtCanvasTest, TheTextColourAndTheGameCodepageAreUsed) {
  const QImage image = Draw(96, [](QtCanvas& c) {
    FontSpec font;
    font.height = -20;
    c.setFont(font);
    c.setTextColor(RGB(255, 0, 0));
    c.textOut({150, 1500}, "\xDB\xDB");  // two full blocks in codepage 437
  });
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Pixels blended with the white ground have more green and blue and are left out.
      if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) ++red;
    }
  // Solid blocks ink far more than a replacement character would.
  EXPECT_GT(red, 150);
}

TEST(QtCanvasTest, ADottedPenLeavesGapsWhereASolidPenDrawsThrough) {
  for (const PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
    const QImage image = Draw(96, [style](QtCanvas& c) {
      c.setPen(style, RGB(0, 0, 128));
      c.line({0, 720}, {2880, 720});
    });
    // 720 twips are 48 pixels, so the line runs along row 102.
    const int row = kHeight - 48;
    int inked = 0, blank = 0;
    // These 170 columns lie well inside the line, which reaches to column 192, so its ends cannot
    // count as gaps.
    for (int x = 10; x < 180; ++x) (Inked(image, x, row) ? inked : blank)++;
    EXPECT_GT(inked, 40);
    if (style == PenStyle::Dot) EXPECT_GT(blank, 40);
    else EXPECT_EQ(blank, 0);
    // The one-pixel line is sharp: the rows beside it stay white.
    EXPECT_FALSE(Inked(image, 50, row - 1));
    EXPECT_FALSE(Inked(image, 50, row + 1));
  }
}

TEST(QtCanvasTest, ANullBrushLeavesTheInsideWhiteAndANullPenDrawsNoOutline) {
  // No brush colour means no filling, and the Null style means no outline; each half of the test
  // leaves out one of them.
  const auto disk = [](PenStyle pen, std::optional<Color> brush) {
    return Draw(96, [=](QtCanvas& c) {
      c.setPen(pen, RGB(0, 0, 0));
      c.setBrush(brush);
      c.ellipse(1440 - 600, 1440 + 600, 1440 + 600, 1440 - 600);
    });
  };
  const int cx = 96, cy = kHeight - 96, rim = 96 - 40;  // radius 600 twips = 40 pixels
  const QImage hollow = disk(PenStyle::Solid, std::nullopt);
  EXPECT_EQ(hollow.pixel(cx, cy), qRgb(255, 255, 255));
  EXPECT_TRUE(Inked(hollow, rim, cy));

  const QImage filled = disk(PenStyle::Null, RGB(255, 0, 0));
  EXPECT_EQ(filled.pixel(cx, cy), qRgb(255, 0, 0));
  EXPECT_EQ(filled.pixel(rim + 1, cy), qRgb(255, 0, 0));  // red up to the edge, no black rim
  // Two pixels outside the radius, so the filling must not spill over either.
  EXPECT_EQ(filled.pixel(rim - 2, cy), qRgb(255, 255, 255));
}

TEST(QtCanvasTest, PolygonsAreFilledAndPolylinesAreNot) {
  // In pixels from the bottom left: (180, 20), (100, 127) and (20, 20). The order makes the bottom
  // edge the side from the last point back to the first, the one only a closed figure draws.
  const Point triangle[] = {{2700, 300}, {1500, 1900}, {300, 300}};
  for (const bool closed : {true, false}) {
    const QImage image = Draw(96, [&](QtCanvas& c) {
      c.setPen(PenStyle::Solid, RGB(0, 0, 0));
      c.setBrush(RGB(0, 128, 0));
      if (closed) c.polygon(triangle);
      else c.polyline(triangle);
    });
    // Fifty pixels above the bottom and midway across, inside the triangle and clear of its sides.
    const QRgb inside = image.pixel(100, kHeight - 50);
    EXPECT_EQ(inside, closed ? qRgb(0, 128, 0) : qRgb(255, 255, 255));
    // A polyline of three points draws two sides: the closing bottom edge is missing.
    EXPECT_EQ(Inked(image, 100, kHeight - 20), closed);
  }
}

TEST(QtCanvasTest, LinesKeepTheirVisibleWidthOnDenserDevices) {
  const struct {
    double dpi;
    int pixels;
  } cases[] = {{48, 1}, {96, 1}, {288, 3}};
  // The width grows with dpi / 96 but does not fall below one pixel: 288 / 96 gives 3, while 48 /
  // 96 would be half a pixel and still draws 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    const QImage image = Draw(c.dpi, [](QtCanvas& canvas) {
      canvas.setPen(PenStyle::Solid, RGB(0, 0, 0));
      // Long enough to cross the middle row at each resolution: 3000 twips are 100 pixels at 48
      // dpi, and the row is 75 from the bottom.
      canvas.line({480, 0}, {480, 3000});
    });
    const int row = kHeight / 2;
    int inked = 0;
    for (int x = 0; x < kWidth; ++x) inked += Inked(image, x, row);
    EXPECT_EQ(inked, c.pixels);
  }
}

TEST(QtCanvasTest, TextExtentsAreTwipsWhateverTheResolution) {
  const auto extent = [](double dpi, int height, std::string_view text) {
    Size s;
    // Only the measurement is wanted, so the image is dropped and the size leaves through the
    // captured s.
    Draw(dpi, [&](QtCanvas& c) {
      FontSpec font;
      font.height = height;
      c.setFont(font);
      s = c.textExtent(text);
    });
    return s;
  };
  const Size at96 = extent(96, -8, "Planet 123");
  const Size at600 = extent(600, -8, "Planet 123");
  EXPECT_NEAR(at600.cx, at96.cx, at600.cx * 0.06);
  EXPECT_NEAR(at600.cy, at96.cy, at600.cy * 0.1);
  // An 8 point face: 160 twips of character height, a little more from line to line.
  EXPECT_GE(at600.cy, 160);
  // Eight points of 20 twips are 160; the upper bound allows half as much again for the line
  // spacing.
  EXPECT_LE(at600.cy, 240);
  EXPECT_GT(extent(600, -8, "Planet 123 and more").cx, at600.cx);
  EXPECT_EQ(extent(600, -8, "").cx, 0);
  // A positive height is the cell height itself.
  EXPECT_NEAR(extent(600, 8, "Planet").cy, 160, 8);
}

TEST(QtCanvasTest, AFontIsMadeOnceForItsDescriptionAndMeasuresAsBefore) {
  Draw(96, [](QtCanvas& c) {
    const FontSpec large{24, 700, false, 34, "Helvetica"};
    const FontSpec small{-8, 400, true, 34, "Helvetica"};
    c.setFont(large);
    // A copy of a QFont shares its data, and isCopyOf holds only while that is so. Two fonts built
    // separately from one description would compare equal but fail it, which is how the test tells
    // a reused font from a new one.
    const QFont first = c.font();
    const Size extent = c.textExtent("Label 12");
    c.setFont(small);
    EXPECT_FALSE(c.font().isCopyOf(first));
    c.setFont(large);
    EXPECT_TRUE(c.font().isCopyOf(first));  // the font made before, not a new one
    EXPECT_EQ(c.textExtent("Label 12"), extent);
  });
}

}  // namespace
}  // namespace vt
