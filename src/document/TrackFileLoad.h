#pragma once
// Reading a track file for a document, on the caller's thread or on a worker of its own.

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "base/CancelToken.h"
#include "model/CTrack.h"

namespace tessaro {

// What one load gave, not yet taken in by any document.
struct LoadedFile {
  std::unique_ptr<CTrack> track;  // null when the file could not be read
  TrackList furtherTracks;        // the file's tracks after the first, each ready to show
};

// Loads `path` through the one loader as a document opens files: a wrong extension is
// corrected on disk (the track's path tells where the file now is) and the further tracks
// of a GPX, KML or TCX file are kept. The track reads `settings`.
LoadedFile LoadTrackFile(const std::filesystem::path& path, const AnalysisSettings& settings,
                         const CancelToken* cancel = nullptr);

// One load at a time on a thread of its own. Destroying the worker cancels its load and
// waits for the thread, so whoever owns it can close at any moment.
class TrackLoadWorker {
 public:
  // Runs on the worker thread when a load ends without being cancelled: it must only hand
  // the result over to the thread that takes it in.
  using Done = std::function<void(LoadedFile)>;

  TrackLoadWorker() = default;
  ~TrackLoadWorker();
  TrackLoadWorker(const TrackLoadWorker&) = delete;
  TrackLoadWorker& operator=(const TrackLoadWorker&) = delete;

  // Cancels a load still running, then starts loading `path`; false when no thread could be
  // started (`done` is then never called).
  bool Start(const std::filesystem::path& path, const AnalysisSettings& settings, Done done);
  // Cancels the load in progress, if any, and waits for its thread.
  void Stop();

 private:
  std::unique_ptr<CancelToken> cancel_;
  std::thread thread_;
};

}  // namespace tessaro
