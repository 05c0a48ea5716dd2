#pragma once
// Which of the track formats a file holds, decided from its content.

#include <filesystem>
#include <string_view>

namespace tessaro {

class CancelToken;

enum class TrackFileType { kUnknown, kPlt, kGpx, kTrk, kKml, kTcx, kFit };

// The lower-case extension of a type, without the dot ("plt"); empty for kUnknown.
std::string_view ExtensionOf(TrackFileType type);

struct TrackFileCheck {
  std::filesystem::path path;  // where the file now is; empty when it cannot be opened or read
  TrackFileType type = TrackFileType::kUnknown;
};

// Detects the type from the content, touching nothing on disk: the binary FIT signature
// (".FIT" at bytes 8 to 11) before any text rule, then an OziExplorer header on the
// first line or the PLT layout under a title line of another program's ("Altitude is in
// Feet" and "Reserved 3" as lines 3 and 4), "<gpx" anywhere, a CompeGPS line letter (G, D,
// M, T) opening one of the first two lines, "<kml" or "<TrainingCenterDatabase" anywhere,
// tried in that order. `path` is the path given, empty when the file cannot be opened or
// read, or once `cancel` is set (the search then stops). A read error is reported, and so
// is a line too long to be read when the file is recognised as none of the types.
TrackFileCheck DetectTrackFileType(const std::filesystem::path& path,
                                   const CancelToken* cancel = nullptr);

// Gives the file the extension of `type` when its own names another type, and returns where
// the file now is. It stays where it is when that name is taken or the folder refuses; an
// extension that differs from the right one only in case is left alone.
std::filesystem::path CorrectExtension(const std::filesystem::path& path, TrackFileType type);

// DetectTrackFileType, then CorrectExtension.
TrackFileCheck CheckTrackFileType(const std::filesystem::path& path);

}  // namespace tessaro
