#pragma once
// The waypoint a click in the insertion mode proposes at a track point, before the user
// confirms or edits its texts.

#include <memory>
#include <string>

#include "model/CTrack.h"

namespace tessaro {

// "%.1f km - %.0f m" of the distance (kilometres) and the altitude, or "%.1f mi - %.0f ft"
// with US units (the track's distances are then miles-scaled and its altitudes in feet).
std::string WaypointName(double distanceMetres, double altitude, bool usUnits);

// A waypoint at point `index` (1 to n - 1) of the track: its easting, northing, altitude,
// cumulative distance, zone and time; latitude and longitude computed back from the UTM
// position on the track's datum (the point's own when its zone is not usable). Named by
// WaypointName, commented "Wpt: " and the name. Null for an index outside the track.
std::unique_ptr<CFotos> ProposeWaypoint(const CTrack& track, int index, bool usUnits);

}  // namespace tessaro
