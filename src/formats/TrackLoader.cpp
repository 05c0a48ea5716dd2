#include "formats/TrackLoader.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "formats/GpxFile.h"
#include "formats/KmlFile.h"
#include "formats/PltFile.h"
#include "formats/TcxFile.h"
#include "formats/TrackFileType.h"
#include "formats/TrkFile.h"
#include "model/CTrack.h"

namespace tessaro {
namespace {

// A carriage return must be followed by a line feed; a file without any passes (its lines
// end with line feeds alone). Fails for unreadable and empty files.
bool HasUsableLineEnds(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  int c = std::fgetc(f);
  bool ok = c != EOF;
  while (c != EOF && c != '\r') c = std::fgetc(f);
  if (c == '\r') ok = std::fgetc(f) == '\n';
  std::fclose(f);
  return ok;
}

bool ReadTrackOfType(CTrack& track, const TrackFileCheck& check, const CancelToken* cancel) {
  switch (check.type) {
    case TrackFileType::kPlt:
      return HasUsableLineEnds(check.path) && ReadPltFile(track, check.path, cancel);
    case TrackFileType::kGpx:
      return ReadGpxTracks(track, check.path, cancel).has_value();
    case TrackFileType::kKml:
      return ReadKmlTracks(track, check.path, cancel).has_value();
    case TrackFileType::kTcx:
      return ReadTcxTracks(track, check.path, cancel).has_value();
    case TrackFileType::kTrk:
      return HasUsableLineEnds(check.path) && ReadTrkFile(track, check.path, cancel);
    case TrackFileType::kUnknown:
      break;
  }
  return false;
}

}  // namespace

bool LoadTrack(CTrack& track, const std::filesystem::path& requested, TrackFileType* detected,
               const LoadOptions& options) {
  const TrackFileCheck check = CheckTrackFileType(requested);
  if (detected != nullptr) *detected = check.type;
  track.Clear();
  // A reused track (batch conversion, explorer) must not carry the last file's flags over.
  track.noAltitude = track.noTime = track.notPlt = false;
  track.altitudesInFeet = false;
  bool loaded = false;
  try {
    loaded = ReadTrackOfType(track, check, options.cancel);
  } catch (...) {
    // Whatever a reader let through, the load fails like any other.
  }
  // A load cancelled after its reader finished still leaves nothing behind.
  if (loaded && (options.cancel == nullptr || !options.cancel->Cancelled())) return true;
  track.Clear();
  return false;
}

}  // namespace tessaro
