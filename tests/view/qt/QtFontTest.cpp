/*
 * Checks ToLogFont, which turns a chosen QFont back into a font record. The face, em height,
 * weight and styles come from the QFont, while escapement, character set and pitch-and-family are
 * kept from the base record.
 */
#include "view/qt/QtFont.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(QtFontTest, AChosenFontBecomesARecordKeepingWhatTheChooserDoesNotShow) {
  LogFontW base = MakeLogFont(u"Arial", 12, 500, 0x20, -900);
  base.charSet = 1;
  QFont chosen(QStringLiteral("DejaVu Serif"));
  chosen.setPixelSize(19);
  chosen.setWeight(QFont::Bold);
  chosen.setItalic(true);
  chosen.setUnderline(true);

  const LogFontW record = ToLogFont(chosen, base);
  EXPECT_EQ(record.FaceName(), "DejaVu Serif");
  EXPECT_EQ(record.height, -19);  // the em height, as a chooser's size means
  EXPECT_EQ(record.weight, 700);
  EXPECT_EQ(record.italic, 1);
  EXPECT_EQ(record.underline, 1);
  EXPECT_EQ(record.strikeOut, 0);
  EXPECT_EQ(record.escapement, -900);
  EXPECT_EQ(record.charSet, 1);
  EXPECT_EQ(record.pitchAndFamily, 0x20);
}

TEST(QtFontTest, PointSizesBecomePixelsAtNinetySixPerInch) {
  QFont chosen(QStringLiteral("DejaVu Sans"));
  chosen.setPointSize(12);
  // 12 points at 96 per inch is 12 × 96 / 72 = 16 pixels, stored negative as an em height.
  EXPECT_EQ(ToLogFont(chosen, LogFontW{}).height, -16);
}

TEST(QtFontTest, AnEmHeightRecordComesBackUnchanged) {
  const LogFontW record = MakeLogFont(u"DejaVu Sans", -13, 400, 0x20);
  EXPECT_EQ(ToLogFont(ToQFont(record), record), record);
}

}  // namespace
}  // namespace tessaro
