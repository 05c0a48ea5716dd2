#pragma once
// Markers at regular steps along a track: every so many kilometres or minutes.

namespace tessaro {

class CTrack;

// More markers than a profile can show: such a step is a typing slip.
inline constexpr double kMostStepMarkers = 10000;

enum class MarkerStepUnit { kKilometres = 0, kMinutes = 1 };

// Appends a waypoint "Km 0.0" (kilometres) or "00h:00m" (minutes) named "P. 0" at the first
// point, then one at every step along the cumulative distance or the point times: "Km 1.00"
// or "01h:30m" (the time elapsed since the first point), named "P. 1f", "P. 2f"... A target
// that equals a point's value lands at fraction 1 of the segment ending there. False, the
// track unchanged, for a step of zero or less (or not a number), for minutes on a track
// without times, for a track without points, and for a step that would make more than
// kMostStepMarkers markers.
bool AddStepMarkers(CTrack& track, double step, MarkerStepUnit unit);

}  // namespace tessaro
