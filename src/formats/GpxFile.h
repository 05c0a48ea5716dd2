#pragma once
// GPX 1.1 files: tracks (one per trk element, its segments joined), waypoints (wpt elements)
// and the heart rate, cadence and temperature of Garmin's TrackPointExtension. Coordinates in
// the file are WGS 84; files are written in UTF-8 with a byte-order mark.

#include <filesystem>
#include <optional>
#include <span>

#include "model/CTrack.h"

namespace tessaro {

class CancelToken;

// Reads every track and waypoint of `path` and hands them to `receiving.AssembleTracks`: the
// first track, joined with those that continue it, is moved into `receiving`, prepared and
// measured, with the waypoints placed on it. Returns the tracks left after joining, the first
// one emptied (see AssembleTracks); the further ones are prepared and measured with the
// waypoints placed on them too.
// The caller owns them.
//
// Values: latitude and longitude in degrees as written (the preparation's round trip through
// UTM moves them by less than a millimetre); altitude in metres; times to the second in UTC
// (zone offsets applied, fractions dropped); heart rate, cadence and temperature from
// TrackPointExtension elements under any namespace prefix.
// Waypoints become markers (photos when their sym is exactly "photo") with the name and the
// description exchanged for waypoints when the name is the label (CampWaypoints).
//
// A file cut short (its end lost) gives the points before the cut, and its last track
// carries loadWarnings.truncated. Whatever XML allows around the gpx element (comments,
// processing instructions, a document type declaration, whose entities are never expanded)
// is passed over.
//
// nullopt, `receiving` untouched, when the file cannot be read, does not parse, or holds no
// track of two points or more; also when memory runs out or `cancel` is set (when set
// during the preparation, `receiving` is left part-filled, to be dropped).
std::optional<TrackList> ReadGpxTracks(CTrack& receiving, const std::filesystem::path& path,
                                       const CancelToken* cancel = nullptr);

// Adds the waypoints of the GPX file `path` to the track's markers, moved from WGS 84 onto
// the track's datum, and places them on the track; the file's tracks are not read. False,
// nothing changed and nothing reported, when the file cannot be read, does not parse or is
// cut short, memory runs out or `cancel` is set.
bool ReadGpxWaypoints(CTrack& track, const std::filesystem::path& path,
                      const CancelToken* cancel = nullptr);

// Writes `track` and then `furtherTracks` into one GPX file: the unplaced markers of each as
// wpt elements, then each track as one trk element or, with `pointsPerPiece` above 100, as
// pieces of that many points whose ends overlap by one point, named "<name>_<start>-<end>".
// Points, markers and bounds are moved onto WGS 84 and written with six decimals (0.1 m),
// altitudes in metres, times rounded to the nearest second in UTC. False, and no file
// written (an existing one stays as it was), when a track has no points or lacks one of the
// latitude, longitude, altitude and time arrays, or the file cannot be written.
bool WriteGpxFile(const CTrack& track, const std::filesystem::path& path, int pointsPerPiece,
                  std::span<const CTrack* const> furtherTracks);

}  // namespace tessaro
