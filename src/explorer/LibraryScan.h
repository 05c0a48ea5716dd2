#pragma once
// Scanning a library of tracks: each folder is listed, its cache trusted when it matches
// the listing exactly, and every track the caches do not cover is loaded and summarised on
// all cores. A scan only reads track files: it never renames or writes one.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "base/CancelToken.h"
#include "explorer/ExplorerEntry.h"
#include "explorer/TrackTypeSet.h"
#include "model/AnalysisSettings.h"

namespace tessaro {

struct LibraryScanOptions {
  std::filesystem::path library;
  bool subfolders = true;
  bool useCache = false;  // read the folders' caches, and write them after the scan
  TrackTypeSet types;
};

// What the scan is doing, in the words the user sees; called from the scanning threads, one
// call at a time.
using ScanProgress = std::function<void(std::string_view text)>;

// The library's tracks, folder by folder in walk order, each folder's in listing order.
// A track that does not load is left out. Once `cancel` is set, the tracks not yet summarised
// are left out and no cache is written.
std::vector<ExplorerEntry> ScanLibrary(const LibraryScanOptions& options,
                                       const AnalysisSettings& settings,
                                       const ScanProgress& progress = {},
                                       const CancelToken* cancel = nullptr);

// Writes the cache of every folder holding an entry that is not yet in one (entries of one
// folder lie together), flagging them as cached. A folder that refuses the file is skipped.
void WriteCaches(std::vector<ExplorerEntry>& entries);

}  // namespace tessaro
