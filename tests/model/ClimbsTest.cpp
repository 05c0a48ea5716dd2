#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "model/Climbs.h"

namespace tessaro {
namespace {

// A profile of straight stretches, one point every 10 m: each leg is (length m, altitude
// change m) from where the previous one ended.
struct Leg {
  double length, rise;
};

struct Series {
  std::vector<double> distance{0.0}, altitude{500.0};
};

Series Ride(const std::vector<Leg>& legs) {
  constexpr double kStep = 10.0;
  Series s;
  for (const Leg& leg : legs) {
    const double d0 = s.distance.back(), a0 = s.altitude.back();
    for (double t = kStep; t <= leg.length + 1e-9; t += kStep) {
      s.distance.push_back(d0 + t);
      s.altitude.push_back(a0 + leg.rise * t / leg.length);
    }
  }
  return s;
}

TEST(ClimbsTest, ShallowDipJoinsTwoRisesDeepDescentSeparatesThem) {
  struct Case {
    const char* name;
    double dip;  // metres lost between two 1 km rises of 60 m at 6 %
    size_t climbs;
  };
  for (const Case& c : {Case{"5 m dip", 5.0, 1}, Case{"40 m descent", 40.0, 2}}) {
    SCOPED_TRACE(c.name);
    const Series s = Ride({{500, 0}, {1000, 60}, {200, -c.dip}, {1000, 60}, {500, 0}});
    const std::vector<Climb> climbs = FindClimbs(s.distance, s.altitude);
    ASSERT_EQ(climbs.size(), c.climbs);
    EXPECT_DOUBLE_EQ(climbs[0].startKm, 0.5);
    EXPECT_NEAR(climbs[0].maxGrad, 6.0, 1e-9);
  }
}

TEST(ClimbsTest, JoinedClimbIsMeasuredFromFootToTop) {
  const Series s = Ride({{500, 0}, {1000, 60}, {200, -5}, {1000, 60}, {500, 0}});
  const Climb c = FindClimbs(s.distance, s.altitude).at(0);
  EXPECT_DOUBLE_EQ(c.lengthM, 2200.0);
  EXPECT_DOUBLE_EQ(c.gainM, 115.0);
  EXPECT_NEAR(c.meanGrad, 100.0 * 115.0 / 2200.0, 1e-9);
  EXPECT_EQ(c.category, ClimbCategory::kFourth);  // 2200 m x 5.2 %
}

TEST(ClimbsTest, TooLittleGainOrTooGentleIsNoClimb) {
  for (const Leg& leg : {Leg{500, 25}, Leg{3000, 60}}) {
    const Series s = Ride({{200, 0}, leg, {200, 0}});
    EXPECT_TRUE(FindClimbs(s.distance, s.altitude).empty()) << leg.length << " m, " << leg.rise;
  }
}

TEST(ClimbsTest, CategoriesFollowLengthTimesGradient) {
  struct Case {
    double length, grad;
    ClimbCategory category;
  };
  for (const Case& c :
       {Case{1000, 5, ClimbCategory::kNone}, Case{2000, 4, ClimbCategory::kFourth},
        Case{4000, 4, ClimbCategory::kThird}, Case{8000, 4, ClimbCategory::kSecond},
        Case{10000, 7, ClimbCategory::kFirst}, Case{20000, 7, ClimbCategory::kHorsCategorie}}) {
    EXPECT_EQ(CategoryOf(c.length, c.grad), c.category) << c.length << " m at " << c.grad;
  }
  EXPECT_EQ(CategoryText(ClimbCategory::kHorsCategorie), "HC");
  EXPECT_EQ(CategoryText(ClimbCategory::kNone), "-");
}

// A long ride that gains slowly in short waves (0.1 %, 50 000 rises): no stretch of it is a
// climb, and telling so must not walk the rest of the ride from every wave's foot.
TEST(ClimbsTest, LongGentleWavyRideIsSearchedQuickly) {
  constexpr size_t kPoints = 100000;
  constexpr double kStep = 5.0, kUp = 0.2, kDown = -0.19;
  std::vector<double> distance(kPoints), altitude(kPoints);
  for (size_t i = 1; i < kPoints; ++i) {
    distance[i] = distance[i - 1] + kStep;
    altitude[i] = altitude[i - 1] + (i % 2 == 1 ? kUp : kDown);
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(FindClimbs(distance, altitude).empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace tessaro
