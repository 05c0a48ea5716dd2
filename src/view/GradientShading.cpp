/*
 * Sorts gradients into nine colour bands and cuts a profile into equal-length intervals with their
 * mean gradient. GradientIntervals walks the track in steps of the chosen length, and
 * InterpolateAlong supplies the altitude at each cut. BandOf maps each gradient to a band, and
 * AutomaticIntervalLength picks the step from the track length.
 */
#include "view/GradientShading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tessaro {
namespace {

constexpr std::array<GradientBand, 9> kBands{{
    {-10, {120, 40, 140}, "< -10 %"},
    {-7, {60, 90, 170}, "-10 a -7 %"},
    {-4, {90, 150, 200}, "-7 a -4 %"},
    {-2, {150, 200, 225}, "-4 a -2 %"},
    {2, {175, 175, 175}, "-2 a 2 %"},
    {4, {80, 180, 80}, "2 a 4 %"},
    {7, {60, 110, 220}, "4 a 7 %"},
    {10, {240, 200, 40}, "7 a 10 %"},
    {std::numeric_limits<double>::infinity(), {215, 40, 40}, "10 % o más"},
}};

// Shortest profile each automatic interval length serves, metres, shortest interval first.
struct AutomaticStep {
  double fromLength, interval;
};
constexpr std::array<AutomaticStep, 4> kAutomaticSteps{
    {{0, 100}, {10000, 250}, {25000, 500}, {60000, 1000}}};

}  // namespace

std::span<const GradientBand> GradientBands() { return kBands; }

const GradientBand& BandOf(double gradient) {
  // The search stops before the last band, so anything not below 10, NaN included, lands in it.
  // For example, 5 falls in "4 a 7 %" and exactly 7 in "7 a 10 %".
  const auto band = std::find_if(kBands.begin(), kBands.end() - 1,
                                 [gradient](const GradientBand& b) { return gradient < b.below; });
  return *band;
}

double AutomaticIntervalLength(double lengthM) {
  double interval = kAutomaticSteps.front().interval;
  for (const AutomaticStep& step : kAutomaticSteps) {
    // The last step whose threshold the length reaches wins: 30 km gives 500 m, and a negative or
    // NaN length keeps 100 m.
    if (lengthM >= step.fromLength) interval = step.interval;
  }
  return interval;
}

double InterpolateAlong(std::span<const double> from, std::span<const double> to, double at) {
  const size_t n = std::min(from.size(), to.size());
  if (n == 0) return 0;
  const auto end = from.begin() + static_cast<std::ptrdiff_t>(n);
  // `after` is the first point beyond `at`: with distances 0, 100, 200 and `at` 150, after is 2
  // and share 0.5.
  const size_t after = static_cast<size_t>(std::upper_bound(from.begin(), end, at) - from.begin());
  if (after == 0) return to[0];
  if (after == n) return to[n - 1];
  const double span = from[after] - from[after - 1];
  const double share = span > 0 ? (at - from[after - 1]) / span : 0;
  // On a point its own value, whatever the next one holds.
  if (share == 0) return to[after - 1];
  return to[after - 1] + share * (to[after] - to[after - 1]);
}

std::vector<GradientInterval> GradientIntervals(std::span<const double> distance,
                                                std::span<const double> altitude,
                                                double intervalM) {
  std::vector<GradientInterval> intervals;
  const size_t n = std::min(distance.size(), altitude.size());
  // The negated comparisons here and below also return empty for a NaN interval or length.
  if (n < 2 || !(intervalM > 0)) return intervals;
  const double first = distance[0];
  const double length = distance[n - 1] - first;
  if (!(length > 0)) return intervals;
  double start = 0;
  double startAltitude = altitude[0];
  while (start < length) {
    // The last interval is cut short: 1050 m at 250 m gives four intervals of 250 m and one of 50
    // m.
    const double end = std::min(start + intervalM, length);
    const double endAltitude = InterpolateAlong(distance.first(n), altitude, first + end);
    const double gradient = 100.0 * (endAltitude - startAltitude) / (end - start);
    if (std::isfinite(gradient)) intervals.push_back({start, end, gradient});
    start = end;
    startAltitude = endAltitude;
  }
  return intervals;
}

}  // namespace tessaro
