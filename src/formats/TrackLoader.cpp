#include "formats/TrackLoader.h"

#include <cstdio>
#include <iterator>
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

// The tracks after the first go to whoever asked for them.
bool KeepFurtherTracks(std::optional<TrackList> tracks, TrackList* further) {
  if (!tracks) return false;
  if (further != nullptr && tracks->size() > 1) {
    further->assign(std::make_move_iterator(tracks->begin() + 1),
                    std::make_move_iterator(tracks->end()));
  }
  return true;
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
  switch (check.type) {
    case TrackFileType::kPlt:
      return HasUsableLineEnds(check.path) && ReadPltFile(track, check.path);
    case TrackFileType::kGpx:
      return KeepFurtherTracks(ReadGpxTracks(track, check.path), options.furtherTracks);
    case TrackFileType::kKml:
      return KeepFurtherTracks(ReadKmlTracks(track, check.path), options.furtherTracks);
    case TrackFileType::kTcx:
      return KeepFurtherTracks(ReadTcxTracks(track, check.path), options.furtherTracks);
    case TrackFileType::kTrk:
      return HasUsableLineEnds(check.path) && ReadTrkFile(track, check.path);
    case TrackFileType::kUnknown:
      break;
  }
  return false;
}

}  // namespace tessaro
