#pragma once
// OziExplorer waypoint files (.wpt): the markers of a track, text in the ANSI code page.

#include <filesystem>

namespace tessaro {

class CancelToken;
class CTrack;

// Adds the waypoints of `path` to the track's markers, on the track's datum, and places
// them on the track; a path ending in ".gpx" (any case) is read as a GPX file's waypoints.
// Reports "No puedo abrir el fichero" (also when memory runs out), "Tipo de fichero no
// reconocido" or why reading stopped early (a read error, a line too long) itself and
// returns false then, the markers as they were. Malformed lines read their missing fields
// as empty. Once `cancel` is set, stops and returns false with nothing added and nothing
// reported.
bool ReadWaypointFile(CTrack& track, const std::filesystem::path& path, const CancelToken* cancel = nullptr);

// Writes every marker of the track that has no placed copy; false when the file could not
// be written (an existing file is then left as it was). Nothing is written without markers.
bool WriteWaypointFile(const CTrack& track, const std::filesystem::path& path);

}  // namespace tessaro
