#include "model/Statistics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/CancelPoll.h"
#include "model/Geodesy.h"

namespace tessaro {
namespace {

constexpr double kPercent = 100.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kMetresPerKilometre = 1000.0;
// What a track without altitudes shows as its altitude range.
constexpr double kNoAltitudeMaximum = 100.0;
constexpr double kNoAltitudeMinimum = 0.0;

// A mean over nothing shows as 0 rather than as infinity or NaN.
double RatioOrZero(double numerator, double denominator) {
  return denominator == 0 ? 0.0 : numerator / denominator;
}

double KmhFromMetresPerSecond(double speed) {
  return speed * kSecondsPerHour / kMetresPerKilometre;
}

// Metres on the plane from point i-1 to point i. Points of different zones are measured
// in point i's zone, since two zones' coordinates do not share a plane; when that zone
// cannot take the point the stored coordinates are used as they are.
double PlanarStep(const TrackPoints& p, size_t i, int ellipsoid) {
  double east = p.easting[i - 1];
  double north = p.northing[i - 1];
  if (!(p.zone[i] == p.zone[i - 1])) {
    if (const auto moved =
            LatLonToUtmInZone(ellipsoid, p.latitude[i - 1], p.longitude[i - 1], p.zone[i])) {
      east = moved->easting;
      north = moved->northing;
    }
  }
  const double de = p.easting[i] - east;
  const double dn = p.northing[i] - north;
  return std::sqrt(de * de + dn * dn);
}

// Sums ascent and descent over runs of moving steps. A run is committed only when the
// altitude turns after a net change larger than the threshold, so GPS noise smaller than
// the threshold never adds up.
class AltitudeHysteresis {
 public:
  AltitudeHysteresis(double threshold, bool climbing)
      : threshold_(threshold), climbing_(climbing) {}

  // One moving step from altitude `from` to `to`, taking `seconds` over `metres` (2D).
  void Step(double from, double to, double seconds, double metres, TrackStatistics& s) {
    if (to > from) {
      if (!climbing_ && run_.rise < -threshold_) CommitDescent(s);
      climbing_ = true;
    } else if (to < from) {
      if (climbing_ && run_.rise > threshold_) CommitAscent(s);
      climbing_ = false;
    }
    run_.rise += to - from;
    run_.seconds += seconds;
    run_.metres += metres;
  }

  // The track's last run counts whatever its size.
  void Finish(TrackStatistics& s) {
    if (run_.rise < 0) {
      CommitDescent(s);
    } else {
      CommitAscent(s);
    }
  }

 private:
  struct Run {
    double rise = 0;  // net altitude change
    double seconds = 0;
    double metres = 0;
  };

  void CommitAscent(TrackStatistics& s) {
    s.ascent += run_.rise;
    s.ascentDist += run_.metres;
    s.ascentTime += run_.seconds;
    run_ = {};
  }

  void CommitDescent(TrackStatistics& s) {
    s.descent -= run_.rise;
    s.descentDist += run_.metres;
    s.descentTime += run_.seconds;
    run_ = {};
  }

