#pragma once
// Times for a track recorded without them: each point gets the time it is reached at a
// steady average speed from a chosen start.

#include <cstdint>
#include <string_view>

namespace tessaro {

class CTrack;

// Seconds to cover `metres` at `kmh` km/h, truncated to whole seconds; `kmh` must be > 0.
std::int64_t SecondsAtSpeed(double metres, double kmh);

// The average speed in km/h that covers `metres` in `seconds` (> 0).
double SpeedOver(double metres, std::int64_t seconds);

// Point 0 gets `start` (seconds since 1970), point i start + SecondsAtSpeed(distance_i);
// the track then has times, its statistics are recomputed and every placed marker takes the
// time of where it lies. False, the track unchanged, for a speed of zero or less (or not a
// number), for a start before 1970 or a last time after the year 9999, and for a track
// without points.
bool AddTrackTimes(CTrack& track, std::int64_t start, double kmh);

// Every placed marker takes the point time of where it lies along the track.
void RetimeMarkers(CTrack& track);

}  // namespace tessaro
