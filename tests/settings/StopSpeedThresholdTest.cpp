/*
 * Tests reading and writing the stop-speed threshold under VelocitatMaximaParat, which is kept in
 * metres per second, and its conversion to and from km/h for display. ReadStopSpeedThreshold
 * accepts a text that starts with an unsigned number, or an older integer in tenths. For example,
 * 7 reads as 0.7 m/s and shows as 0.7 x 3.6 = 2.52 km/h. Anything else gives 0.5 m/s.
 */
#include "settings/StopSpeedThreshold.h"

#include <gtest/gtest.h>

#include <functional>

#include "SettingsTestSupport.h"

namespace tessaro {
namespace {

TEST(StopSpeedThresholdTest, ReadsTheTextOrTheOlderIntegerForm) {
  struct Case {
    const char* what;
    std::function<void(SettingsStore&)> store;
    double metresPerSecond;
    double shownKmh;
  };
  const auto name = keys::VelocitatMaximaParat.name;
  const Case cases[] = {
      {"missing", [](SettingsStore&) {}, 0.5, 1.8},
      {"\"%f\" text", [&](SettingsStore& s) { s.WriteProfileString(kSection, name, "0.500000"); },
       0.5, 1.8},
      {"other text", [&](SettingsStore& s) { s.WriteProfileString(kSection, name, "1.25 m/s"); },
       1.25, 4.5},
      {"older integer 5", [&](SettingsStore& s) { s.WriteProfileInt(kSection, name, 5); }, 0.5,
       1.8},
      {"older integer 7", [&](SettingsStore& s) { s.WriteProfileInt(kSection, name, 7); }, 0.7,
       2.52},
      {"non-digit text", [&](SettingsStore& s) { s.WriteProfileString(kSection, name, "x0.9"); },
       0.5, 1.8},
      {"signed text", [&](SettingsStore& s) { s.WriteProfileString(kSection, name, "-1"); }, 0.5,
       1.8},
      {"empty text", [&](SettingsStore& s) { s.WriteProfileString(kSection, name, ""); }, 0.5,
       1.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScratchFolder folder;
    SettingsStore store(folder / "Tessaro.conf");
    c.store(store);
    const double value = ReadStopSpeedThreshold(store);
    EXPECT_DOUBLE_EQ(value, c.metresPerSecond);
    EXPECT_DOUBLE_EQ(StopSpeedShownKmh(value), c.shownKmh);
  }
}

TEST(StopSpeedThresholdTest, WritesSixDecimalsOfMetresPerSecond) {
  testing::ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(WriteStopSpeedThreshold(store, StopSpeedFromKmh(1.8)));
  EXPECT_EQ(store.GetProfileString(kSection, keys::VelocitatMaximaParat.name, ""), "0.500000");
  // 1 km/h is 0.2777... m/s, written with six decimals as 0.277778.
  ASSERT_TRUE(WriteStopSpeedThreshold(store, StopSpeedFromKmh(1.0)));
  EXPECT_EQ(store.GetProfileString(kSection, keys::VelocitatMaximaParat.name, ""), "0.277778");
  // Shown km/h keeps two decimals without rounding: 0.277778 gives 1.0000008, shown as 1.0, and
  // 0.694444 gives 2.4999984, shown as 2.49.
  EXPECT_DOUBLE_EQ(StopSpeedShownKmh(ReadStopSpeedThreshold(store)), 1.0);
  EXPECT_DOUBLE_EQ(StopSpeedShownKmh(0.694444), 2.49);  // truncated, not rounded
}

}  // namespace
}  // namespace tessaro
