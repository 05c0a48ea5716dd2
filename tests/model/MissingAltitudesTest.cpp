/*
 * Tests FillMissingAltitudes, which replaces kUnknownAltitude entries in place using each point's
 * distance along the track, and returns whether any altitude was known. Leading and trailing gaps
 * copy the nearest known altitude, inner gaps are interpolated by distance, and with nothing known
 * every entry becomes 0.
 */
#include "model/MissingAltitudes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaro {
namespace {

constexpr double kUnknown = kUnknownAltitude;

TEST(MissingAltitudesTest, GapsTakeTheAltitudesAroundThemAlongTheTrack) {
  const struct {
    const char* name;
    std::vector<double> altitude, along, filled;
    bool anyKnown;
  } cases[] = {
      {"leading gap takes the first known", {kUnknown, kUnknown, 707, 710}, {0, 5, 10, 20},
       {707, 707, 707, 710}, true},
      {"trailing gap takes the last known", {100, 104, kUnknown}, {0, 10, 30}, {100, 104, 104},
       true},
      {"inner gap follows the distance, not the index", {100, kUnknown, kUnknown, 200},
       {0, 10, 80, 100}, {100, 110, 180, 200}, true},
      {"points on one spot take the altitude before them", {100, kUnknown, 200}, {5, 5, 5},
       {100, 100, 200}, true},
      {"sea level is a known altitude", {0, kUnknown, 10}, {0, 5, 10}, {0, 5, 10}, true},
      {"nothing known: all 0", {kUnknown, kUnknown}, {0, 10}, {0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> altitude = c.altitude;
    EXPECT_EQ(FillMissingAltitudes(altitude, c.along), c.anyKnown);
    ASSERT_EQ(altitude.size(), c.filled.size());
    for (size_t i = 0; i < altitude.size(); ++i) EXPECT_NEAR(altitude[i], c.filled[i], 1e-9) << i;
  }
}

}  // namespace
}  // namespace tessaro
