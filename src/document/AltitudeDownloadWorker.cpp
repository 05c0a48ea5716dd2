/*
 * Runs one ElevationDownload on a thread from StartThread, sending batch reports and the final
 * result through a ReportChannel; Finish joins the thread and hands over the result, and Stop
 * cancels, joins and drops the channel.
 */
#include "document/AltitudeDownloadWorker.h"

#include <system_error>
#include <utility>

#include "base/ThreadStarter.h"

namespace tessaro {

AltitudeDownloadWorker::~AltitudeDownloadWorker() { Stop(); }

bool AltitudeDownloadWorker::Start(const ElevationDownload& download, const ElevationTarget& target,
                                   std::vector<int> indices, PostToDocuments post,
                                   Reports reports) {
  // Stopping first joins any earlier thread before its token and channel are replaced.
  Stop();
  cancel_ = std::make_unique<CancelToken>();
  channel_ = std::make_unique<ReportChannel>(std::move(post));
  reports_ = std::move(reports);
  // Raw pointers are captured, so the thread never reads the members that Start reassigns; both
  // objects live until Stop has joined it.
  const CancelToken* cancel = cancel_.get();
  const ReportChannel* channel = channel_.get();
  try {
    thread_ = StartThread([this, download, target, indices = std::move(indices), cancel, channel] {
      const ElevationResult result = download.Run(target, indices, cancel, [this, channel] {
        channel->Send([this] { reports_.batchDone(); });
      });
      // A cancelled download sends nothing, so done never runs after Stop.
      if (result.outcome != ElevationOutcome::kCancelled) {
        channel->Send([this, result] { Finish(result); });
      }
    });
  } catch (const std::system_error&) {
    return false;
  }
  running_ = true;
  return true;
}

void AltitudeDownloadWorker::Finish(const ElevationResult& result) {
  // The thread's last act was to send this: it ends at once.
  if (thread_.joinable()) thread_.join();
  running_ = false;
  reports_.done(result);
}

void AltitudeDownloadWorker::Stop() {
  if (cancel_) cancel_->Cancel();
  if (thread_.joinable()) thread_.join();
  channel_.reset();
  running_ = false;
}

}  // namespace tessaro
