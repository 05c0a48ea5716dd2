/*
 * Compares FormatFixed with snprintf's "%.*f" on hand-picked values near halfway points and on
 * 300000 seeded random values. It also checks that ParseDouble and ParseInt read the leading
 * number of a text and give 0 for text they cannot use: letters, empty text, "nan" and an int that
 * is too large.
 */
#include "formats/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace tessaro {
namespace {

// The reference: printf's "%.*f" in the C locale the test runs under.
std::string Printf(double value, int decimals) {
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
  // The fixed seed makes every run test the same values. Each third of them comes from a
  // coordinate range, a day-number range or a nine-digit range, and all are formatted with
  // FormatFixed's default, which must match six decimals.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> coordinate(-180, 180), day(30000, 60000),
      large(1e8, 1e9);
  for (int i = 0; i < 300000; ++i) {
    const double v = i % 3 == 0 ? coordinate(random) : i % 3 == 1 ? day(random) : large(random);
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
  // A value beyond the int range reads as 0, not as a wrapped number.
  EXPECT_EQ(ParseInt("99999999999"), 0);
}

}  // namespace
}  // namespace tessaro
