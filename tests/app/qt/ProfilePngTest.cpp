/*
 * Renders a sample track's elevation profile to a PNG with RenderProfilePng and inspects the file:
 * its size matches the request, a corner carries the background colour with zero alpha, and enough
 * pure red pixels form the curve; an unwritable path makes it return false.
 */
#include "app/qt/ProfilePng.h"

#include <gtest/gtest.h>

#include <QImage>

#include "formats/TrackLoader.h"
#include "model/CTrack.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

TEST(ProfilePngTest, RendersTheProfileAtTheRequestedSize) {
  testing::TempFolder dir;
  CTrack track{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(track, std::string(TESSARO_TEST_DATA) + "/sample.plt"));
  const auto png = dir / "profile.png";
  ASSERT_TRUE(RenderProfilePng(track, png, ImageSize{400, 300}));

  QImage image(QString::fromStdString(png.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 400);
  EXPECT_EQ(image.height(), 300);
  // The default background, light cyan and marked transparent, fills the corners; the
  // curve is red.
  const QRgb corner = image.pixel(399, 299);
  EXPECT_EQ(QColor(corner).toRgb().name(), QColor(100, 255, 255).name());
  EXPECT_EQ(qAlpha(corner), 0);
  int curvePixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Masks off alpha so only the RGB value is compared with pure red.
      curvePixels += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    }
  }
  // Hundreds of red pixels, so a curve was drawn rather than a stray point.
  EXPECT_GT(curvePixels, 300);
}

TEST(ProfilePngTest, AnUnwritablePathFails) {
  CTrack track{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(track, std::string(TESSARO_TEST_DATA) + "/sample.plt"));
  EXPECT_FALSE(RenderProfilePng(track, "/nonexistent/folder/p.png", ImageSize{100, 80}));
}

}  // namespace
}  // namespace tessaro
