#pragma once
// Waypoints at the points of the extreme values that the statistics text names: the tokens
// [PP] (maximum positive gradient), [PN] (maximum negative gradient) and [VP] (maximum speed)
// print a position, and the profile marks the point there.

#include <span>
#include <string>

#include "model/CTrack.h"

namespace tessaro {

// Replaces the track's extreme-value markers by those the template lines ask for. First every
// marker an earlier run added (flagged `isExtreme`) is removed, so repeated runs do not pile
// them up, while a waypoint read from a file stays whatever its name; then, for every line in
// order, one waypoint for each of [PP], [PN], [VP] the line contains, labelled "+ 12.50%",
// "- 8.00%" and "32.10 km/h" (gradients in percent, speed in km/h, full stop whatever the
// locale), flagged `isExtreme`, at the
// statistics' point index with that point's position, zone, altitude, cumulative distance and,
// with times, time. A statistic the track does not have adds nothing: no gradient marker
// without altitudes or when no gradient of that sign was found, no speed marker without times
// or a maximum speed of 0. Needs the statistics computed (model/Statistics.h).
void AddExtremeMarkers(CTrack& track, std::span<const std::string> templateLines);

}  // namespace tessaro
