// A label as a one-bit mask: rows from the bottom up, the leftmost pixel in the high bit.

#include "view3d/qt/LabelBitmap.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "view/qt/QtFont.h"

namespace tessaro {
namespace {

QFont LabelFont() {
  LogFontW font;
  font.height = 20;
  return ToQFont(font);
}

// The lowest row (from the bottom) with a pixel set; -1 for an empty mask.
int LowestInkedRow(const LabelBitmap& label) {
  for (int row = 0; row < label.height; ++row) {
    for (int x = 0; x < label.width; ++x) {
      if (label.IsSet(x, row)) return row;
    }
  }
  return -1;
}

TEST(LabelBitmap, TextBecomesAMaskOfItsOwnSizeStandingOnItsBaseline) {
  const QFont font = LabelFont();
  const QFontMetrics metrics(font);
  const LabelBitmap label = LabelBitmap::Render(QStringLiteral("Cima"), font);
  EXPECT_EQ(label.width, metrics.horizontalAdvance(QStringLiteral("Cima")));
  EXPECT_EQ(label.height, metrics.height());
  EXPECT_EQ(label.descent, metrics.descent());
  ASSERT_EQ(label.rows.size(), static_cast<size_t>(label.BytesPerRow() * label.height));
  EXPECT_NEAR(LowestInkedRow(label), label.descent, 1);  // the bottom row comes first
  EXPECT_LT(LowestInkedRow(LabelBitmap::Render(QStringLiteral("g"), font)), label.descent - 1);
  EXPECT_TRUE(LabelBitmap::Render(QString(), font).rows.empty());
}

TEST(LabelBitmap, EachRowHoldsItsPixelsHighBitFirstWithNothingInItsPadding) {
  const LabelBitmap label = LabelBitmap::Render(QStringLiteral("l"), LabelFont());
  ASSERT_GT(label.width, 0);
  // A narrow letter: one byte a row, its pixels left of the padding bits.
  ASSERT_EQ(label.BytesPerRow(), 1);
  const int padding = 8 - label.width;
  bool inked = false;
  for (const std::uint8_t row : label.rows) {
    EXPECT_EQ(row & ((1 << padding) - 1), 0);
    inked |= row != 0;
  }
  EXPECT_TRUE(inked);
}

}  // namespace
}  // namespace tessaro
