/*
 * Draws onto white QImages through QtCanvas and checks the pixels against GDI conventions: lines
 * leave out their last point, box shapes stop short of their right and bottom, styled pens fill
 * their gaps with an opaque background, and text lands where its alignment asks. Draw renders each
 * scene into a fresh white image, and InkBox reduces the result to the box of non-white pixels, so
 * most expectations compare rectangles.
 */
#include "view/qt/QtCanvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRect>

#include <functional>
#include <string>

#include "view/qt/QtFont.h"

namespace tessaro {
namespace {

// Canvas colours keep red in the low byte and blue in the third, the reverse of QRgb, whose pixels
// also carry an opaque alpha byte.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;
constexpr ColorRef kYellow = 0x00FFFF;
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kBluePixel = 0xFF0000FF;
constexpr QRgb kYellowPixel = 0xFFFFFF00;
constexpr QRgb kWhitePixel = 0xFFFFFFFF;

QImage Draw(int width, int height, const std::function<void(QtCanvas&)>& draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QtCanvas canvas(image);
  draw(canvas);
  return image;
}

// The smallest rectangle holding every pixel that is not white; null when there is none.
QRect InkBox(const QImage& image) {
  // A null QRect united with another yields the other, so the first inked pixel seeds the box;
  // pixels at (2,5) and (11,5) give QRect(2,5,10,1).
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kWhitePixel) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Escapement is in tenths of a degree, as in a GDI font record; the 0 passed along is the
// pitch-and-family field.
LogFontW Arial(std::int32_t height, std::int32_t weight = 400, std::int32_t escapement = 0) {
  return MakeLogFont(u"Arial", height, weight, 0, escapement);
}

TEST(QtCanvasTest, OnePixelLinesLeaveOutTheirEndPoint) {
  struct Case {
    CanvasPoint from, to;
    QRect ink;
  };
  // Each line appears twice, reversed, and the left-out pixel follows the end: 2,5 to 12,5 inks x
  // 2..11, while 12,5 to 2,5 inks x 3..12. In the last case the pixel beside the omitted (1,1)
  // still lies on row 1, so the box keeps y 1 but starts at x 2.
  const Case cases[] = {{{2, 5}, {12, 5}, QRect(QPoint(2, 5), QPoint(11, 5))},
                        {{12, 5}, {2, 5}, QRect(QPoint(3, 5), QPoint(12, 5))},
                        {{4, 1}, {4, 9}, QRect(QPoint(4, 1), QPoint(4, 8))},
                        {{4, 9}, {4, 1}, QRect(QPoint(4, 2), QPoint(4, 9))},
                        {{1, 1}, {8, 8}, QRect(QPoint(1, 1), QPoint(7, 7))},
                        {{8, 8}, {1, 1}, QRect(QPoint(2, 2), QPoint(8, 8))},
                        {{1, 8}, {8, 1}, QRect(QPoint(1, 2), QPoint(7, 8))},
                        {{8, 4}, {1, 1}, QRect(QPoint(2, 1), QPoint(8, 4))}};
  for (const Case& c : cases) {
    const QImage image = Draw(16, 12, [&](QtCanvas& canvas) {
      canvas.SelectPen({PenStyle::kSolid, 1, kRed});
      canvas.MoveTo(c.from.x, c.from.y);
      canvas.LineTo(c.to.x, c.to.y);
    });
    EXPECT_EQ(InkBox(image), c.ink)
        << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    EXPECT_EQ(image.pixel(c.from.x, c.from.y), kRedPixel);
  }
}

TEST(QtCanvasTest, PolylineLeavesOutOnlyItsLastPoint) {
  const CanvasPoint corner[] = {{2, 2}, {10, 2}, {10, 8}};
  const QImage image = Draw(16, 12, [&](QtCanvas& canvas) {
    canvas.SelectPen({PenStyle::kSolid, 1, kRed});
    canvas.Polyline(corner);
  });
  // The corner (10,2) ends one segment and starts the next, so it is drawn; only (10,8) is left
  // out, which ends the box at row 7.
  EXPECT_EQ(InkBox(image), QRect(QPoint(2, 2), QPoint(10, 7)));
  EXPECT_EQ(image.pixel(10, 2), kRedPixel);
}

// Gaps show the background colour on an opaque background, as GDI's styled lines do.
TEST(QtCanvasTest, DottedPenDrawsThreeOnThreeOff) {
  for (bool transparent : {true, false}) {
    const QImage image = Draw(16, 3, [&](QtCanvas& canvas) {
      canvas.SetTransparentBackground(transparent);
      canvas.SetBackgroundColor(kYellow);
      canvas.SelectPen({PenStyle::kDot, 1, kRed});
      canvas.MoveTo(0, 1);
      canvas.LineTo(12, 1);
    });
    std::string pattern;
    // The scan includes x 12, the line's left-out end point, which shows as '.' in both modes.
    for (int x = 0; x < 13; ++x) {
      const QRgb pixel = image.pixel(x, 1);
      pattern += pixel == kRedPixel ? '#' : pixel == kYellowPixel ? 'y' : '.';
    }
    EXPECT_EQ(pattern, transparent ? "###...###...." : "###yyy###yyy.");
  }
}

// Unlike a box shape, the polygon's outline reaches its vertices at 12; the left and right edges
// take the pen colour and the inside takes the brush.
TEST(QtCanvasTest, PolygonIsFilledWithTheBrushAndOutlinedWithThePen) {
  const CanvasPoint square[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
  const QImage image = Draw(16, 16, [&](QtCanvas& canvas) {
    canvas.SelectPen({PenStyle::kSolid, 1, kBlue});
    canvas.SelectBrush({kRed, false});
    canvas.Polygon(square);
  });
  EXPECT_EQ(InkBox(image), QRect(QPoint(2, 2), QPoint(12, 12)));
  EXPECT_EQ(image.pixel(2, 7), kBluePixel);
  EXPECT_EQ(image.pixel(12, 7), kBluePixel);
  EXPECT_EQ(image.pixel(7, 7), kRedPixel);
}

TEST(QtCanvasTest, BoxShapesKeepGdiRightAndBottomOutside) {
  // Left, top, right, bottom, as gdiBox shows: the ink ends at 12 and 9, one short of the right
  // and bottom.
  const CanvasRect box{3, 4, 13, 10};
  const QRect gdiBox(QPoint(3, 4), QPoint(12, 9));
  struct Case {
    const char* what;
    std::function<void(QtCanvas&)> draw;
    QRect ink;
  };
  const Case cases[] = {
      {"ellipse", [&](QtCanvas& c) { c.Ellipse(box); }, gdiBox},
      {"rectangle", [&](QtCanvas& c) { c.Rectangle(box); }, gdiBox},
      {"fill", [&](QtCanvas& c) { c.FillRect(box, kRed); }, gdiBox},
      {"rectangle without pen",
       [&](QtCanvas& c) {
         // With the null pen only the brush paints, and its area ends one more pixel short on the
         // right and bottom.
         c.SelectPen({PenStyle::kNull, 1, 0});
         c.SelectBrush({kRed, false});
         c.Rectangle(box);
       },
       QRect(QPoint(3, 4), QPoint(11, 8))},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InkBox(Draw(16, 14, c.draw)), c.ink) << c.what;
  }
}

// Whether ink from `low` to `high` lies on the side of `reference` that `align` asks for: after
// it for left and top, before it for right and bottom, across it for centre and baseline
// (the test text has a descender).
bool PlacedBy(unsigned align, int low, int high, int reference) {
  switch (align) {
    case kAlignLeft: return low >= reference;  // also kAlignTop
    case kAlignRight:
    case kAlignBottom: return high < reference;
    // Centre and baseline need ink strictly on both sides of the reference; ink that merely
    // touches it fails.
    default: return low < reference && high > reference;
  }
}

TEST(QtCanvasTest, TextLandsOnTheAlignedSideOfTheReferencePoint) {
  constexpr int kX = 60, kY = 40;
  const unsigned horizontal[] = {kAlignLeft, kAlignCenter, kAlignRight};
  const unsigned vertical[] = {kAlignTop, kAlignBaseline, kAlignBottom};
  for (unsigned h : horizontal) {
    for (unsigned v : vertical) {
      SCOPED_TRACE(h | v);
      const QRect ink = InkBox(Draw(120, 80, [&](QtCanvas& canvas) {
        canvas.SelectFont(Arial(-20));
        // Transparent so only glyphs count; an opaque background would fill the text box and widen
        // InkBox.
        canvas.SetTransparentBackground(true);
        canvas.SetTextAlign(h | v);
        canvas.TextOut(kX, kY, "Hg");
      }));
      ASSERT_FALSE(ink.isNull());
      EXPECT_TRUE(PlacedBy(h, ink.left(), ink.right(), kX)) << ink.left() << ".." << ink.right();
      EXPECT_TRUE(PlacedBy(v, ink.top(), ink.bottom(), kY)) << ink.top() << ".." << ink.bottom();
    }
  }
}

TEST(QtCanvasTest, OpaqueTextFillsItsBoxWithTheBackgroundColour) {
  for (bool transparent : {false, true}) {
    CanvasSize extent;
    const QImage image = Draw(80, 40, [&](QtCanvas& canvas) {
      canvas.SelectFont(Arial(-16));
      canvas.SetBackgroundColor(kYellow);
      canvas.SetTransparentBackground(transparent);
      canvas.SetTextAlign(kAlignRight | kAlignBottom);
      canvas.TextOut(70, 30, "ab");
      // Measured with the same font. An extent of 20 by 19 would put the box at x 50..69 and y
      // 11..29, with the corner at (70,30) excluded as in the box shapes.
      extent = canvas.TextExtent("ab");
    });
    if (transparent) {
      EXPECT_EQ(image.pixel(70 - extent.cx, 30 - extent.cy), kWhitePixel);
    } else {
      EXPECT_EQ(InkBox(image), QRect(70 - extent.cx, 30 - extent.cy, extent.cx, extent.cy));
      EXPECT_EQ(image.pixel(70 - extent.cx, 30 - extent.cy), kYellowPixel);
    }
  }
}

TEST(QtCanvasTest, EscapementMinus900RunsDownwardsFromTheReferencePoint) {
  constexpr int kX = 40, kY = 10;
  const QRect ink = InkBox(Draw(80, 200, [](QtCanvas& canvas) {
    canvas.SelectFont(Arial(-16, 400, -900));
    canvas.SetTransparentBackground(true);
    canvas.SetTextAlign(kAlignLeft | kAlignBaseline);
    canvas.TextOut(kX, kY, "Profile");
  }));
  ASSERT_FALSE(ink.isNull());
  // Taller than twice its width: the word runs vertically.
  EXPECT_GT(ink.height(), 2 * ink.width());
  EXPECT_GE(ink.top(), kY);
  EXPECT_LE(ink.top(), kY + 3);
  // Turned clockwise, the letters stand on the baseline at x and rise to the right of it.
  EXPECT_GE(ink.left(), kX - 1);
  EXPECT_LE(ink.left(), kX + 1);
}

TEST(QtCanvasTest, NegativeHeightIsTheEmAndPositiveTheCell) {
  const QFont em = ToQFont(Arial(-20));
  const QFont cell = ToQFont(Arial(20));
  EXPECT_EQ(QFontInfo(em).pixelSize(), 20);
  const QFontMetrics emMetrics(em);
  const QFontMetrics cellMetrics(cell);
  // A negative height sets the em, so the whole cell is taller than 20; a positive one sets the
  // cell, whose ascent plus descent is exactly 20.
  EXPECT_GT(emMetrics.ascent() + emMetrics.descent(), 20);
  EXPECT_EQ(cellMetrics.ascent() + cellMetrics.descent(), 20);
  EXPECT_EQ(QFontInfo(ToQFont(Arial(0))).pixelSize(), kDefaultFontPixelSize);

  QImage image(10, 10, QImage::Format_RGB32);
  QtCanvas canvas(image);
  canvas.SelectFont(Arial(20));
  EXPECT_EQ(canvas.TextExtent("x").cy, 20);
}

TEST(QtCanvasTest, FontRecordMapsFaceWeightAndStyles) {
  LogFontW record = Arial(-12, 700);
  record.italic = 1;
  record.underline = 1;
  record.strikeOut = 1;
  const QFont font = ToQFont(record);
  const QFontInfo info(font);
  // QFontInfo reports the family actually matched, so this holds only where the installed fonts
  // replace Arial with Liberation Sans.
  EXPECT_EQ(info.family(), "Liberation Sans");
  EXPECT_TRUE(info.bold());
  EXPECT_TRUE(info.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_TRUE(font.strikeOut());
  // Weight 0 gives a normal weight, not the thinnest one.
  EXPECT_EQ(ToQFont(Arial(-12, 0)).weight(), QFont::Normal);
  EXPECT_EQ(ToQFont(Arial(-12, 300)).weight(), QFont::Light);
}

TEST(QtCanvasTest, TextExtentGrowsWithTheText) {
  QImage image(10, 10, QImage::Format_RGB32);
  QtCanvas canvas(image);
  canvas.SelectFont(Arial(-14));
  const CanvasSize one = canvas.TextExtent("m");
  const CanvasSize three = canvas.TextExtent("mmm");
  EXPECT_GT(one.cx, 0);
  // An exact multiple: repeated letters add no extra spacing between them.
  EXPECT_EQ(three.cx, 3 * one.cx);
  EXPECT_EQ(three.cy, one.cy);
  EXPECT_EQ(canvas.TextExtent("").cx, 0);
}

TEST(QtCanvasTest, PrintMappingScalesAndCentresTheLogicalWindow) {
  QImage page(600, 600, QImage::Format_RGB32);
  page.fill(Qt::white);
  // A 100 by 50 logical window on a 600 by 600 page becomes 300 by 150 pixels, centred with
  // margins of (600 - 300) / 2 = 150 and (600 - 150) / 2 = 225.
  const PrintMapping mapping = ComputePrintMapping({100, 50}, {}, {300, 300}, {600, 600});
  {
    QtCanvas canvas(page, mapping);
    EXPECT_EQ(canvas.Size(), (CanvasSize{100, 50}));
    canvas.FillRect({0, 0, 100, 50}, kRed);
  }
  // The inner block ends the canvas's life before the page is read.
  EXPECT_EQ(InkBox(page), QRect(150, 225, 300, 150));
}

}  // namespace
}  // namespace tessaro
