#pragma once
// OziExplorer track files (.plt): the program's home format, altitudes in feet, text in
// the ANSI code page, one point per line.

#include <filesystem>
#include <string_view>

namespace tessaro {

class CancelToken;
class CTrack;

// Lines 3 and 4 of a PLT file, which other programs keep under a title line of their own.
bool HasPltLayout(std::string_view thirdLine, std::string_view fourthLine);

// Reads `path` into `track` (cleared first) and runs the PLT preparation and the
// statistics. False, with the track left empty, when the header is incomplete, neither
// the first line names OziExplorer nor lines 3 and 4 have the PLT layout, a point line ends
// after the longitude, or fewer than two points were read; and when reading stops early (a
// read error, a line too long), which is reported. Points at impossible positions are left
// out and counted in `track.loadWarnings.droppedPositions`. False too when memory runs out
// or `cancel` is set while reading or preparing.
bool ReadPltFile(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel = nullptr);

// Writes the track to `path`; with `pointsPerFile` above 100, in pieces of that many points
// whose ends overlap by one point, named "<path without .plt>_<start>-<end>.plt" after the
// first. False when the track has no points or a piece could not be written (the pieces
// that could be are written).
bool WritePltFile(const CTrack& track, const std::filesystem::path& path, int pointsPerFile);

}  // namespace tessaro
