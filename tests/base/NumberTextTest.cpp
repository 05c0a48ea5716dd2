/*
 * Checks NumberText against the C library: FormatFixed must match snprintf "%.*f" character for
 * character, and ParseDouble and ParseInt must follow the library's leading-number rules. Plain
 * decimals, which ParseDouble reads by its own faster route, are compared bit for bit with strtod.
 * Fixed-seed random inputs keep the large sweeps reproducible.
 */
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <random>

namespace tessaro {
namespace {

// The reference: printf's "%.*f" in the C locale the test runs under.
std::string Printf(double value, int decimals) {
  // 512 bytes is enough for 1e300 at six decimals: 301 integer digits plus sign, point and
  // decimals.
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

TEST(NumberTextTest, FixedFormatsAsPrintfDoes) {
  // Halves that the scaling rounds either way, and values on both sides of them.
  const double cases[] = {0.0, -0.0, 41.5, -41.5, 2.0000005, 0.0000005, 1e-9, -1e-9,
                          999999999.0000005, 1125899906.8424625, 0.0000015, 0.0000025,
                          45000.123456789, 328.08399, 1e15, 123456789012.5, 0.125, 2.5,
                          9.9999995, -9.9999995, 1e300, -2.675};
  for (double v : cases) {
    for (int decimals : {0, 1, 2, 6}) {
      EXPECT_EQ(FormatFixed(v, decimals), Printf(v, decimals)) << v << " " << decimals;
    }
  }
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> coordinate(-180, 180), day(30000, 60000),
      large(1e8, 1e9);
  for (int i = 0; i < 300000; ++i) {
    const double v = i % 3 == 0 ? coordinate(random) : i % 3 == 1 ? day(random) : large(random);
    // ASSERT stops the sweep at the first mismatch instead of reporting thousands. Comparing with
    // six decimals shows that this is the default of FormatFixed.
    ASSERT_EQ(FormatFixed(v), Printf(v, 6)) << v;
  }
}

TEST(NumberTextTest, ParsesLikeTheCLibrary) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"  41.5, 2", 41.5}, {"+3", 3}, {"-7e2x", -700}, {"abc", 0}, {"", 0}, {"nan", 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
  EXPECT_EQ(ParseInt(" 250\r"), 250);
  // A value beyond the int range gives 0, and the trailing carriage return is ignored.
  EXPECT_EQ(ParseInt("99999999999"), 0);
}

// Plain decimals take a quicker way than the library's: every value must be the same, to the
// last bit, sign of zero included.
TEST(NumberTextTest, PlainDecimalsParseToTheLibrarysValue) {
  const auto library = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
  const char* const cases[] = {"-0.0", "0", ".5", "-.5", "7.", "000123.4500", "1.2.3", "12,5",
                               "999999999999999", "9999999999999999", "0.1234567890123456",
                               "41.500000e1", "-2.000001Z", "1e5", "-"};
  for (const char* text : cases) {
    const double expected = library(text);
    // Sign and value are checked separately because -0.0 == 0.0 is true, so only signbit catches a
    // lost minus.
    EXPECT_EQ(std::signbit(ParseDouble(text)), std::signbit(expected)) << text;
    EXPECT_EQ(ParseDouble(text), expected) << text;
  }
  std::mt19937_64 random(11);
  for (int i = 0; i < 200000; ++i) {
    std::string text = random() % 2 == 0 ? "-" : "";
    const auto digits = static_cast<int>(1 + random() % 17);
    // The point index runs from 0 to digits: 0 gives a leading ".", and digits adds no point at
    // all, since the loop stops before reaching it.
    const auto point = static_cast<int>(random() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    ASSERT_EQ(ParseDouble(text), library(text)) << text;
  }
}

}  // namespace
}  // namespace tessaro
