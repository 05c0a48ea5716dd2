#pragma once
// The one entry for loading a track file of any of the formats TrackFileType names.

#include <filesystem>

#include "base/CancelToken.h"
#include "formats/TrackFileType.h"
#include "model/CTrack.h"

namespace tessaro {

struct LoadOptions {
  // Only a document opened in the window corrects a wrong extension on disk; the one-shot
  // modes read by content and leave the file where it is.
  bool renameMisnamed = false;
  // Checked as the file is read; a cancelled load fails with the track empty and no message.
  const CancelToken* cancel = nullptr;
  // Receives the file's tracks after the first (GPX, KML and TCX may hold several), each
  // prepared and measured with the waypoints placed on it; left empty for one-track files.
  TrackList* furtherTracks = nullptr;
};

// Loads the file into `track`, its format detected from the content; false (track empty) on
// any failure. Reports only what the caller cannot know: a read error, a line too long to be
// read, memory running out (that file fails, the process goes on). Otherwise the caller
// tells the user, and reads `track.loadWarnings` (reset at the start) for what the load
// mended; in every format a point at an impossible position is left out and counted there.
// The file is read where it is, whatever its extension says; only with
// `options.renameMisnamed` is a wrong extension corrected on disk, and then only after the
// file has loaded (`track.path` tells where it went). `detected`, when given, receives the
// format the content was recognised as.
bool LoadTrack(CTrack& track, const std::filesystem::path& path,
               TrackFileType* detected = nullptr, const LoadOptions& options = {});

}  // namespace tessaro
