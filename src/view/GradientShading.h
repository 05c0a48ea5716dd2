#pragma once
// The profile shaded by gradient, as climb profiles are printed in cycling guides: the track
// cut into intervals of equal length, each coloured by its mean gradient, climbs and descents
// on scales of their own.

#include <span>
#include <string_view>
#include <vector>

#include "settings/Rgb.h"

namespace tessaro {

// One band of gradients: those below `below` percent and not below the band before.
struct GradientBand {
  double below;
  Rgb colour;
  std::string_view label;
};

// Every band, steepest descent first.
std::span<const GradientBand> GradientBands();

// The band of `gradient` (percent).
const GradientBand& BandOf(double gradient);

struct GradientInterval {
  double start = 0, end = 0;  // metres from the first point
  double gradient = 0;        // mean gradient, percent: altitude change over length
};

// The interval length for a track `lengthM` metres long: 100 m, 250 m, 500 m or 1 km, so
// that a profile holds a few dozen intervals.
double AutomaticIntervalLength(double lengthM);

// The track cut into intervals of `intervalM` metres from its first point (the last one
// shorter), along `distance` (cumulative, metres) and `altitude` (metres), the altitude at
// each cut interpolated linearly between the points around it; an interval with no altitude
// at an end is left out. Empty for a track of no length or an interval of none.
// O(intervals x log n).
std::vector<GradientInterval> GradientIntervals(std::span<const double> distance,
                                                std::span<const double> altitude, double intervalM);

// The value of `to` at the place `at` takes along `from` (non-decreasing), linearly
// between the points around it and held beyond the ends. O(log n).
double InterpolateAlong(std::span<const double> from, std::span<const double> to, double at);

}  // namespace tessaro
