#pragma once
// Which of the five track formats a file holds, decided from its content.

#include <filesystem>
#include <string_view>

namespace tessaro {

enum class TrackFileType { kUnknown, kPlt, kGpx, kTrk, kKml, kTcx };

// The lower-case extension of a type, without the dot ("plt"); empty for kUnknown.
std::string_view ExtensionOf(TrackFileType type);

struct TrackFileCheck {
  std::filesystem::path path;  // where the file now is; empty when it cannot be opened or read
  TrackFileType type = TrackFileType::kUnknown;
};

// Detects the type from the content: an OziExplorer header on the first line, "<gpx"
// anywhere, a CompeGPS line letter (G, D, M, T) opening one of the first two lines, "<kml"
// or "<TrainingCenterDatabase" anywhere, tried in that order. A file whose extension names
// another type is renamed to carry the right one, unless that name is taken or the folder
// refuses: then it stays where it is and is read as what it holds. An extension that
// differs from the right one only in case is left alone. A read error is reported, and so
// is a line too long to be read when the file is recognised as none of the types.
TrackFileCheck CheckTrackFileType(const std::filesystem::path& path);

}  // namespace tessaro
