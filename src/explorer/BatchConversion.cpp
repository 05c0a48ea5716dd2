/*
 * Lists a folder tree's track files and converts them one at a time. ConvertBatch loads each file
 * into a fresh track built from the run's settings, and WriteTargets writes every chosen format
 * beside the source, then the PNG. The outcome counts the converted files and keeps one failure
 * per failed file. Cancellation is checked before each file and is also passed into the loader.
 */
#include "explorer/BatchConversion.h"

#include <optional>

#include "explorer/DirectoryWalk.h"
#include "explorer/ExplorerTexts.h"
#include "formats/TrackLoader.h"
#include "formats/TrackWriter.h"
#include "model/CTrack.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

constexpr int kNoSplitting = -1;
constexpr std::string_view kPngExtension = ".png";

fs::path WithExtensionAppended(const fs::path& file, std::string_view extension) {
  fs::path target = file;
  // operator+= appends to the file name without a separator, so "a.plt" with ".gpx" gives
  // "a.plt.gpx".
  target += extension;
  return target;
}

// The first failure of writing every target of `track`; none when all were written.
std::optional<BatchFailure> WriteTargets(CTrack& track, const fs::path& file,
                                         const BatchTargets& targets) {
  std::optional<BatchFailure> failure;
  // Targets are written in kWritableOrder whatever the set's order, and every chosen target is
  // tried even after a failure; only the first failure is kept.
  for (const TrackFileType type : kWritableOrder) {
    if (!targets.types.Has(type)) continue;
    const fs::path target = WithExtensionAppended(file, "." + std::string(ExtensionOf(type)));
    // A non-empty reason means the track cannot be stored in this format; nothing is written, and
    // the reason becomes the failure.
    if (const std::string_view unfit = WhyTrackUnfitFor(track, type); !unfit.empty()) {
      if (!failure) failure = BatchFailure{target, std::string(unfit)};
    } else if (!WriteTrackFile(track, target, type, kNoSplitting) && !failure) {
      failure = BatchFailure{target, std::string(kCannotWriteText)};
    }
  }
  // Last: drawing the profile marks the track's extremes on it.
  const fs::path png = WithExtensionAppended(file, kPngExtension);
  // A PNG that is asked for while renderPng is empty counts as not written.
  if (targets.png && !(targets.renderPng && targets.renderPng(track, png)) && !failure) {
    failure = BatchFailure{png, std::string(kCannotWriteText)};
  }
  return failure;
}

}  // namespace

std::vector<fs::path> ListBatchFiles(const fs::path& folder, const TrackTypeSet& sources,
                                     bool recursive) {
  std::vector<fs::path> files;
  // Each folder's files are appended when it is visited, so a folder's files come before those of
  // its subfolders.
  WalkFolders(folder, recursive, [&](const fs::path& each) {
    const std::vector<fs::path> found = ListTrackFiles(each, sources);
    files.insert(files.end(), found.begin(), found.end());
  });
  return files;
}

std::string BatchOutcome::Summary() const {
  return std::to_string(converted) + " converted, " + std::to_string(failures.size()) + " failed";
}

BatchOutcome ConvertBatch(const std::vector<fs::path>& files, const BatchTargets& targets,
                          const AnalysisSettings& settings,
                          const std::function<void(int done)>& step, const CancelToken* cancel) {
  BatchOutcome outcome;
  for (size_t i = 0; i < files.size() && !IsCancelled(cancel); ++i) {
    CTrack track(settings);
    LoadOptions options;
    options.cancel = cancel;
    std::optional<BatchFailure> failure;
    if (!LoadTrack(track, files[i], nullptr, options)) {
      // A load that failed because of cancellation ends the run with no failure recorded and no
      // step call.
      if (IsCancelled(cancel)) break;  // stopped, not broken
      failure = BatchFailure{files[i], LoadString(kCannotOpenFileId)};
    } else {
      failure = WriteTargets(track, files[i], targets);
    }
    if (failure) {
      outcome.failures.push_back(std::move(*failure));
    } else {
      ++outcome.converted;
    }
    // Failed files also trigger the call, so `done` counts the files tried: 1, 2, 3 and so on.
    if (step) step(static_cast<int>(i + 1));
  }
  outcome.cancelled = IsCancelled(cancel);
  return outcome;
}

}  // namespace tessaro
