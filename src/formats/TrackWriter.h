#pragma once
// Writing a track in any of the five formats, chosen by type or by a file name.

#include <filesystem>
#include <span>
#include <string_view>

#include "formats/TrackFileType.h"

namespace tessaro {

class CTrack;

// The type a file name asks for: its last three characters in lower case ("plt", "gpx",
// "trk", "kml", "tcx"); kUnknown for anything else.
TrackFileType TypeFromFileName(const std::filesystem::path& path);

// Whether a file of this type holds several tracks (GPX, KML, TCX) or one (PLT, TRK).
bool HoldsSeveralTracks(TrackFileType type);

// Why `track` can never be written as `type`, whatever the disk: a message for the user;
// empty when nothing in the track stands in the way.
std::string_view WhyTrackUnfitFor(const CTrack& track, TrackFileType type);

// Writes `track` as `type`, in pieces of `pointsPerFile` points where the format splits
// (-1: one file), followed in the same file by `furtherTracks` where the type holds several
// (they are not written otherwise). False when the type is unknown or FIT (read only), or
// a file could not be written.
bool WriteTrackFile(const CTrack& track, const std::filesystem::path& path, TrackFileType type,
                    int pointsPerFile, std::span<const CTrack* const> furtherTracks = {});

}  // namespace tessaro
