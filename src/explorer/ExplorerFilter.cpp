/*
 * Checks explorer entries through a waypoint filter and a name filter. PassesWaypoints loads each
 * track in full and counts the markers it comes near. When the marker's datum differs from the
 * track's, the marker is converted first. ApplyFilter runs the waypoint test for each entry, then
 * the text search.
 */
#include "explorer/ExplorerFilter.h"

#include <cmath>
#include <limits>

#include "formats/TrackLoader.h"
#include "model/Geodesy.h"

namespace tessaro {
namespace {

// The smallest planar distance in metres from (easting, northing) to a point of `track`.
double NearestPoint(const CTrack& track, double easting, double northing) {
  // An empty track keeps infinity, which never falls below a finite distance, so it passes no
  // marker.
  double nearest = std::numeric_limits<double>::infinity();
  for (int i = 0; i < track.Count(); ++i) {
    nearest = std::min(nearest, std::hypot(track.points.easting[i] - easting,
                                           track.points.northing[i] - northing));
  }
  return nearest;
}

bool Passes(const CTrack& track, const CFotos& waypoint, const std::string& datum) {
  double easting = waypoint.easting, northing = waypoint.northing;
  // The stored easting and northing hold only in the waypoints' datum. Otherwise the marker's
  // latitude and longitude are moved to the track's datum and projected anew.
  if (datum != track.datum) {
    const LatLon moved = ConvertDatum(waypoint.latitude, waypoint.longitude, datum, track.datum);
    const UtmPosition utm = LatLonToUtm(DatumEllipsoid(track.datum), moved.lat, moved.lon);
    easting = utm.easting;
    northing = utm.northing;
  }
  return NearestPoint(track, easting, northing) < track.settings.markerMaxDistance;
}

}  // namespace

bool PassesWaypoints(const std::filesystem::path& file, const CTrack& waypoints, int atLeast,
                     const AnalysisSettings& settings) {
  if (waypoints.markers.empty()) return false;
  CTrack track(settings);
  if (!LoadTrack(track, file)) return false;
  int passed = 0;
  for (const auto& waypoint : waypoints.markers)
    passed += Passes(track, *waypoint, waypoints.datum);
  return passed >= atLeast;
}

void ApplyFilter(std::vector<ExplorerEntry>& entries, const ExplorerFilter& filter,
                 const CTrack& waypoints, const AnalysisSettings& settings) {
  for (ExplorerEntry& e : entries) {
    // This sets checked to false as well as true, so the waypoint result replaces the earlier
    // state.
    if (filter.byWaypoints)
      e.checked = PassesWaypoints(e.path, waypoints, filter.atLeast, settings);
    const bool named = e.path.string().find(filter.text) != std::string::npos ||
                       e.name.find(filter.text) != std::string::npos;
    // The empty-text test matters because finding an empty string succeeds on any path. The name
    // filter only adds checks and never clears them.
    if (filter.byName && !filter.text.empty() && named) e.checked = true;
  }
}

}  // namespace tessaro
