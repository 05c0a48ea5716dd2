#include "formats/TrackLoader.h"

#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/CStdioFileEx.h"
#include "formats/FitFile.h"
#include "formats/GpxFile.h"
#include "formats/KmlFile.h"
#include "formats/PltFile.h"
#include "formats/TcxFile.h"
#include "formats/TrackFileType.h"
#include "formats/TrkFile.h"
#include "model/CTrack.h"
#include "model/UserMessages.h"

namespace tessaro {
namespace {

constexpr size_t kLineEndBlockBytes = 1 << 16;  // even: a UTF-16 file is read in whole units
constexpr std::string_view kOutOfMemory = "Memoria insuficiente para leer ";

// Where the first `unit` (one character of the file's encoding) begins in `bytes`, which
// start at a character's start; npos when nowhere.
size_t FindUnit(std::string_view bytes, std::string_view unit) {
  for (size_t at = bytes.find(unit); at != std::string_view::npos; at = bytes.find(unit, at + 1)) {
    if (at % unit.size() == 0) return at;
  }
  return std::string_view::npos;
}

// A carriage return must be followed by a line feed; a file without any passes (its lines
// end with line feeds alone). Line ends are characters of the file's encoding: two bytes
// each in a UTF-16 file. Fails for empty files and unreadable ones (reported), and once
// `cancel` is set.
bool HasUsableLineEnds(const std::filesystem::path& path, const CancelToken* cancel) {
  CStdioFileEx file;
  if (!file.Open(path, CStdioFileEx::modeRead)) return false;
  const bool utf16 = file.IsUnicode();
  const std::string_view carriageReturn = utf16 ? std::string_view("\r\0", 2) : "\r";
  const std::string_view lineFeed = utf16 ? std::string_view("\n\0", 2) : "\n";
  std::vector<char> block(kLineEndBlockBytes);
  bool empty = true;
  for (size_t got; (got = file.Read(block.data(), block.size())) > 0; empty = false) {
    if (IsCancelled(cancel)) return false;
    const std::string_view bytes(block.data(), got);
    const size_t at = FindUnit(bytes, carriageReturn);
    if (at == std::string_view::npos) continue;
    // The character after it may begin the next block.
    std::string next(bytes.substr(at + carriageReturn.size(), lineFeed.size()));
    const size_t missing = lineFeed.size() - next.size();
    next.append(block.data(), file.Read(block.data(), missing));
    return !file.ReportReadFailure() && next == lineFeed;
  }
  return !file.ReportReadFailure() && !empty;
}

// The XML readers hand back all of the file's tracks, the first one already moved into the
// receiving track.
bool KeepFurtherTracks(std::optional<TrackList> tracks, TrackList* furtherTracks) {
  if (!tracks) return false;
  if (furtherTracks != nullptr && tracks->size() > 1) {
    furtherTracks->assign(std::make_move_iterator(tracks->begin() + 1),
                          std::make_move_iterator(tracks->end()));
  }
  return true;
}

bool ReadAs(CTrack& track, const TrackFileCheck& check, const LoadOptions& options) {
  const CancelToken* cancel = options.cancel;
  switch (check.type) {
    case TrackFileType::kPlt:
      return HasUsableLineEnds(check.path, cancel) && ReadPltFile(track, check.path, cancel);
    case TrackFileType::kGpx:
      return KeepFurtherTracks(ReadGpxTracks(track, check.path, cancel), options.furtherTracks);
    case TrackFileType::kKml:
      return KeepFurtherTracks(ReadKmlTracks(track, check.path, cancel), options.furtherTracks);
    case TrackFileType::kTcx:
      return KeepFurtherTracks(ReadTcxTracks(track, check.path, cancel), options.furtherTracks);
    case TrackFileType::kTrk:
      return HasUsableLineEnds(check.path, cancel) && ReadTrkFile(track, check.path, cancel);
    case TrackFileType::kFit:
      return ReadFitFile(track, check.path, cancel);
    case TrackFileType::kUnknown:
      break;
  }
  return false;
}

// Renamed only once the file has loaded, so that a file that fails stays where it was.
void CorrectLoadedExtension(CTrack& track, const TrackFileCheck& check, TrackList* furtherTracks) {
  const std::filesystem::path corrected = CorrectExtension(check.path, check.type);
  if (corrected == check.path) return;
  track.path = corrected;
  if (furtherTracks == nullptr) return;
  for (auto& further : *furtherTracks) further->path = corrected;
}

}  // namespace

bool LoadTrack(CTrack& track, const std::filesystem::path& requested, TrackFileType* detected,
               const LoadOptions& options) {
  if (detected != nullptr) *detected = TrackFileType::kUnknown;
  if (options.furtherTracks != nullptr) options.furtherTracks->clear();
  track.Clear();
  // A reused track (batch conversion, explorer) must not carry the last file's flags over.
  track.noAltitude = track.noTime = track.notPlt = false;
  track.altitudesInFeet = false;
  track.loadWarnings = LoadWarnings{};
  try {
    const TrackFileCheck check = DetectTrackFileType(requested, options.cancel);
    if (detected != nullptr) *detected = check.type;
    // A load cancelled after its reader finished still leaves nothing behind.
    if (ReadAs(track, check, options) && !IsCancelled(options.cancel)) {
      if (options.renameMisnamed) CorrectLoadedExtension(track, check, options.furtherTracks);
      return true;
    }
  } catch (const std::bad_alloc&) {
    // One file too big for the memory left fails alone: the caller goes on with the next.
    if (!IsCancelled(options.cancel)) ReportMessage(std::string(kOutOfMemory) + requested.string());
  } catch (...) {
    // Whatever a reader let through, the load fails like any other.
  }
  track.Clear();
  if (options.furtherTracks != nullptr) options.furtherTracks->clear();
  return false;
}

}  // namespace tessaro
