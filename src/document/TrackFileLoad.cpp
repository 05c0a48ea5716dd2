/*
 * Loads a track file either directly or on a worker thread. LoadTrackFile returns an empty
 * LoadedFile when the load fails or is cancelled. TrackLoadWorker owns the cancel token and the
 * thread. Stop cancels and joins, and it runs before every new Start and in the destructor. The
 * thread delivers its result through done only if its token was not cancelled.
 */
#include "document/TrackFileLoad.h"

#include <system_error>
#include <utility>

#include "base/ThreadStarter.h"
#include "formats/TrackLoader.h"

namespace tessaro {

LoadedFile LoadTrackFile(const std::filesystem::path& path, const AnalysisSettings& settings,
                         const CancelToken* cancel) {
  LoadedFile file;
  file.track = std::make_unique<CTrack>(settings);
  LoadOptions options;
  options.renameMisnamed = true;
  options.cancel = cancel;
  options.furtherTracks = &file.furtherTracks;
  // A failed or cancelled load returns a null track and drops any further tracks already read.
  if (!LoadTrack(*file.track, path, nullptr, options) || IsCancelled(cancel)) return {};
  return file;
}

TrackLoadWorker::~TrackLoadWorker() { Stop(); }

bool TrackLoadWorker::Start(const std::filesystem::path& path, const AnalysisSettings& settings,
                            Done done) {
  // The old thread holds a raw pointer to the old token, so it must be joined before cancel_ is
  // replaced and frees that token.
  Stop();
  cancel_ = std::make_unique<CancelToken>();
  const CancelToken* cancel = cancel_.get();
  try {
    // path and settings are copied into the thread. The token is lent by pointer and stays alive
    // until Stop has joined.
    thread_ = StartThread([path, settings, cancel, done = std::move(done)] {
      LoadedFile file = LoadTrackFile(path, settings, cancel);
      if (!cancel->Cancelled()) done(std::move(file));
    });
  } catch (const std::system_error&) {
    // If no thread starts, done is destroyed with the lambda without ever being called.
    return false;
  }
  return true;
}

void TrackLoadWorker::Stop() {
  // Cancelling before joining lets a running load end early instead of waiting for it to finish.
  if (cancel_) cancel_->Cancel();
  if (thread_.joinable()) thread_.join();
}

}  // namespace tessaro
