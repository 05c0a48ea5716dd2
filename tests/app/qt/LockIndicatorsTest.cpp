/*
 * Checks the status-bar lock indicators: each of the three slots shows its own label while its
 * lock is on and an empty string while off, and all stay empty when the platform cannot report key
 * states.
 */
#include "app/qt/LockIndicators.h"

#include <gtest/gtest.h>

#include <QStatusBar>

namespace tessaro {
namespace {

TEST(LockIndicatorsTest, EachLockIsNamedWhileOnAndBlankWhileOff) {
  QStatusBar bar;
  LockIndicators indicators(&bar);
  indicators.Show({true, false, true});
  EXPECT_EQ(indicators.Texts(), (std::array<QString, 3>{"MAY", "", "DES"}));
  indicators.Show({false, true, false});
  EXPECT_EQ(indicators.Texts(), (std::array<QString, 3>{"", "NUM", ""}));
}

TEST(LockIndicatorsTest, APlatformThatDoesNotTellLeavesThemBlank) {
  // ReadKeyboardLocks returns no value here, so the indicators keep their initial blank texts.
  EXPECT_EQ(ReadKeyboardLocks().has_value(), false);  // the tests' offscreen platform
  QStatusBar bar;
  LockIndicators indicators(&bar);
  EXPECT_EQ(indicators.Texts(), (std::array<QString, 3>{}));
}

}  // namespace
}  // namespace tessaro
