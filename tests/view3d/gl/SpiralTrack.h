#pragma once
// A track of any length for the 3D scene: a spiral of three turns climbing from 100 m to
// 1000 m over a 4 x 4 km square, with its UTM box and altitude extremes set as a load would.

#include <cmath>
#include <numbers>

#include "model/CTrack.h"

namespace tessaro::testing {

inline void MakeSpiral(CTrack& track, int count) {
  constexpr double kCentreEasting = 402000, kCentreNorthing = 4502000;
  constexpr double kRadius = 2000, kTurns = 3, kLow = 100, kHigh = 1000;
  TrackPoints& points = track.points;
  points.easting.clear();
  points.northing.clear();
  points.altitude.clear();
  for (int i = 0; i < count; ++i) {
    const double along = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
    const double angle = 2 * std::numbers::pi * kTurns * along;
    const double radius = kRadius * (0.2 + 0.8 * along);
    points.easting.push_back(kCentreEasting + radius * std::cos(angle));
    points.northing.push_back(kCentreNorthing + radius * std::sin(angle));
    points.altitude.push_back(kLow + (kHigh - kLow) * along);
  }
  track.utmBox = {static_cast<int>(kCentreEasting - kRadius), static_cast<int>(kCentreNorthing - kRadius),
                  static_cast<int>(kCentreEasting + kRadius), static_cast<int>(kCentreNorthing + kRadius)};
  track.stats.minAlt = kLow;
  track.stats.maxAlt = kHigh;
}

}  // namespace tessaro::testing
