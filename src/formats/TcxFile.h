#pragma once
// Training Center files (TCX, version 2): activities and courses with time, heart rate and
// cadence. Every Track element is a track; the writer writes a course, for loading onto a
// GPS device. Coordinates in the file are WGS 84; files are written in UTF-8 with a
// byte-order mark.

#include <filesystem>
#include <optional>
#include <span>

#include "model/CTrack.h"

namespace tessaro {

class CancelToken;

// Reads every Track element of `path` (activities and courses alike, one per lap) and hands
// the tracks to `receiving.AssembleTracks`: the first track (joined with the laps that
// continue it) is moved into `receiving`. Returns the tracks left after joining, the first
// one emptied (see AssembleTracks), each prepared and measured; the caller owns them.
//
// Values of each Trackpoint: latitude and longitude in degrees (Position), altitude in metres,
// time to the second in UTC (zone offsets applied, fractions dropped), heart rate
// (HeartRateBpm/Value) and cadence, all as written; no temperature. Elements are matched by
// their name after any namespace prefix. A Trackpoint at latitude and longitude 0 (one
// without Position) is skipped.
//
// A file cut short (its end lost) gives the points before the cut, and its last track
// carries loadWarnings.truncated. Comments, processing instructions and a document type
// declaration (whose entities are never expanded) are passed over wherever they stand.
//
// nullopt, `receiving` untouched, when the file cannot be read, does not parse, or holds no
// track of two points or more; also when memory runs out or `cancel` is set (when set
// during the preparation, `receiving` is left part-filled, to be dropped).
std::optional<TrackList> ReadTcxTracks(CTrack& receiving, const std::filesystem::path& path,
                                       const CancelToken* cancel = nullptr);

// Writes `track` as one course: a lap with the track's total time (whole seconds, rounded),
// distance, first and last positions and, when it has heart rate, its mean and maximum; then
// `track` and `furtherTracks` as Track elements or, with `pointsPerPiece` above 100, as pieces
// of that many points whose ends overlap by one point. Every point carries its time (rounded
// to the nearest second, UTC), its position moved onto WGS 84 (six decimals, 0.1 m), its
// altitude in metres when the track has altitudes, its cumulative distance in metres, and its
// heart rate and cadence when the track has them. Further tracks without times are left out.
// False, and no file written (an existing one stays as it was), when `track` has no times or
// no points, a track lacks one of the latitude, longitude, altitude and time arrays, or the
// file cannot be written.
bool WriteTcxFile(const CTrack& track, const std::filesystem::path& path, int pointsPerPiece,
                  std::span<const CTrack* const> furtherTracks);

}  // namespace tessaro
