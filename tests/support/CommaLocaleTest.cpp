/*
 * Checks that CommaLocale sets both the C and C++ global locales to kName while it is in scope,
 * with a comma decimal point, and restores both previous names afterwards.
 */
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(CommaLocaleTest, WritesDecimalCommasWhileItLivesAndRestoresBothLocales) {
  const std::string cBefore = std::setlocale(LC_ALL, nullptr);
  const std::string cppBefore = std::locale().name();
  {
    const testing::CommaLocale comma;
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(std::locale().name(), testing::CommaLocale::kName);
  }
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), cBefore);
  EXPECT_EQ(std::locale().name(), cppBefore);
}

}  // namespace
}  // namespace tessaro
