#include "document/OrthophotoDownloads.h"

#include <algorithm>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/ThreadStarter.h"
#include "document/DocumentTexts.h"

namespace tessaro {
namespace {

// The name the GetMap requests give for their program.
constexpr const char* kAgentName = "ORTOFOTOS";
constexpr const char* kConnectionFailed = "Error de conexión";
constexpr const char* kNotAnImage = "El servidor WMS no ha devuelto una imagen";
constexpr const char* kNoWorker = "No puedo arrancar la descarga";
constexpr const char* kNotTried = "No se ha descargado: fallaron las descargas anteriores";

constexpr std::string_view kJpegMagic = "\xFF\xD8\xFF";
constexpr std::string_view kPngMagic = "\x89PNG\r\n\x1A\n";

// A server that answers a GetMap with an error text (a service exception, an HTML page)
// must not leave that text under an image's name.
bool IsImage(std::string_view body) {
  return body.starts_with(kJpegMagic) || body.starts_with(kPngMagic);
}

}  // namespace

OrthophotoDownloads::OrthophotoDownloads(std::vector<Task> tasks, HttpLimits limits)
    : tasks_(std::move(tasks)), http_(limits, kAgentName), taken_(tasks_.size(), false) {}

OrthophotoDownloads::~OrthophotoDownloads() {
  Cancel();
  Wait();
}

void OrthophotoDownloads::Start() {
  const size_t workers = std::min(tasks_.size(), static_cast<size_t>(kMostWorkers));
  workers_.reserve(workers);  // no started thread may be dropped unjoined
  for (size_t first = 0; first < workers; ++first) {
    ++running_;
    try {
      workers_.push_back(StartThread([this, first] { Work(first); }));
    } catch (const std::system_error&) {
      --running_;  // the tasks fall to the workers that could start
    }
  }
  if (workers > 0 && workers_.empty()) Fail(tasks_.front().target.parent_path(), kNoWorker);
}

void OrthophotoDownloads::Cancel() { cancel_.Cancel(); }

void OrthophotoDownloads::Wait() {
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
}

std::vector<OrthophotoDownloads::Failure> OrthophotoDownloads::Failures() const {
  const std::lock_guard lock(mutex_);
  std::vector<Failure> failures = failures_;
  // Every worker stopped at a failure of its own before these were reached: without a word
  // the user would take their missing images for fetched ones.
  if (running_.load() == 0 && !cancel_.Cancelled() && !workers_.empty()) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
      if (!taken_[i]) failures.push_back({tasks_[i].target, kNotTried});
    }
  }
  return failures;
}

void OrthophotoDownloads::Work(size_t first) {
  size_t task = 0;
  while (!cancel_.Cancelled() && Take(first, task)) {
    std::string problem = Fetch(tasks_[task]);
    ++done_;
    if (cancel_.Cancelled()) break;
    if (!problem.empty()) {
      Fail(tasks_[task].target, std::move(problem));
      break;
    }
  }
  --running_;
}

bool OrthophotoDownloads::Take(size_t first, size_t& task) {
  const std::lock_guard lock(mutex_);
  for (size_t step = 0; step < taken_.size(); ++step) {
    const size_t candidate = (first + step) % taken_.size();
    if (taken_[candidate]) continue;
    taken_[candidate] = true;
    task = candidate;
    return true;
  }
  return false;
}

std::string OrthophotoDownloads::Fetch(const Task& task) const {
  const HttpAnswer answer = http_.Get(task.url, &cancel_);
  if (!answer.Ok()) return kConnectionFailed;
  if (!IsImage(answer.body)) return kNotAnImage;
  if (!WriteFileAtomically(task.target, answer.body)) return kCannotWriteText;
  return {};
}

void OrthophotoDownloads::Fail(const std::filesystem::path& file, std::string text) {
  const std::lock_guard lock(mutex_);
  failures_.push_back({file, std::move(text)});
}

}  // namespace tessaro
