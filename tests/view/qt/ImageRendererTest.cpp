/*
 * Tests RenderToRgbImage. It fills an image of the given size with the background colour and lets
 * a callback draw on a Canvas over it. The image's rows run from the top down.
 */
#include "view/qt/ImageRenderer.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

constexpr ColorRef kCyan = 0xFFFF00;
constexpr ColorRef kRed = 0x0000FF;

TEST(ImageRendererTest, DrawsOnTheBackgroundIntoATopDownRgbImage) {
  const RgbImage image = RenderToRgbImage(20, 10, kCyan, [](Canvas& canvas) {
    EXPECT_EQ(canvas.Size(), (CanvasSize{20, 10}));
    canvas.SelectPen({PenStyle::kSolid, 1, kRed});
    canvas.MoveTo(2, 7);
    canvas.LineTo(15, 7);
  });
  ASSERT_TRUE(image.IsValid());
  EXPECT_EQ(image.width, 20);
  EXPECT_EQ(image.height, 10);
  EXPECT_EQ(image.PixelAt(0, 0), Rgb::FromColorRef(kCyan));
  EXPECT_EQ(image.PixelAt(19, 9), Rgb::FromColorRef(kCyan));
  // The line from column 2 to 15 colours columns 2 to 14 of row 7 and leaves its end column 15 in
  // the background.
  EXPECT_EQ(image.PixelAt(2, 7), Rgb::FromColorRef(kRed));
  EXPECT_EQ(image.PixelAt(14, 7), Rgb::FromColorRef(kRed));
  EXPECT_EQ(image.PixelAt(15, 7), Rgb::FromColorRef(kCyan));
  EXPECT_EQ(image.PixelAt(2, 2), Rgb::FromColorRef(kCyan));
}

TEST(ImageRendererTest, EmptySizeGivesAnInvalidImageWithoutDrawing) {
  bool drawn = false;
  // A zero width or a negative height yields an invalid image, and the callback is never called.
  for (const CanvasSize size : {CanvasSize{0, 10}, CanvasSize{10, -1}}) {
    EXPECT_FALSE(
        RenderToRgbImage(size.cx, size.cy, kCyan, [&](Canvas&) { drawn = true; }).IsValid());
  }
  EXPECT_FALSE(drawn);
}

}  // namespace
}  // namespace tessaro
