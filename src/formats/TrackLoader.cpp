#include "formats/TrackLoader.h"

#include <cstdio>
#include <cstring>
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

// Bytes read at a time while looking for the first carriage return.
constexpr size_t kLineEndBlockBytes = size_t{1} << 16;

// A carriage return must be followed by a line feed; a file without any passes (its lines
// end with line feeds alone). Fails for unreadable and empty files, and once `cancel` is set.
bool HasUsableLineEnds(const std::filesystem::path& path, const CancelToken* cancel) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::vector<char> block(kLineEndBlockBytes);
  bool readSome = false;
  std::optional<bool> verdict;
  while (!verdict) {
    const size_t got = std::fread(block.data(), 1, block.size(), f);
    if (got == 0 || (cancel != nullptr && cancel->Cancelled())) {
      verdict = got == 0 && readSome;
    } else if (const auto* cr = static_cast<const char*>(std::memchr(block.data(), '\r', got))) {
      verdict = cr + 1 < block.data() + got ? cr[1] == '\n' : std::fgetc(f) == '\n';
    }
    readSome = true;
  }
  std::fclose(f);
  return *verdict;
}

bool ReadTrackOfType(CTrack& track, const TrackFileCheck& check, const CancelToken* cancel) {
  switch (check.type) {
    case TrackFileType::kPlt:
      return HasUsableLineEnds(check.path, cancel) && ReadPltFile(track, check.path, cancel);
    case TrackFileType::kGpx:
      return ReadGpxTracks(track, check.path, cancel).has_value();
    case TrackFileType::kKml:
      return ReadKmlTracks(track, check.path, cancel).has_value();
    case TrackFileType::kTcx:
      return ReadTcxTracks(track, check.path, cancel).has_value();
    case TrackFileType::kTrk:
      return HasUsableLineEnds(check.path, cancel) && ReadTrkFile(track, check.path, cancel);
    case TrackFileType::kUnknown:
      break;
  }
  return false;
}

}  // namespace

bool LoadTrack(CTrack& track, const std::filesystem::path& requested, TrackFileType* detected,
               const LoadOptions& options) {
  const TrackFileCheck check = CheckTrackFileType(requested, options.cancel);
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
