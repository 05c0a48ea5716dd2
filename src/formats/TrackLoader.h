#pragma once
// The one entry for loading a track file of any of the five formats.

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
// tells the user, and reads `track.loadWarnings` for what the load mended. `detected`, when
// given, receives the format the content was recognised as.
bool LoadTrack(CTrack& track, const std::filesystem::path& path,
               TrackFileType* detected = nullptr, const LoadOptions& options = {});

}  // namespace tessaro
