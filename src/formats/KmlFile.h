#pragma once
// KML files, the format for viewing a track in Google Earth: every LineString is a track,
// and so is every gx:Track (alone or in a gx:MultiTrack) with its times; every Point is a
// waypoint. Coordinates in the file are WGS 84, "longitude,latitude[,altitude]"
// tuples in degrees and metres; files are written in UTF-8 with a byte-order mark.

#include <filesystem>
#include <optional>
#include <span>

#include "model/CTrack.h"

namespace tessaro {

class CancelToken;

// Reads every track and waypoint of `path` and hands them to `receiving.AssembleTracks`: the
// first track (joined with those that continue it) ends up in `receiving`, with the waypoints
// placed on it. Returns the tracks left after joining, the first one emptied (see
// AssembleTracks), each prepared and measured with the waypoints placed on it; the caller
// owns them.
//
// Values: latitude and longitude in degrees and altitude in metres, as written (a track point
// without one takes those around it, see Prepare; a Point's is 0); times only in a
// gx:Track, whose n-th when goes with its n-th gx:coord ("longitude latitude altitude");
// no sensor values. A LineString through the same positions as a gx:Track is the same
// track drawn twice: only the gx:Track is kept. Names are matched exactly (those of a
// gx:Track by their local part). A Point gets the name and description of the latest name
// and description elements before it among its siblings, exchanged when the name is the label (CampWaypoints); a Point without
// coordinates makes no waypoint.
//
// A file cut short (its end lost) gives the tracks and waypoints before the cut, and its last
// track carries loadWarnings.truncated. Comments, processing instructions and a document
// type declaration (whose entities are never expanded) are passed over wherever they stand.
//
// nullopt, `receiving` untouched, when the file cannot be read, does not parse, or holds no
// track of two points or more; also when memory runs out or `cancel` is set (when set
// during the preparation, `receiving` is left part-filled, to be dropped).
std::optional<TrackList> ReadKmlTracks(CTrack& receiving, const std::filesystem::path& path,
                                       const CancelToken* cancel = nullptr);

// Writes `track` and then `furtherTracks` into one KML file: each track as a red line
// placemark or, with `pointsPerPiece` of 2 or more and below its point count, as pieces of
// that many points whose ends overlap by one point, named "<name>_<start>-<end>"; then the
// unplaced markers of each track as point placemarks named with their label (comment); a
// waypoint's description is its name, or its label again when the name is the label
// (CampWaypoints); a photo has a camera icon and an img element of its file in the
// description. Points and markers are moved onto WGS 84 and written with six decimals
// (0.1 m), altitudes in metres. False, and no file written (an existing one stays as it was),
// when a track has no points or lacks one of the latitude, longitude and altitude arrays, or
// the file cannot be written.
bool WriteKmlFile(const CTrack& track, const std::filesystem::path& path, int pointsPerPiece,
                  std::span<const CTrack* const> furtherTracks);

}  // namespace tessaro
