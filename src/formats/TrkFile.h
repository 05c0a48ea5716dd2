#pragma once
// CompeGPS track files (.trk) and CompeGPS waypoint files: text lines that each start with
// a one-letter type. Tracks are written in UTF-8 with a byte-order mark; reading takes
// UTF-8 (with its mark) or the ANSI code page.
//
// Track point line: "T  A 41.3815100000ºN 2.1549700000ºE 21-JAN-09 20:00:00 s 120.0 ..."
// with latitude and longitude in degrees on the file's datum (or "T  31T easting northing"
// in metres), the time in UTC, the altitude in metres and, further on, heart rate and
// cadence. Waypoint line: "W  name A lat lon date time altitude comment".
//
// Two choices of this implementation:
// - A track without times writes the time token "00-NUL-00 00:00:00" (the format's own
//   empty date, also used by its "E" line), which reads back as "no time", so the track
//   keeps having no times. The same token stands for a time outside the years 1 to 9999.
// - A point line that ends right after its time keeps its point, with altitude, heart rate
//   and cadence 0, and reading goes on with the next line.

#include <filesystem>

namespace tessaro {

class CancelToken;
class CTrack;

// Reads `path` into `track`: datum from the "G" line ("WGS 84" when empty), name from the
// "M" or "D" line (the file name when empty), one point per "T" line up to the "F" line.
// Sets the not-PLT flag, prepares the track (UTM points get their latitude and longitude
// there) and computes its statistics. Coordinates are exact to the file's 10 decimals,
// times to the second. Negative altitudes and sensor values are read as 0.
// False, with the track empty, when the file cannot be opened, has no "T" line, holds a
// point line that ends before its time or names no valid UTM zone (a zone number 1 to 60
// and a band letter), or holds fewer than two points; and when reading stops early (a read
// error, a line too long), which is reported; also when memory runs out or `cancel` is set
// while reading or preparing.
bool ReadTrkFile(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel = nullptr);

// Writes the track to `path`; with `pointsPerFile` above 100, in pieces of that many points
// whose ends overlap by one point, named "<path without its last 4 characters>_<start>-
// <end>.trk" after the first. Coordinates with 10 decimals, altitude in metres with one,
// times to the nearest second with a two-digit year (years 1981 to 2080 read back as
// themselves); heart rate and cadence when the track has them. False when the track has no
// points, lacks the latitude, longitude, altitude or time array, or a piece could not be
// written (the pieces that could be are written; none is ever left half-written).
bool WriteTrkFile(const CTrack& track, const std::filesystem::path& path, int pointsPerFile);

// Adds the waypoints of a CompeGPS waypoint file to the track's markers, moved from the
// file's datum (its "G" line; the track's when empty) onto the track's, and places them on
// the track. Each "W" (or "w") line gives name, position (geographic or UTM), time (kept
// when it parses, otherwise the marker keeps its creation time), altitude in metres and,
// as the rest of the line, the comment; missing fields read as empty or 0. False, nothing
// reported and nothing changed, when the file cannot be opened, memory runs out or `cancel`
// is set while reading; false, with the markers as they were, when reading stops early (a
// read error, a line too long), which is reported.
bool ReadCompeGpsWaypointFile(CTrack& track, const std::filesystem::path& path,
                              const CancelToken* cancel = nullptr);

}  // namespace tessaro
