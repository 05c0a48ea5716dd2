/*
 * Checks the conversions between byte encodings and UTF-8 against fixed byte strings: UTF-16 in
 * either byte order, repair and validation of ill-formed UTF-8, and single-byte code pages in both
 * directions. Every Append function is expected to add to its output rather than replace it. The
 * last test follows a two-step pattern: size the buffer from Utf8LengthOfSingleByte plus
 * kSingleByteWriteSpare, write through a raw pointer, then keep only the bytes up to the returned
 * end.
 */
#include "base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

// Each ill-formed sequence in the expectations below is written as copies of these bytes.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

TEST(CodePageTest, Utf16InEitherByteOrder) {
  // An unpaired high surrogate gives one replacement and leaves the unit after it intact; a lone
  // low surrogate and an odd trailing byte each give one replacement.
  const struct {
    const char* what;
    std::string bytes;
    ByteOrder order;
    std::string utf8;
  } cases[] = {
      {"little-endian", std::string("A\0\xF1\0\xAC\x20", 6), ByteOrder::kLittleEndian, "Añ€"},
      {"big-endian", std::string("\0A\0\xF1\x20\xAC", 6), ByteOrder::kBigEndian, "Añ€"},
      {"big-endian pair", "\xD8\x34\xDD\x1E", ByteOrder::kBigEndian, "\xF0\x9D\x84\x9E"},
      {"little-endian pair", "\x34\xD8\x1E\xDD", ByteOrder::kLittleEndian, "\xF0\x9D\x84\x9E"},
      {"unpaired high surrogate", std::string("\xD8\x00\0x", 4), ByteOrder::kBigEndian,
       std::string(kReplacement) + "x"},
      {"lone low surrogate", std::string("\xDC\x00", 2), ByteOrder::kBigEndian, std::string(kReplacement)},
      {"odd final byte", std::string("\0x\0", 3), ByteOrder::kBigEndian, "x" + std::string(kReplacement)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The output starts non-empty, so a result without the leading "<" would show that the
    // converter overwrote instead of appending.
    std::string utf8 = "<";
    AppendUtf16AsUtf8(c.bytes, c.order, utf8);
    EXPECT_EQ(utf8, "<" + c.utf8);
  }
}

// The non-ASCII character of four UTF-8 bytes needs a surrogate pair in UTF-16, so the round trip
// also covers pairing and unpairing.
TEST(CodePageTest, Utf16RoundTripsThroughUtf8) {
  const std::string text = "Déjà \xF0\x9D\x84\x9E €";
  std::string bytes;
  AppendUtf8AsUtf16Le(text, bytes);
  std::string back;
  AppendUtf16AsUtf8(bytes, ByteOrder::kLittleEndian, back);
  EXPECT_EQ(back, text);
  std::u16string units;
  AppendUtf8AsUtf16(text, units);
  EXPECT_EQ(units, u"Déjà \U0001D11E €");
}

// A lead byte cut short by another character or by the end gives a single replacement, while bytes
// that can never start or continue a valid sequence give one replacement each.
TEST(CodePageTest, IllFormedUtf8BecomesOneReplacementPerMaximalSubpart) {
  const std::string r(kReplacement);
  const struct {
    std::string bytes, valid;
  } cases[] = {
      {"a€b", "a€b"},
      {"\xC0\xAF", r + r},                     // overlong
      {"\xED\xA0\x80", r + r + r},             // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},     // above U+10FFFF
      {"\xE2\x82x", r + "x"},                  // cut by another character
      {"x\xE2\x82", "x" + r},                  // cut by the end
      {"\x80\xC3\xB1", r + "ñ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::string out;
    AppendValidUtf8(c.bytes, out);
    EXPECT_EQ(out, c.valid);
    // Validity must match repair exactly: a text is valid only when repairing it changes nothing.
    EXPECT_EQ(IsValidUtf8(c.bytes), c.bytes == c.valid);
  }
}

TEST(CodePageTest, Windows1252RoundTripsEveryByteAndMarksWhatItCannotHold) {
  std::string all;
  // All 256 byte values, so every byte must map to UTF-8 in a way that maps back to the same byte.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  std::string utf8;
  AppendWindows1252AsUtf8(all, utf8);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_NE(utf8.find("€"), std::string::npos);  // from 0x80
  std::string back;
  AppendUtf8AsWindows1252(utf8, kWindows1252DefaultChar, back);
  EXPECT_EQ(back, all);
  back.clear();
  // Characters the page lacks, and the stray byte that is not UTF-8, each become one
  // kWindows1252DefaultChar, which shows up as "#"; a character the page does hold becomes its
  // single byte.
  AppendUtf8AsWindows1252("m\xC3\xA1xima \xE2\x86\x92 \xFF", kWindows1252DefaultChar, back);
  EXPECT_EQ(back, "m\xE1xima # #");
}

TEST(CodePageTest, SingleByteCodePagesWriteExactlyTheirLength) {
  const struct {
    SingleByteCodePage page;
    std::string_view bytes, utf8;
  } cases[] = {
      {SingleByteCodePage::kWindows1252, "a\x80\x96\xA4\xE1", "a€–¤á"},
      {SingleByteCodePage::kLatin9, "a\x80\xA4\xBD", "a\xC2\x80€œ"},
  };
  for (const auto& c : cases) {
    // The spare bytes are room the writer may use beyond the exact length; the view taken from the
    // returned end must still hold exactly the expected bytes.
    std::string out(Utf8LengthOfSingleByte(c.bytes, c.page) + kSingleByteWriteSpare, '\0');
    const char* end = WriteSingleByteAsUtf8(c.bytes, c.page, out.data());
    EXPECT_EQ(std::string_view(out.data(), static_cast<size_t>(end - out.data())), c.utf8);
    // Byte 0x80 gives the euro sign in Windows-1252 but a two-byte control code in Latin9, where
    // the euro comes from 0xA4, so the page really changes the table.
    EXPECT_EQ(Utf8LengthOfSingleByte(c.bytes, c.page), c.utf8.size());
  }
}

}  // namespace
}  // namespace tessaro
