/*
 * Turns a track's per-point arrays into speed and slope series, each with a display range taken
 * from the track's statistics. Both return an empty series unless HasPerPoint confirms at least
 * two points and matching array lengths.
 */
#include "view/TrackSeries.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kMetresPerKilometre = 1000.0;
constexpr double kPercent = 100.0;

// The point arrays the series read are all there, one value per point.
bool HasPerPoint(const CTrack& track, const std::vector<double>& values) {
  // Altitude length is the reference count, so a track without altitudes fails here even for the
  // speed series.
  const size_t n = track.points.altitude.size();
  return n >= 2 && values.size() == n && track.points.distance.size() == n;
}

}  // namespace

TrackSeries SpeedSeries(const CTrack& track) {
  TrackSeries series;
  const TrackPoints& p = track.points;
  if (!track.HasTime() || !HasPerPoint(track, p.time)) return series;
  const size_t n = p.time.size();
  series.values.assign(n, 0.0);
  double previous = 0;
  for (size_t i = 0; i + 1 < n; ++i) {
    const double seconds = (p.time[i + 1] - p.time[i]) * kSecondsPerDay;
    // Steps under the minimum, or of zero length, keep the previous speed, so no division by zero
    // occurs.
    if (seconds >= track.settings.maxSpeedMinSeconds && seconds > 0) {
      // Times are in days, hence the conversion to seconds; e.g. 50 m covered in 10 s gives 50 /
      // 10 * 3600 / 1000 = 18 km/h.
      previous =
          (p.distance[i + 1] - p.distance[i]) / seconds * kSecondsPerHour / kMetresPerKilometre;
    }
    series.values[i] = previous;
  }
  series.maximum = track.stats.maxSpeed;
  series.minimum = 0;
  return series;
}

TrackSeries SlopeSeries(const CTrack& track) {
  TrackSeries series;
  const TrackPoints& p = track.points;
  if (!track.HasAltitude() || !HasPerPoint(track, p.altitude)) return series;
  const size_t n = p.altitude.size();
  const double span = track.settings.gradientMinSpan;
  series.values.assign(n, 0.0);
  for (size_t start = 0; start + 1 < n;) {
    size_t end = start + 1;
    double metres = p.distance[end] - p.distance[start];
    while (metres < span && end + 1 < n) {
      metres += p.distance[end + 1] - p.distance[end];
      ++end;
    }
    const double slope =
        metres > 0 ? (p.altitude[end] - p.altitude[start]) / metres * kPercent : 0.0;
    // A window ending before the last point leaves its end point to start the next window. E.g.
    // distances 0, 40, 80, 120 with span 100 form one window whose end is the last point, so all
    // four points get its slope.
    const size_t last = end + 1 == n ? end : end - 1;
    std::fill(series.values.begin() + static_cast<std::ptrdiff_t>(start),
              series.values.begin() + static_cast<std::ptrdiff_t>(last) + 1, slope);
    start = end;
  }
  series.maximum = track.stats.maxPosGrad;
  series.minimum = -track.stats.maxNegGrad;
  return series;
}

}  // namespace tessaro
