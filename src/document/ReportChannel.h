#pragma once
// How a document's worker thread reports to the document's own thread: each report is
// queued there (in the windowed program, onto its event loop) and runs only if the channel
// still exists by then, so a report still queued when its document closes is dropped.

#include <functional>
#include <memory>
#include <utility>

namespace tessaro {

// Queues a task onto the documents' thread; callable from any thread.
using PostToDocuments = std::function<void(std::function<void()> task)>;

class ReportChannel {
 public:
  explicit ReportChannel(PostToDocuments post)
      : post_(std::move(post)), alive_(std::make_shared<char>()) {}

  // From the worker: `report` will run on the documents' thread, unless the channel has
  // gone by then. The channel must outlive the worker that sends.
  void Send(std::function<void()> report) const {
    post_([alive = std::weak_ptr<char>(alive_), report = std::move(report)] {
      if (alive.lock()) report();
    });
  }

 private:
  PostToDocuments post_;
  std::shared_ptr<char> alive_;
};

}  // namespace tessaro
