#pragma once
// The orthophotos of one route sheet, fetched by up to ten workers while the interface goes
// on. Each marker's image is taken by exactly one worker; a worker whose download fails
// says why and ends, and the others go on with what is left. Destroying the downloads
// cancels them and waits for the workers, so whoever owns them can close at any moment.

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/CancelToken.h"
#include "base/HttpClient.h"

namespace tessaro {

class OrthophotoDownloads {
 public:
  static constexpr int kMostWorkers = 10;

  // One image: where it goes and the address it comes from.
  struct Task {
    std::filesystem::path target;
    std::string url;
  };
  // What went wrong with one image, in the user's words.
  struct Failure {
    std::filesystem::path file;
    std::string text;
  };

  OrthophotoDownloads(std::vector<Task> tasks, HttpLimits limits);
  ~OrthophotoDownloads();
  OrthophotoDownloads(const OrthophotoDownloads&) = delete;
  OrthophotoDownloads& operator=(const OrthophotoDownloads&) = delete;

  // Starts one worker per task, at most kMostWorkers; the tasks of a worker that cannot be
  // had fall to the others, and when none can, that is the one failure (about the folder).
  void Start();
  // Workers stop at their next transfer's progress report (about a second at most).
  void Cancel();
  bool Cancelled() const { return cancel_.Cancelled(); }
  // Waits for every worker.
  void Wait();
  bool Running() const { return running_.load() > 0; }

  int Total() const { return static_cast<int>(tasks_.size()); }
  // Tasks ended, fetched or failed.
  int Done() const { return done_.load(); }
  // What went wrong so far; once every worker has ended, also the images none reached.
  std::vector<Failure> Failures() const;

 private:
  void Work(size_t first);
  // The next task nobody has taken, walking round from `first`; false when none is left.
  bool Take(size_t first, size_t& task);
  // Empty when the image was written.
  std::string Fetch(const Task& task) const;
  void Fail(const std::filesystem::path& file, std::string text);

  const std::vector<Task> tasks_;
  const HttpClient http_;
  CancelToken cancel_;
  mutable std::mutex mutex_;  // guards taken_ and failures_
  std::vector<bool> taken_;
  std::vector<Failure> failures_;
  std::atomic<int> done_{0};
  std::atomic<int> running_{0};
  std::vector<std::thread> workers_;
};

}  // namespace tessaro
