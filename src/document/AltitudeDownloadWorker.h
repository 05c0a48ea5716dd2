#pragma once
// The elevation download of one document on a thread of its own. The worker writes only
// altitudes, under the lock of its target; everything that follows from them (statistics,
// markers, the redraw) is left to the document's thread, which the reports reach through a
// ReportChannel. Destroying the worker cancels the download and waits for its thread.

#include <memory>
#include <thread>
#include <vector>

#include "base/CancelToken.h"
#include "document/ReportChannel.h"
#include "model/ElevationDownload.h"

namespace tessaro {

class AltitudeDownloadWorker {
 public:
  // Run on the documents' thread: after every answer that brought heights, and once at the
  // end (not when cancelled).
  struct Reports {
    std::function<void()> batchDone;
    std::function<void(const ElevationResult&)> done;
  };

  AltitudeDownloadWorker() = default;
  ~AltitudeDownloadWorker();
  AltitudeDownloadWorker(const AltitudeDownloadWorker&) = delete;
  AltitudeDownloadWorker& operator=(const AltitudeDownloadWorker&) = delete;

  // Downloads the heights of `indices` into `target` (see ElevationDownload::Run); false,
  // and no report ever, when no thread could be started. One download at a time: call only
  // while not Running.
  bool Start(const ElevationDownload& download, const ElevationTarget& target,
             std::vector<int> indices, PostToDocuments post, Reports reports);
  // From Start until the end's report has run (or Stop).
  bool Running() const { return running_; }
  // Cancels the download, waits for its thread and drops the reports still queued.
  void Stop();

 private:
  void Finish(const ElevationResult& result);

  std::unique_ptr<CancelToken> cancel_;
  std::unique_ptr<ReportChannel> channel_;
  Reports reports_;
  std::thread thread_;
  bool running_ = false;
};

}  // namespace tessaro