  double threshold_;
  bool climbing_;
  Run run_;
};

// The latest time reached at every point, day numbers. The time repair leaves small backward
// steps (jitter) in place; measured on these, such a step and the steps until the clock has
// caught up take no time, so no duration anywhere can come out negative and the step
// durations add up to the total time.
std::vector<double> TimesReached(const std::vector<double>& time) {
  std::vector<double> reached(time);
  for (size_t i = 1; i < reached.size(); ++i) reached[i] = std::max(reached[i], reached[i - 1]);
  return reached;
}

// One walk over the steps: distances, the cumulative distance, stops, ascent and descent,
// altitude extremes. Distances are unscaled except the cumulative one. `time`: the
// TimesReached of the track, empty for a track without times. False when cancelled
// part-way.
bool WalkSteps(CTrack& track, const std::vector<double>& time, TrackStatistics& s,
               CancelPoll cancel) {
  const TrackPoints& p = track.points;
  const AnalysisSettings& settings = track.settings;
  const size_t n = p.latitude.size();
  const int ellipsoid = DatumEllipsoid(track.datum);
  const double distanceScale = settings.usUnits ? kMilesPerKilometre : 1.0;
  const bool timed = !time.empty();
  std::vector<double>& cumulative = track.points.distance;
  cumulative.assign(n, 0.0);

  AltitudeHysteresis hysteresis(settings.altitudeFilter, p.altitude[1] > p.altitude[0]);
  bool inStop = false;
  s.maxAlt = s.minAlt = p.altitude[0];
  for (size_t i = 1; i < n; ++i) {
    if (cancel.Cancelled()) return false;
    const double d2 = PlanarStep(p, i, ellipsoid);
    const double dh = p.altitude[i] - p.altitude[i - 1];
    s.dist2d += d2;
    s.dist3d += std::sqrt(dh * dh + d2 * d2);
    cumulative[i] = s.dist3d * distanceScale;
    const double dt = timed ? (time[i] - time[i - 1]) * kSecondsPerDay : 0.0;
    // A step without duration has no speed, so it cannot be a stop.
    if (timed && dt != 0 && d2 / dt < settings.stopSpeed) {
      s.stoppedTime += dt;
      if (!inStop) ++s.stops;
      inStop = true;
    } else {
      hysteresis.Step(p.altitude[i - 1], p.altitude[i], dt, d2, s);
      // A time behind one already reached is the clock jittering, not a move: a stop it
      // falls into goes on, rather than being counted again after it.
      const bool jitter = timed && p.time[i] < time[i - 1];
      if (!jitter) inStop = false;
    }
    if (p.altitude[i] > s.maxAlt) s.maxAlt = p.altitude[i];
    if (p.altitude[i] < s.minAlt) s.minAlt = p.altitude[i];
  }
  hysteresis.Finish(s);
  return true;
}

// Steepest rise and fall over windows of at least `minSpan` along the cumulative
// distance, one window per start point, each ending at the first point that completes the
// span. The cumulative distance never decreases, so a window's end never lies before the
// previous start's: one forward walk of the end serves all starts. Equal gradients leave
// the record with the earlier start.
void SearchGradients(const std::vector<double>& distance, const std::vector<double>& altitude,
                     double minSpan, TrackStatistics& s) {
  const size_t n = distance.size();
  size_t end = 1;
  for (size_t start = 0; start + 1 < n; ++start) {
    end = std::max(end, start + 1);
    while (end + 1 < n && distance[end] - distance[start] < minSpan) ++end;
    const double span = distance[end] - distance[start];
    if (!(span >= minSpan) || span <= 0) continue;
    const double gradient = (altitude[end] - altitude[start]) / span * kPercent;
    if (gradient >= 0) {
      if (gradient > s.maxPosGrad) {
        s.maxPosGrad = gradient;
        s.maxPosGradIndex = static_cast<int>(start);
      }
    } else if (-gradient > s.maxNegGrad) {
      s.maxNegGrad = -gradient;
      s.maxNegGradIndex = static_cast<int>(start);
    }
  }
}

// The points after a start point whose time is above every earlier time after that start,
// nearest last. A window ends at the first point whose time completes the duration; an
// earlier point with a time at least as high would have completed it first, so that end is
// always one of these records, even when the clock steps back. Starts are taken from the
// last to the first: each start's successor drops every kept point whose time it reaches.
class TimeRecords {
 public:
  explicit TimeRecords(const std::vector<double>& time) : time_(time) {}

  void AddSuccessor(size_t index) {
    while (!records_.empty() && time_[records_.back()] <= time_[index]) records_.pop_back();
    records_.push_back(index);
  }

  // The nearest kept point whose time satisfies `reached`, a test that once true stays true
  // for later times; nullopt when none does. The search widens from the nearest point, so
  // short windows cost little: O(log distance).
  template <class Test>
  std::optional<size_t> Nearest(Test reached) const {
    auto reachedAt = [&](size_t index) { return reached(time_[index]); };
    size_t bound = records_.size();  // records_[bound..] fail the test
    for (size_t step = 1; bound > 0; step *= 2) {
      const size_t probe = bound - std::min(step, bound);
      if (reachedAt(records_[probe])) {
        const auto firstFailing =
            std::partition_point(records_.begin() + static_cast<std::ptrdiff_t>(probe) + 1,
                                 records_.begin() + static_cast<std::ptrdiff_t>(bound), reachedAt);
        return *(firstFailing - 1);
      }
      bound = probe;
    }
    return std::nullopt;
  }

