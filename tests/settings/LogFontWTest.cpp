#include "settings/LogFontW.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

LogFontW EveryFieldSet() {
  LogFontW font;
  font.height = -13;
  font.width = 7;
  font.escapement = -900;
  font.orientation = 2700;
  font.weight = 700;
  font.italic = 1;
  font.underline = 2;
  font.strikeOut = 3;
  font.charSet = 0xEE;
  font.outPrecision = 4;
  font.clipPrecision = 5;
  font.quality = 6;
  font.pitchAndFamily = 0x22;
  font.SetFaceName("Déjà Vu \xF0\x9D\x84\x9E");  // a musical symbol: a surrogate pair
  return font;
}

TEST(LogFontWTest, HexRoundTripIsExact) {
  const LogFontW font = EveryFieldSet();
  const std::string hex = font.ToHex();
  ASSERT_EQ(hex.size(), 2 * LogFontW::kSize);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(LogFontW::FromHex(hex), font);
  EXPECT_EQ(font.FaceName(), "Déjà Vu \xF0\x9D\x84\x9E");
}

TEST(LogFontWTest, BytesFollowTheWindowsLayout) {
  const LogFontW font = MakeLogFont(u"Arial", 12, 500, 0x20, -900);
  const std::string expected = std::string("0c000000") + "00000000" + "7cfcffff" + "00000000" +
                               "f4010000" + "00000000000000" + "20" + "41007200690061006c00" +
                               std::string(2 * (LogFontW::kSize - 38), '0');
  EXPECT_EQ(font.ToHex(), expected);
  EXPECT_EQ(font.FaceName(), "Arial");
}

// The record holds its face name little-endian: text stored big-endian reads as other
// characters, never swapped by guesswork.
TEST(LogFontWTest, FaceNameUnitsAreLittleEndianInTheRecord) {
  const std::string record = std::string(2 * 28, '0');
  const struct {
    const char* faceHex;
    std::string_view face;
  } cases[] = {
      {"410034d81edd", "A\xF0\x9D\x84\x9E"},  // little-endian, with a surrogate pair
      {"0041d834dd1e", "\xE4\x84\x80\xE3\x93\x98\xE1\xBB\x9D"},  // big-endian: U+4100 U+34D8 U+1EDD
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faceHex);
    EXPECT_EQ(LogFontW::FromHex(record + c.faceHex).FaceName(), c.face);
  }
}

TEST(LogFontWTest, ShortOrDamagedTextReadsMissingBytesAsZero) {
  struct Case {
    const char* hex;
    int height;
    int width;
    int weight;
  };
  const Case cases[] = {
      {"", 0, 0, 0},
      {"1", 0, 0, 0},                       // half a pair
      {"10", 16, 0, 0},
      {"1000000005", 16, 5, 0},
      {"10zz0000050000000000000000900100", 16, 0, 0},  // stops at the first bad pair
      {"FF000000", 255, 0, 0},             // upper case accepted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    LogFontW expected;
    expected.height = c.height;
    expected.width = c.width;
    expected.weight = c.weight;
    EXPECT_EQ(LogFontW::FromHex(c.hex), expected);
  }
  const LogFontW font = EveryFieldSet();
  EXPECT_EQ(LogFontW::FromHex(font.ToHex() + "abcdef"), font);  // digits past the record
}

TEST(LogFontWTest, FaceNameIsCutToThirtyOneUnitsWithoutSplittingAPair) {
  LogFontW font;
  font.SetFaceName(std::string(40, 'a'));
  EXPECT_EQ(font.FaceName(), std::string(31, 'a'));
  EXPECT_EQ(font.faceName[31], 0);
  font.SetFaceName(std::string(30, 'a') + "\xF0\x9D\x84\x9E");  // the pair would need units 31, 32
  EXPECT_EQ(font.FaceName(), std::string(30, 'a'));
  font.SetFaceName("a\xFF" "b\xC3");  // malformed UTF-8
  EXPECT_EQ(font.FaceName(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  font.faceName = {u'x', 0xD800, u'y'};  // an unpaired surrogate
  EXPECT_EQ(font.FaceName(), "x\xEF\xBF\xBDy");
}

}  // namespace
}  // namespace tessaro
