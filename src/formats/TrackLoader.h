#pragma once
// The one entry for loading a track file of any of the five formats.

#include <filesystem>

#include "formats/TrackFileType.h"

namespace tessaro {

class CTrack;

// Loads the file into `track`, its format detected from the content; false (track empty) on
// any failure. Reports nothing: the caller tells the user. `detected`, when given, receives
// the format the content was recognised as.
bool LoadTrack(CTrack& track, const std::filesystem::path& path,
               TrackFileType* detected = nullptr);

}  // namespace tessaro
