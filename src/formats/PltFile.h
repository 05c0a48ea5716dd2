#pragma once
// OziExplorer track files (.plt): the program's home format, altitudes in feet, text in
// the ANSI code page, one point per line.

#include <filesystem>

namespace tessaro {

class CTrack;

// Reads `path` into `track` (cleared first) and runs the PLT preparation and the
// statistics. False, with the track left empty, when the header is incomplete, the first
// line does not name OziExplorer, a point line ends after the longitude, or fewer than two
// points were read; and when reading stops early (a read error, a line too long), which is
// reported.
bool ReadPltFile(CTrack& track, const std::filesystem::path& path);

// Writes the track to `path`; with `pointsPerFile` above 100, in pieces of that many points
// whose ends overlap by one point, named "<path without .plt>_<start>-<end>.plt" after the
// first. False when the track has no points or a piece could not be written (the pieces
// that could be are written).
bool WritePltFile(const CTrack& track, const std::filesystem::path& path, int pointsPerFile);

}  // namespace tessaro
