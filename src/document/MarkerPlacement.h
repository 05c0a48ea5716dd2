#pragma once
// Puts a marker at a point of the track or between two, taking the position, altitude,
// distance, time and geographic coordinates from the points around it.

#include <cstdint>

namespace tessaro {

class CFotos;
class CTrack;

// Places `marker` at fraction `f` (0 to 1) of segment `i` (points i and i + 1; for the last
// point, f is 0): easting, northing, altitude, distance and point time are interpolated
// linearly, latitude and longitude converted on the track's datum in point i's zone.
void PlaceMarkerOnSegment(const CTrack& track, CFotos& marker, int i, double f);

// Seconds since 1970 of point `i`, to the nearest second (0 for a time out of range).
std::int64_t PointSeconds(const CTrack& track, int i);

// Places `marker` on the segment whose times hold its time (t_i <= time < t_i+1, the last
// such segment when times go backwards); false, the marker unchanged, when none does.
bool PlaceMarkerByTime(const CTrack& track, CFotos& marker);

}  // namespace tessaro
