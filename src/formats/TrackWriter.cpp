/*
 * Picks a track format from a file name, says which formats hold several tracks and which tracks a
 * format cannot take, and hands each write to that format's writer. FIT and unknown types are
 * never written.
 */
#include "formats/TrackWriter.h"

#include <string>

#include "formats/GpxFile.h"
#include "formats/KmlFile.h"
#include "formats/PltFile.h"
#include "formats/TrkFile.h"
#include "formats/TcxFile.h"
#include "model/CTrack.h"

namespace tessaro {
namespace {

// A course is a plan in time: a TCX point cannot be written without its time.
constexpr std::string_view kTcxNeedsTimes = "El formato TCX necesita las horas de los puntos";

}  // namespace

TrackFileType TypeFromFileName(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  if (name.size() < 3) return TrackFileType::kUnknown;
  // Lowered for the comparison with ExtensionOf, so "a.GPX" gives kGpx, and so does any name
  // merely ending in "gpx".
  std::string last = name.substr(name.size() - 3);
  for (char& c : last) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // FIT is not in the list, so a ".fit" name gives kUnknown.
  for (TrackFileType type : {TrackFileType::kPlt, TrackFileType::kGpx, TrackFileType::kTrk,
                             TrackFileType::kKml, TrackFileType::kTcx}) {
    if (last == ExtensionOf(type)) return type;
  }
  return TrackFileType::kUnknown;
}

bool HoldsSeveralTracks(TrackFileType type) {
  return type == TrackFileType::kGpx || type == TrackFileType::kKml || type == TrackFileType::kTcx;
}

std::string_view WhyTrackUnfitFor(const CTrack& track, TrackFileType type) {
  if (type == TrackFileType::kTcx && !track.HasTime()) return kTcxNeedsTimes;
  return {};
}

bool WriteTrackFile(const CTrack& track, const std::filesystem::path& path, TrackFileType type,
                    int pointsPerFile, std::span<const CTrack* const> furtherTracks) {
  switch (type) {
    case TrackFileType::kPlt: return WritePltFile(track, path, pointsPerFile);
    // Only GPX, KML and TCX receive furtherTracks; PLT and TRK write the first track alone.
    case TrackFileType::kGpx: return WriteGpxFile(track, path, pointsPerFile, furtherTracks);
    case TrackFileType::kKml: return WriteKmlFile(track, path, pointsPerFile, furtherTracks);
    case TrackFileType::kTcx: return WriteTcxFile(track, path, pointsPerFile, furtherTracks);
    case TrackFileType::kTrk: return WriteTrkFile(track, path, pointsPerFile);
    case TrackFileType::kFit:  // read only
    case TrackFileType::kUnknown: break;
  }
  return false;
}

}  // namespace tessaro
