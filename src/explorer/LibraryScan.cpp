#include "explorer/LibraryScan.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "base/FileTime.h"
#include "base/ThreadStarter.h"
#include "explorer/DirectoryWalk.h"
#include "explorer/ExplorerCache.h"
#include "formats/TrackLoader.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// The entries of one folder: from its cache when that matches the listing, else as listed.
std::vector<ExplorerEntry> ListFolder(const fs::path& folder, const LibraryScanOptions& options) {
  std::vector<ExplorerEntry> listed;
  for (const fs::path& file : ListTrackFiles(folder, options.types)) {
    listed.push_back(ListedEntry(file, FileModificationTime(file)));
  }
  // An empty folder, or a scan without caches, never reads a cache file. A cache that does not
  // match the listing leaves the listed entries, which are loaded later.
  if (listed.empty() || !options.useCache) return listed;
  std::optional<std::vector<ExplorerEntry>> cached =
      ReadTrustedCache(folder / kCacheFileName, listed);
  return cached ? std::move(*cached) : listed;
}

std::vector<ExplorerEntry> ListLibrary(const LibraryScanOptions& options,
                                       const ScanProgress& progress) {
  std::vector<ExplorerEntry> entries;
  WalkFolders(options.library, options.subfolders, [&](const fs::path& folder) {
    std::vector<ExplorerEntry> found = ListFolder(folder, options);
    // Moving the elements leaves found at its size, so it still gives the folder's track count in
    // the progress text.
    std::move(found.begin(), found.end(), std::back_inserter(entries));
    if (progress) {
      progress("Examinando Tracks: Directorio " + std::to_string(found.size()) +
               " tracks - Total " + std::to_string(entries.size()) + " ...");
    }
  });
  return entries;
}

// Loads and summarises entries[todo[i]] for every i, on every core; `loaded[i]` tells
// which loaded.
class Analysis {
 public:
  Analysis(std::vector<ExplorerEntry>& entries, std::vector<size_t> todo,
           const AnalysisSettings& settings, const ScanProgress& progress,
           const CancelToken* cancel)
      : entries_(entries),
        todo_(std::move(todo)),
        loaded_(todo_.size()),
        settings_(settings),
        progress_(progress),
        cancel_(cancel) {}

  void Run() {
    const size_t wanted = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, todo_.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < wanted; ++i) {
      try {
        workers.push_back(StartThread([this] { Work(); }));
      } catch (const std::system_error&) {
        break;  // the threads already started, or this one, do the work
      }
    }
    // If no thread could start, the calling thread does all the work itself.
    if (workers.empty()) Work();
    for (std::thread& worker : workers) worker.join();
  }

  bool Loaded(size_t i) const { return loaded_[i] != 0; }
  const std::vector<size_t>& Todo() const { return todo_; }

 private:
  void Work() {
    // Fetch-and-increment hands each index to exactly one worker. Cancellation is checked before
    // each track; a load already under way sees it through options.cancel.
    for (size_t i = next_++; i < todo_.size() && !IsCancelled(cancel_); i = next_++) {
      ExplorerEntry& entry = entries_[todo_[i]];
      Report(i, entry);
      CTrack track(settings_);
      LoadOptions options;
      options.cancel = cancel_;
      // A failed or cancelled load leaves loaded_[i] at 0, so the entry is dropped afterwards.
      if (!LoadTrack(track, entry.path, nullptr, options)) continue;
      Summarise(track, entry);
      loaded_[i] = 1;
    }
  }

  void Report(size_t i, const ExplorerEntry& entry) {
    if (!progress_) return;
    const std::lock_guard lock(progressLock_);
    // i counts from 0, so the first track reads "0/N". The lock keeps the calls one at a time, as
    // ScanProgress requires.
    progress_(std::to_string(i) + "/" + std::to_string(todo_.size()) + " - " +
              entry.path.filename().string());
  }

  std::vector<ExplorerEntry>& entries_;
  const std::vector<size_t> todo_;
  std::vector<char> loaded_;  // one writer per element, read after the workers are joined
  const AnalysisSettings& settings_;
  const ScanProgress& progress_;
  const CancelToken* cancel_;
  std::atomic<size_t> next_{0};
  std::mutex progressLock_;
};

// Loads every entry that did not come from a cache; those that do not load are dropped.
void AnalyseEntries(std::vector<ExplorerEntry>& entries, const AnalysisSettings& settings,
                    const ScanProgress& progress, const CancelToken* cancel) {
  std::vector<size_t> todo;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].fromCache) todo.push_back(i);
  }
  if (todo.empty()) return;
  if (progress) progress("Analizando " + std::to_string(todo.size()) + " tracks...");
  Analysis analysis(entries, std::move(todo), settings, progress, cancel);
  analysis.Run();
  // Entries that came from a cache are always kept; an analysed one keeps its slot only if it
  // loaded.
  std::vector<char> keep(entries.size(), 1);
  for (size_t i = 0; i < analysis.Todo().size(); ++i) keep[analysis.Todo()[i]] = analysis.Loaded(i);
  size_t kept = 0;
  // Compacts in place and keeps the order: with keep 1, 0, 1, entry 2 moves to slot 1 and the
  // vector shrinks to 2.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!keep[i]) continue;
    if (kept != i) entries[kept] = std::move(entries[i]);
    ++kept;
  }
  entries.resize(kept);
}

}  // namespace

std::vector<ExplorerEntry> ScanLibrary(const LibraryScanOptions& options,
                                       const AnalysisSettings& settings,
                                       const ScanProgress& progress, const CancelToken* cancel) {
  std::vector<ExplorerEntry> entries = ListLibrary(options, progress);
  AnalyseEntries(entries, settings, progress, cancel);
  // A cancelled scan writes no cache, since its list lacks the tracks left out.
  if (options.useCache && !IsCancelled(cancel)) WriteCaches(entries);
  return entries;
}

void WriteCaches(std::vector<ExplorerEntry>& entries) {
  for (auto first = entries.begin(); first != entries.end();) {
    // Finds the end of the run of entries that share the first one's directory. This relies on the
    // entries of one folder lying together.
    const auto end = std::find_if(first, entries.end(), [&](const ExplorerEntry& e) {
      return e.directory != first->directory;
    });
    const bool allCached =
        std::all_of(first, end, [](const ExplorerEntry& e) { return e.fromCache; });
    // A folder whose entries all came from a cache is not rewritten. A failed write leaves its
    // entries unflagged.
    if (!allCached && WriteCache(first->directory / kCacheFileName, {first, end})) {
      std::for_each(first, end, [](ExplorerEntry& e) { e.fromCache = true; });
    }
    first = end;
  }
}

}  // namespace tessaro
