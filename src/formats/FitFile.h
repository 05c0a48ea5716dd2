#pragma once
// FIT activity files (.fit) of watches and bike computers, read only: one track of every
// record message with a position, the laps and chained files joined in file order.

#include <filesystem>

namespace tessaro {

class CancelToken;
class CTrack;

// Reads `path` into `track` (cleared first) and prepares it and its statistics: positions
// in degrees on WGS 84, altitudes in metres (a point without one takes those around it),
// times, heart rate, cadence and temperature as recorded. A file cut short keeps the points
// before the cut and sets loadWarnings.truncated. False, with the track left empty, when
// the file cannot be read, is no FIT file, fails its CRC or breaks the message layout,
// holds fewer than two positioned records (settings, workouts and the like hold none), or
// when memory runs out or `cancel` is set.
bool ReadFitFile(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel = nullptr);

}  // namespace tessaro