 private:
  const std::vector<double>& time_;
  std::vector<size_t> records_;
};

struct SpeedRecord {
  double metresPerSecond = 0;
  int index = 0;
};

// Highest speed over windows of at least `minSeconds`, one window per start point, each
// ending at the first point that completes the duration and never past the last point; a
// window that cannot complete it gives no speed. Equal speeds leave the record with the
// earlier start. Times are day numbers, never decreasing (TimesReached).
SpeedRecord SearchMaxSpeed(const std::vector<double>& distance, const std::vector<double>& time,
                           double minSeconds) {
  SpeedRecord best;
  const size_t n = time.size();
  TimeRecords successors(time);
  for (size_t start = n - 1; start-- > 0;) {
    successors.AddSuccessor(start + 1);
    auto seconds = [&](double endTime) { return (endTime - time[start]) * kSecondsPerDay; };
    const auto end = successors.Nearest([&](double t) { return seconds(t) >= minSeconds; });
    if (!end) continue;
    const double duration = seconds(time[*end]);
    if (duration <= 0) continue;
    const double speed = (distance[*end] - distance[start]) / duration;
    // Starts run backwards, so an equal speed found later belongs to an earlier start.
    if (speed > 0 && speed >= best.metresPerSecond) {
      best = {speed, static_cast<int>(start)};
    }
  }
  return best;
}

void FillAltitudeFigures(const CTrack& track, TrackStatistics& s) {
  if (!track.HasAltitude()) {
    s.maxAlt = kNoAltitudeMaximum;
    s.minAlt = kNoAltitudeMinimum;
    return;
  }
  s.meanPosGrad = RatioOrZero(s.ascent, s.ascentDist) * kPercent;
  s.meanNegGrad = RatioOrZero(s.descent, s.descentDist) * kPercent;
  SearchGradients(track.points.distance, track.points.altitude, track.settings.gradientMinSpan, s);
}

void FillTimeFigures(const CTrack& track, const std::vector<double>& time, TrackStatistics& s) {
  if (time.empty()) return;
  const double speedDistance = track.settings.use3dDistance ? s.dist3d : s.dist2d;
  s.meanAscentSpeed = KmhFromMetresPerSecond(RatioOrZero(s.ascentDist, s.ascentTime));
  s.meanDescentSpeed = KmhFromMetresPerSecond(RatioOrZero(s.descentDist, s.descentTime));
  const SpeedRecord fastest =
      SearchMaxSpeed(track.points.distance, time, track.settings.maxSpeedMinSeconds);
  s.maxSpeed = KmhFromMetresPerSecond(fastest.metresPerSecond);
  s.maxSpeedIndex = fastest.index;
  s.totalTime = (time.back() - time.front()) * kSecondsPerDay;
  s.avgSpeed = KmhFromMetresPerSecond(RatioOrZero(speedDistance, s.totalTime));
  s.movingSpeed = KmhFromMetresPerSecond(RatioOrZero(speedDistance, s.totalTime - s.stoppedTime));
}

}  // namespace

bool ComputeStatistics(CTrack& track, const CancelToken* cancel) {
  TrackStatistics s;
  const size_t n = track.points.latitude.size();
  if (n < 2) {
    track.points.distance.assign(n, 0.0);
    track.stats = s;
    return true;
  }
  const std::vector<double> time =
      track.HasTime() ? TimesReached(track.points.time) : std::vector<double>{};
  if (!WalkSteps(track, time, s, CancelPoll(cancel))) return false;
  if (track.settings.usUnits) s.dist3d *= kMilesPerKilometre;
  FillAltitudeFigures(track, s);
  if (IsCancelled(cancel)) return false;
  FillTimeFigures(track, time, s);
  track.stats = s;
  return true;
}

std::vector<double> PlanarDistanceAlong(const TrackPoints& points, int ellipsoid) {
  std::vector<double> along(points.easting.size(), 0.0);
  for (size_t i = 1; i < along.size(); ++i) {
    along[i] = along[i - 1] + PlanarStep(points, i, ellipsoid);
  }
  return along;
}

}  // namespace tessaro
