/*
 * Builds the waypoint offered at a clicked track point. It copies that point's position, altitude,
 * distance, zone and time, converts the UTM position back to latitude and longitude, and names the
 * waypoint from its distance and altitude.
 */
#include "view/ProposedWaypoint.h"

#include <optional>

#include "base/NumberText.h"
#include "model/Geodesy.h"

namespace tessaro {
namespace {

constexpr double kMetresPerKilometre = 1000.0;
constexpr char kCommentPrefix[] = "Wpt: ";

// The arrays a proposal reads; a point missing from one cannot be proposed.
bool HasPoint(const TrackPoints& p, size_t i) {
  // Every array except time must reach index i. Time is optional and read only when present.
  return i < p.altitude.size() && i < p.distance.size() && i < p.easting.size() &&
         i < p.northing.size() && i < p.zone.size() && i < p.latitude.size() &&
         i < p.longitude.size();
}

}  // namespace

std::string WaypointName(double distanceMetres, double altitude, bool usUnits) {
  // Example: 12345 gives "12.3", then " km - " and a rounded altitude such as 850, so the result
  // is "12.3 km - 850 m".
  std::string name = FormatFixed(distanceMetres / kMetresPerKilometre, 1);
  name += usUnits ? " mi - " : " km - ";
  AppendFixed(name, altitude, 0);
  name += usUnits ? " ft" : " m";
  return name;
}

std::unique_ptr<CFotos> ProposeWaypoint(const CTrack& track, int index, bool usUnits) {
  const TrackPoints& p = track.points;
  // Index 0, the track's first point, is never proposed. A negative index is rejected before the
  // cast to size_t.
  if (index < 1 || !HasPoint(p, static_cast<size_t>(index))) return nullptr;
  const auto i = static_cast<size_t>(index);
  auto waypoint = std::make_unique<CFotos>();
  waypoint->easting = p.easting[i];
  waypoint->northing = p.northing[i];
  waypoint->altitude = p.altitude[i];
  waypoint->distance = p.distance[i];
  waypoint->zone = std::string(p.zone[i].View());
  waypoint->fraction = 0;
  if (i < p.time.size()) waypoint->pointTime = p.time[i];
  const std::optional<LatLon> position =
      UtmToLatLon(DatumEllipsoid(track.datum), p.northing[i], p.easting[i], p.zone[i]);
  // When the conversion yields nothing, the latitude and longitude stored with the point are used.
  waypoint->latitude = position ? position->lat : p.latitude[i];
  waypoint->longitude = position ? position->lon : p.longitude[i];
  waypoint->name = WaypointName(p.distance[i], p.altitude[i], usUnits);
  waypoint->comment = kCommentPrefix + waypoint->name;
  return waypoint;
}

}  // namespace tessaro
