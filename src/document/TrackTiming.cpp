/*
 * Derives point times from distances at a constant speed, and marker times from their distances.
 * AddTrackTimes validates its input and checks that the last time fits before writing anything. It
 * then fills every point's day number, recomputes the statistics and retimes the placed markers.
 * TimeAtDistance interpolates linearly between the two points that bracket a distance.
 */
#include "document/TrackTiming.h"

#include <algorithm>
#include <cmath>

#include "base/DayNumber.h"
#include "model/CFotos.h"
#include "model/CTrack.h"
#include "model/Statistics.h"
#include "settings/SettingKeys.h"

namespace tessaro {
namespace {

constexpr double kSecondsPerHour = 3600.0;
// 9999-12-31 23:59:59 UTC: the last time a track point's day number is read back as.
constexpr double kLatestSeconds = 253402300799.0;

// For example, 18 km/h is 5 m/s.
double MetresPerSecond(double kmh) { return kmh * kMetresPerKilometre / kSecondsPerHour; }

// The time where `distance` lies, between the points around it.
double TimeAtDistance(const TrackPoints& points, double distance) {
  const auto& d = points.distance;
  // upper_bound needs nondecreasing distances. A distance equal to d[i] gives f = 0, and d[i + 1]
  // > distance keeps the divisor positive. Distances before the first point or past the last take
  // the end times.
  const auto after = std::upper_bound(d.begin(), d.end(), distance);
  if (after == d.begin()) return points.time.front();
  if (after == d.end()) return points.time.back();
  const auto i = static_cast<std::size_t>(after - d.begin()) - 1;
  const double f = (distance - d[i]) / (d[i + 1] - d[i]);
  return points.time[i] + f * (points.time[i + 1] - points.time[i]);
}

}  // namespace

std::int64_t SecondsAtSpeed(double metres, double kmh) {
  // Truncates toward zero: 1000 m at 7 km/h is 514.28 s, which gives 514.
  return static_cast<std::int64_t>(metres / MetresPerSecond(kmh));
}

double SpeedOver(double metres, std::int64_t seconds) {
  // For example, 10000 m over 3600 s gives 10 km/h.
  return metres / static_cast<double>(seconds) * kSecondsPerHour / kMetresPerKilometre;
}

bool AddTrackTimes(CTrack& track, std::int64_t start, double kmh) {
  const int n = track.Count();
  if (!(kmh > 0) || !std::isfinite(kmh) || n == 0) return false;
  if (static_cast<int>(track.points.distance.size()) != n || start < 0) return false;
  // The last time is checked before any point is written, so a refusal leaves the track's times
  // unchanged.
  const double last = static_cast<double>(start) + track.points.distance.back() / MetresPerSecond(kmh);
  if (!(last <= kLatestSeconds)) return false;
  for (int i = 0; i < n; ++i) {
    // The first point gets start exactly. Every other point gets start plus the truncated seconds
    // to its cumulative distance.
    const std::int64_t at = start + (i == 0 ? 0 : SecondsAtSpeed(track.points.distance[i], kmh));
    track.points.time[i] = DayFromUnix(static_cast<double>(at));
  }
  track.noTime = false;
  // Statistics and marker times are recomputed only after every point time is in place.
  ComputeStatistics(track);
  RetimeMarkers(track);
  return true;
}

void RetimeMarkers(CTrack& track) {
  if (!track.HasTime() || track.points.distance.empty()) return;
  for (auto& marker : track.markers) {
    // Unplaced markers keep their previous pointTime.
    if (marker->IsPlaced()) marker->pointTime = TimeAtDistance(track.points, marker->distance);
  }
}

}  // namespace tessaro
