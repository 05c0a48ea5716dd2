#pragma once
// Converting every track file of a folder (and, when asked, its subfolders) to other
// formats and to profile images in one run. Each file is loaded into a track of its own and
// written beside itself with the target's extension appended ("a.plt" gives "a.plt.gpx").

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/CancelToken.h"
#include "explorer/TrackTypeSet.h"
#include "model/AnalysisSettings.h"

namespace tessaro {

class CTrack;

// The files a run converts: as the explorer lists them (see DirectoryWalk.h).
std::vector<std::filesystem::path> ListBatchFiles(const std::filesystem::path& folder,
                                                  const TrackTypeSet& sources, bool recursive);

struct BatchTargets {
  TrackTypeSet types;
  bool png = false;
  // Draws the track's profile into a PNG file; false when it could not be written. The track
  // is the run's own, never a document the user has open.
  std::function<bool(CTrack& track, const std::filesystem::path& png)> renderPng;
};

struct BatchFailure {
  std::filesystem::path file;  // the source, or the target that could not be written
  std::string message;
};

struct BatchOutcome {
  int converted = 0;
  std::vector<BatchFailure> failures;  // at most one per source file
  bool cancelled = false;              // the run stopped before its last file
  // "N converted, M failed".
  std::string Summary() const;
};

// Converts each file in order; a file that does not load has no target written. `step`
// (optional) is called after each file with the number done so far. Once `cancel` is set
// the file being loaded and those left are not converted, nor counted as failed.
BatchOutcome ConvertBatch(const std::vector<std::filesystem::path>& files,
                          const BatchTargets& targets, const AnalysisSettings& settings,
                          const std::function<void(int done)>& step = {},
                          const CancelToken* cancel = nullptr);

}  // namespace tessaro
