/*
 * Places markers on a track by linear interpolation between neighbouring points. A marker goes
 * either at a given segment and fraction, or on the segment whose point times bracket the marker's
 * own time.
 */
#include "document/MarkerPlacement.h"

#include "base/DateTimeText.h"
#include "model/CFotos.h"
#include "model/CTrack.h"
#include "model/Geodesy.h"

namespace tessaro {
namespace {

// Linear interpolation; for values 100 and 200 with f 0.25 this gives 125.
double Between(const std::vector<double>& values, int i, int next, double f) {
  return values[i] + f * (values[next] - values[i]);
}

}  // namespace

void PlaceMarkerOnSegment(const CTrack& track, CFotos& marker, int i, double f) {
  const TrackPoints& points = track.points;
  // At the last point, next equals i, so every interpolated value is point i's own whatever f is.
  const int next = i + 1 < track.Count() ? i + 1 : i;
  marker.number = i;
  marker.fraction = f;
  marker.easting = Between(points.easting, i, next, f);
  marker.northing = Between(points.northing, i, next, f);
  marker.altitude = Between(points.altitude, i, next, f);
  // Distance is only interpolated when there is one entry per point; otherwise the marker keeps
  // its old distance.
  if (static_cast<int>(points.distance.size()) == track.Count()) {
    marker.distance = Between(points.distance, i, next, f);
  }
  if (track.HasTime()) marker.pointTime = Between(points.time, i, next, f);
  marker.zone = std::string(points.zone[i].View());
  const auto position = UtmToLatLon(DatumEllipsoid(track.datum), marker.northing, marker.easting,
                                    points.zone[i]);
  // A failed conversion leaves latitude and longitude as they were.
  if (position) {
    marker.latitude = position->lat;
    marker.longitude = position->lon;
  }
}

std::int64_t PointSeconds(const CTrack& track, int i) {
  return UnixSecondsFromDay(track.points.time[i]).value_or(0);
}

bool PlaceMarkerByTime(const CTrack& track, CFotos& marker) {
  int found = -1;
  // Scans every segment and keeps the last match rather than stopping at the first.
  for (int i = 0; i + 1 < track.Count(); ++i) {
    if (PointSeconds(track, i) <= marker.time && marker.time < PointSeconds(track, i + 1)) found = i;
  }
  if (found < 0) return false;
  const auto start = PointSeconds(track, found);
  const auto span = PointSeconds(track, found + 1) - start;
  // The span is never zero here, because t_i <= time < t_i+1 forces t_i+1 > t_i. For times 100 and
  // 110 and a marker at 104, f is 0.4.
  PlaceMarkerOnSegment(track, marker, found, static_cast<double>(marker.time - start) / span);
  return true;
}

}  // namespace tessaro
