/*
 * Loads, prepares, joins and annotates one GPS track held as parallel per-point arrays. Readers
 * call BeginLoad, then AddPoint for each point, then FinishLoad; Prepare (or PreparePlt) then
 * projects positions to UTM on several threads, fills altitude gaps, puts altitudes in the right
 * units, computes the UTM box, repairs times and summarises sensor series. AppendTrack aligns
 * every series of another track to point indices, matches datum and altitude unit, then reruns the
 * preparation, the statistics and the marker placement. PlaceMarkers replaces the marker list with
 * copies pinned to the nearest track point in reach.
 */
#include "model/CTrack.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "base/CancelPoll.h"
#include "base/ThreadStarter.h"
#include "model/Geodesy.h"
#include "model/MissingAltitudes.h"
#include "model/Statistics.h"
#include "model/TimeRepair.h"
#include "model/UserMessages.h"

namespace tessaro {
namespace {

// Below this many points a track is projected on one thread: starting another costs more.
constexpr size_t kPointsPerProjectionRange = 1 << 16;

constexpr size_t kInitialCapacity = 100;
constexpr std::string_view kDatumNotFound = "Datum no trobat";
// A placement "without limit" still needs a number for its scores.
constexpr double kNoMarkerLimit = 1e9;

// The maximum starts at initialMaximum and the minimum at initialMinimum, so the first reading
// inside the range replaces both; with kPulseRange the maximum starts at 0 and the minimum at 300.
struct SensorRange {
  double initialMaximum;
  double initialMinimum;
};
constexpr SensorRange kTemperatureRange{-100, 100};
constexpr SensorRange kPulseRange{0, 300};

// A missing time becomes 0, which the point arrays treat as "no time".
double StoredOrZero(double value) { return value == kMissingValue ? 0.0 : value; }

// A missing altitude becomes kUnknownAltitude, which the preparation's gap filling later replaces.
double StoredAltitude(double value) { return value == kMissingValue ? kUnknownAltitude : value; }

// A zero reading repeats the last real one (sensors drop out for a moment); the summary
// covers the real readings only. A series without any is released.
SensorSummary Summarise(std::vector<double>& series, SensorRange range) {
  SensorSummary s{range.initialMaximum, range.initialMinimum, 0, 0};
  double sum = 0;
  for (size_t i = 0; i < series.size(); ++i) {
    double& v = series[i];
    if (v == 0) {
      // Zeros before the first real reading stay 0, because count is still 0 there. Example: {0,
      // 70, 0, 72} becomes {0, 70, 70, 72}, with count 2, mean 71, minimum 70 and maximum 72.
      if (s.count > 0 && i > 0) v = series[i - 1];
      continue;
    }
    ++s.count;
    if (v < s.minimum) s.minimum = v;
    if (v > s.maximum) s.maximum = v;
    sum += v;
  }
  if (s.count == 0) {
    // Swapping with an empty vector frees the storage. The summary then keeps count 0, mean 0 and
    // the range's starting maximum and minimum.
    std::vector<double>().swap(series);
  } else {
    s.mean = sum / s.count;
  }
  return s;
}

int ResolveEllipsoid(const std::string& datum) {
  // An unknown datum is reported, but the ellipsoid DatumEllipsoid gives for it is still used.
  if (!FindDatum(datum)) ReportMessage(kDatumNotFound);
  return DatumEllipsoid(datum);
}

template <typename T>
void AppendAll(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Appends the `theirs` values of `from` to the `mine` values of `to` so that index i stays
// point i: a side that lacks the series (no sensor, no projection yet) gives 0s, which the
// preparation reads as no reading or recomputes. Stays empty when neither side has it.
// Cannot fail once `to` has room for both.
void AppendAligned(std::vector<double>& to, size_t mine, const std::vector<double>& from,
                   size_t theirs) {
  // Example: with mine 3 and an empty `to`, a two-value `from` gives {0, 0, 0, a, b}. With `to`
  // holding 3 values and `from` empty, it gives {x, y, z, 0, 0}.
  if (to.empty() && from.empty()) return;
  // Also pads a `to` that is shorter than `mine`, so the appended values start at index `mine`.
  to.resize(mine, 0.0);
  if (from.size() == theirs) {
    AppendAll(to, from);
  } else {
    to.resize(mine + theirs, 0.0);
  }
}

}  // namespace

CTrack::CTrack(const AnalysisSettings& s) : settings(s) {}

void CTrack::BeginLoad(const std::filesystem::path& filePath, std::int64_t modified) {
  // Clear keeps the name and the flags; the datum, notPlt and altitudesInFeet are reset explicitly
  // just after it.
  Clear();
  loadWarnings = LoadWarnings{};
  path = filePath;
  fileTime = modified;
  notPlt = true;
  datum = "WGS 84";
  altitudesInFeet = false;
  for (auto* a : {&points.latitude, &points.longitude, &points.altitude, &points.time}) {
    a->reserve(kInitialCapacity);
  }
  points.zone.reserve(kInitialCapacity);
}

bool CTrack::AddPoint(double lat, double lon, double alt, double time, double temp,
                      double pulse, double cad) {
  if (!IsPossiblePosition(lat, lon)) {
    ++loadWarnings.droppedPositions;
    // True so that the reader keeps going: a dropped point is counted, not treated as a failure.
    return true;
  }
  try {
    const size_t i = points.latitude.size();
    // Sensor arrays come into being with their first reading, so tracks without them
    // never pay for them.
    auto addSensor = [i](std::vector<double>& series, double value) {
      // Example: pulses 0, 0, 90 create the array only at the third point, as {0, 0, 90}; once it
      // exists, every later value, zeros included, is pushed.
      if (value == 0 && series.empty()) return;
      series.resize(i, 0.0);
      series.push_back(value);
    };
    addSensor(points.temperature, temp);
    addSensor(points.heartRate, pulse);
    addSensor(points.cadence, cad);
    points.latitude.push_back(lat);
    points.longitude.push_back(lon);
    points.altitude.push_back(StoredAltitude(alt));
    points.time.push_back(StoredOrZero(time));
    points.zone.emplace_back();
    return true;
  } catch (const std::bad_alloc&) {
    // A failing push can leave the arrays at different lengths, and clearing everything restores
    // the rule that index i is point i.
    Clear();
    return false;
  }
}

bool CTrack::FinishLoad() {
  const size_t n = points.latitude.size();
  if (n < 2) {
    Clear();
    return false;
  }
  for (auto* series : {&points.temperature, &points.heartRate, &points.cadence}) {
    if (!series->empty()) series->resize(n, 0.0);
  }
  for (auto* a : {&points.latitude, &points.longitude, &points.altitude, &points.time,
                  &points.temperature, &points.heartRate, &points.cadence}) {
    a->shrink_to_fit();
  }
  points.zone.shrink_to_fit();
  return true;
}

// Markers are released too; the summaries go back to count 0.
void CTrack::Clear() {
  points = TrackPoints{};
  temperature = heartRate = cadence = SensorSummary{};
  markers.clear();
}

bool CTrack::Prepare(const CancelToken* cancel) {
  const int ellipsoid = ResolveEllipsoid(datum);
  // Projection must come first, because gap filling measures distances along the track on the
  // projected plane.
  if (!ProjectPoints(ellipsoid, cancel)) return false;
  FillAltitudeGaps(points.altitude, ellipsoid);
  const size_t n = points.altitude.size();
  int zeroAltitudes = 0;
  for (size_t i = 0; i < n; ++i) {
    // Counted after the gaps are filled, so a track whose altitudes are all 0 then is marked as
    // having none.
    if (points.altitude[i] == 0) ++zeroAltitudes;
  }
  // altitudesInFeet keeps a second Prepare, for example after AppendTrack, from multiplying the
  // altitudes again.
  if (settings.usUnits && !altitudesInFeet) {
    for (double& a : points.altitude) a *= kFeetPerMetre;
    altitudesInFeet = true;
  }
  // altitudeFeet always ends up in feet: it is copied from altitude and converted only when
  // altitude is still in metres.
  points.altitudeFeet = points.altitude;
  if (!altitudesInFeet) {
    for (double& a : points.altitudeFeet) a *= kFeetPerMetre;
  }
  ComputeUtmBox();
  // Only ever sets noAltitude; it never clears it.
  if (n > 0 && zeroAltitudes == static_cast<int>(n)) noAltitude = true;
  CheckTimes();
  temperature = Summarise(points.temperature, kTemperatureRange);
  heartRate = Summarise(points.heartRate, kPulseRange);
  cadence = Summarise(points.cadence, kPulseRange);
  return true;
}

bool CTrack::PreparePlt(const CancelToken* cancel) {
  const size_t n = points.altitudeFeet.size();
  // The PLT reader fills altitudeFeet, so altitude is only sized here. Resetting every zone to "-"
  // makes each point go through forward projection.
  points.altitude.resize(n);
  points.zone.assign(n, UtmZone{});
  const int ellipsoid = ResolveEllipsoid(datum);
  if (!ProjectPoints(ellipsoid, cancel)) return false;
  // In this format 0 is a real altitude (sea level); only the marker says "none".
  for (double& feet : points.altitudeFeet) {
    if (feet == kPltNoAltitude) feet = kUnknownAltitude;
  }
  const bool anyAltitude = FillAltitudeGaps(points.altitudeFeet, ellipsoid);
  for (size_t i = 0; i < n; ++i) {
    const double feet = points.altitudeFeet[i];
    // altitude holds feet with US units and metres otherwise.
    points.altitude[i] = settings.usUnits ? feet : feet / kFeetPerMetre;
  }
  altitudesInFeet = settings.usUnits;
  ComputeUtmBox();
  if (n > 0 && !anyAltitude) noAltitude = true;
  CheckTimes();
  return true;
}

// Each point's projection stands alone, so a long track is cut into one range per core: a
// million points take half the time on two.
bool CTrack::ProjectPoints(int ellipsoid, const CancelToken* cancel) {
  const size_t n = points.latitude.size();
  points.easting.resize(n);
  points.northing.resize(n);
  // hardware_concurrency may return 0, hence the floor of 1.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // Example: 200000 points on 8 cores give 200000 / 65536 = 3 ranges of length 66667, with the
  // last range [133334, 200000). Under 65536 points the quotient is 0, clamped to one range on
  // this thread.
  const size_t ranges = std::clamp<size_t>(n / kPointsPerProjectionRange, 1, cores);
  const size_t length = (n + ranges - 1) / ranges;
  std::vector<std::thread> workers;
  // vector<char> rather than vector<bool>: bools are packed into shared bits, so concurrent writes
  // to different elements would race, while chars are separate bytes.
  std::vector<char> done(ranges, 0);  // one writer each, read after the joins
  for (size_t r = 1; r < ranges; ++r) {
    const size_t begin = r * length, end = std::min(n, begin + length);
    // Captures `done` by reference; this is sound only because every worker is joined before the
    // function returns.
    const auto project = [this, ellipsoid, begin, end, cancel, &done, r] {
      done[r] = ProjectRange(ellipsoid, begin, end, cancel);
    };
    try {
      workers.push_back(StartThread(project));
    } catch (const std::system_error&) {
      // When StartThread throws std::system_error, the range is projected here instead,
      // synchronously.
      project();  // no thread to be had: this one does it
    }
  }
  done[0] = ProjectRange(ellipsoid, 0, std::min(n, length), cancel);
  for (std::thread& worker : workers) worker.join();
  // Any cancelled range makes the whole projection fail, with the arrays left part-way projected.
  if (std::find(done.begin(), done.end(), 0) != done.end()) return false;
  firstZone = n > 0 ? points.zone[0] : UtmZone{};
  return true;
}

bool CTrack::ProjectRange(int ellipsoid, size_t begin, size_t end, const CancelToken* cancel) {
  CancelPoll poll(cancel);
  for (size_t i = begin; i < end; ++i) {
    if (poll.Cancelled()) return false;
    // A point without a zone is projected forward. A point with a zone (read as UTM, or projected
    // earlier) gets its latitude and longitude recomputed from easting and northing.
    if (!points.zone[i].IsComputed()) {
      const UtmPosition p = LatLonToUtm(ellipsoid, points.latitude[i], points.longitude[i]);
      points.easting[i] = p.easting;
      points.northing[i] = p.northing;
      points.zone[i] = p.zone;
    } else {
      const auto g =
          UtmToLatLon(ellipsoid, points.northing[i], points.easting[i], points.zone[i]);
      // When the inverse fails, the stored latitude and longitude stay.
      if (!g) continue;
      points.latitude[i] = g->lat;
      points.longitude[i] = g->lon;
    }
  }
  return true;
}

bool CTrack::FillAltitudeGaps(std::vector<double>& altitude, int ellipsoid) const {
  // Without any gap the answer is simply whether there are points; otherwise FillMissingAltitudes
  // decides, given the planar distances along the track.
  if (std::none_of(altitude.begin(), altitude.end(), IsUnknownAltitude)) return !altitude.empty();
  return FillMissingAltitudes(altitude, PlanarDistanceAlong(points, ellipsoid));
}

void CTrack::ComputeUtmBox() {
  const size_t n = points.easting.size();
  if (n == 0) return;
  // Coordinates of nonsense positions (a corrupt file) can lie far outside an int.
  auto truncated = [](double v) {
    // NaN is the only value that is not equal to itself.
    if (!(v == v)) return 0;
    // The clamp comes before the cast, because converting a double outside int's range is
    // undefined behaviour. Example: 3e10 becomes INT_MAX.
    return static_cast<int>(std::clamp(std::trunc(v), double{INT_MIN}, double{INT_MAX}));
  };
  utmBox = {truncated(points.easting[0]), truncated(points.northing[0]),
            truncated(points.easting[0]), truncated(points.northing[0])};
  for (size_t i = 1; i < n; ++i) {
    const double e = points.easting[i], no = points.northing[i];
    if (e < utmBox.minEasting) utmBox.minEasting = truncated(e);
    if (e > utmBox.maxEasting) utmBox.maxEasting = truncated(e);
    if (no < utmBox.minNorthing) utmBox.minNorthing = truncated(no);
    if (no > utmBox.maxNorthing) utmBox.maxNorthing = truncated(no);
  }
}

void CTrack::CheckTimes() {
  std::vector<double>& t = points.time;
  const std::optional<int> replaced = ReplaceUnusableTimes(t);
  // No usable times: every time is zeroed and the track is marked as having none.
  if (!replaced) {
    std::fill(t.begin(), t.end(), 0.0);
    noTime = true;
    return;
  }
  loadWarnings.repairedTimes += *replaced;
  // Finds the first i where t[i] > t[i+1].
  const bool backwards = std::adjacent_find(t.begin(), t.end(), std::greater<>()) != t.end();
  if (backwards) RepairBackwardTimeSteps(t);
  // noTime is cleared only when something was replaced or repaired; otherwise it is left as it
  // was.
  if (backwards || *replaced > 0) noTime = false;
}

void CTrack::CopyFrom(const CTrack& source) {
  CopyDescription(source);
  // Markers are not copied: CopyDescription's Clear has already emptied this track's list.
  points = source.points;
}

void CTrack::TakeFrom(CTrack& source) {
  CopyDescription(source);
  points = std::move(source.points);
  // Clear leaves the source's path, datum and flags in place.
  source.Clear();
}

void CTrack::CopyDescription(const CTrack& source) {
  // Neither settings, limitMarkerDistance nor markers are taken from the source.
  Clear();
  path = source.path;
  fileTime = source.fileTime;
  datum = source.datum;
  name = source.name;
  notPlt = source.notPlt;
  noAltitude = source.noAltitude;
  noTime = source.noTime;
  altitudesInFeet = source.altitudesInFeet;
  temperature = source.temperature;
  heartRate = source.heartRate;
  cadence = source.cadence;
  stats = source.stats;
  firstZone = source.firstZone;
  utmBox = source.utmBox;
  loadWarnings = source.loadWarnings;
}

void CTrack::AddMarkers(const MarkerList& list) {
  for (const auto& m : list) {
    auto copy = std::make_unique<CFotos>(*m);
    copy->copyCount = m->copyCount;
    markers.push_back(std::move(copy));
  }
}

void CTrack::TakeMarkers(MarkerList& list) {
  // Reserving first means the moves of the pointers that follow cannot throw, so a failure leaves
  // both lists unchanged.
  markers.reserve(markers.size() + list.size());
  for (auto& m : list) markers.push_back(std::move(m));
  list.clear();
}

double CTrack::MarkerLimit() const {
  return limitMarkerDistance ? settings.markerMaxDistance : -1.0;
}

void CTrack::PlaceMarkers(double limit) {
  if (markers.empty()) return;
  // -1 means no limit, turned into a reach of 1e9 metres.
  const double reach = limit == -1.0 ? kNoMarkerLimit : limit;
  const size_t n = points.easting.size();
  MarkerList placed;
  for (auto& marker : markers) {
    if (marker->IsPlaced()) {
      // Markers already placed are kept as copies, unchanged.
      placed.push_back(std::make_unique<CFotos>(*marker));
      continue;
    }
    // Scores are whole metres inside the reach, so points less than a metre apart tie
    // and the earlier one wins.
    long long bestScore = 0;
    size_t best = n;
    for (size_t i = 0; i < n; ++i) {
      const double d = std::hypot(marker->easting - points.easting[i],
                                  marker->northing - points.northing[i]);
      const double margin = reach - d;
      // Written as a negation so that a NaN margin is skipped too. Points closer than one metre to
      // the edge of the reach are out.
      if (!(margin >= 1.0)) continue;
      // Example: with reach 50, d = 12.4 gives margin 37.6 and score 37, and d = 12.9 also scores
      // 37. This is a tie, so the earlier point stays.
      const auto score = static_cast<long long>(margin);
      if (score > bestScore) {
        bestScore = score;
        best = i;
      }
    }
    // A marker with no point in reach is left out of the new list.
    if (best == n) continue;
    auto copy = std::make_unique<CFotos>(*marker);
    copy->altitude = points.altitude[best];
    // Distances exist only once the statistics have run; until then the marker gets 0.
    copy->distance = best < points.distance.size() ? points.distance[best] : 0.0;
    if (HasTime()) copy->pointTime = points.time[best];
    marker->placedCopyMade = true;
    placed.push_back(std::move(copy));
  }
  markers = std::move(placed);
}

bool CTrack::AppendTrack(const CTrack& other) {
  if (!AppendPoints(other)) return false;
  // Rebuilds altitudeFeet, the projections of the converted points, the times and the summaries
  // before statistics and placement use them.
  Prepare();
  ComputeStatistics(*this);
  PlaceMarkers(MarkerLimit());
  return true;
}

bool CTrack::AppendPoints(const CTrack& other) {
  const size_t mine = points.latitude.size();
  const size_t theirs = other.points.latitude.size();
  // An empty side is refused before anything changes.
  if (mine == 0 || theirs == 0) return false;
  TrackPoints& p = points;
  const TrackPoints& o = other.points;
  const std::pair<std::vector<double>*, const std::vector<double>*> series[] = {
      {&p.latitude, &o.latitude},       {&p.longitude, &o.longitude},
      {&p.altitude, &o.altitude},       {&p.time, &o.time},
      {&p.easting, &o.easting},         {&p.northing, &o.northing},
      {&p.temperature, &o.temperature}, {&p.heartRate, &o.heartRate},
      {&p.cadence, &o.cadence}};
  try {
    for (const auto& [to, from] : series) {
      // Every reservation happens before any change, so running out of memory leaves this track
      // untouched. A series absent on both sides is not reserved and stays empty.
      if (!to->empty() || !from->empty()) to->reserve(mine + theirs);
    }
    p.zone.reserve(mine + theirs);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Both are rebuilt later: altitudeFeet by Prepare, distance by ComputeStatistics.
  p.altitudeFeet.clear();
  p.distance.clear();
  for (const auto& [to, from] : series) AppendAligned(*to, mine, *from, theirs);
  AppendAll(p.zone, o.zone);
  MatchAppendedAltitudes(other, mine);
  // Times on one side only would date half of the joined track.
  noTime = noTime || other.noTime;
  if (noTime) std::fill(p.time.begin(), p.time.end(), 0.0);
  if (datum != other.datum) {
    // The appended points are converted onto this track's datum. Their zones are reset so that
    // Prepare projects them forward rather than inverting their old coordinates.
    for (size_t i = mine; i < mine + theirs; ++i) {
      const LatLon g = ConvertDatum(p.latitude[i], p.longitude[i], other.datum, datum);
      p.latitude[i] = g.lat;
      p.longitude[i] = g.lon;
      // Projected again from the converted position by the preparation that follows.
      p.zone[i] = UtmZone{};
    }
  }
  limitMarkerDistance = limitMarkerDistance || other.limitMarkerDistance;
  AddMarkers(other.markers);
  return true;
}

void CTrack::MatchAppendedAltitudes(const CTrack& other, size_t mine) {
  std::vector<double>& altitude = points.altitude;
  const auto appended = altitude.begin() + static_cast<std::ptrdiff_t>(mine);
  // Both halves must be in the same unit before anything is derived from them.
  const double factor = altitudesInFeet == other.altitudesInFeet ? 1.0
                        : altitudesInFeet                      ? kFeetPerMetre
                                                               : 1.0 / kFeetPerMetre;
  std::for_each(appended, altitude.end(), [factor](double& a) { a *= factor; });
  // The 0s of a half without altitudes are no sea level: they take the other half's.
  if (other.noAltitude && !noAltitude) std::fill(appended, altitude.end(), kUnknownAltitude);
  if (noAltitude && !other.noAltitude) std::fill(altitude.begin(), appended, kUnknownAltitude);
  // The joined track lacks altitudes only when both halves did; this matters because Prepare never
  // clears the flag.
  noAltitude = noAltitude && other.noAltitude;
}

void CTrack::NegateAltitudes() {
  if (noAltitude) return;
  // Both arrays are negated so they keep describing the same altitudes, and the statistics are
  // recomputed from them.
  for (double& a : points.altitude) a = -a;
  for (double& a : points.altitudeFeet) a = -a;
  ComputeStatistics(*this);
}


}  // namespace tessaro
