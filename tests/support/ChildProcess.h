#pragma once
// A forked copy of the test process that runs one piece of work, for what a test cannot
// do to itself: be killed while writing, run out of disk or of memory.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro::testing {

struct ResourceLimit {
  int resource;  // RLIMIT_FSIZE, RLIMIT_AS...
  rlim_t bytes;
};

class ChildProcess {
 public:
  // `work` runs in the copy, under `limit` when given, with SIGXFSZ ignored so that going
  // over a file size limit fails the write instead of ending the process. It tells the test
  // what it saw by writing to the pipe it is given (see Tell); the copy then exits with 0.
  explicit ChildProcess(const std::function<void(int pipe)>& work,
                        std::optional<ResourceLimit> limit = std::nullopt) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      if (limit) {
        const rlimit value{limit->bytes, limit->bytes};
        ::setrlimit(limit->resource, &value);
      }
      ::signal(SIGXFSZ, SIG_IGN);
      work(ends[1]);
      ::_exit(0);
    }
    ::close(ends[1]);
    pipe_ = ends[0];
  }
  ~ChildProcess() {
    Kill();
    Wait();
    if (pipe_ >= 0) ::close(pipe_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  static void Tell(int pipe, std::string_view text) {
    while (!text.empty()) {
      const ssize_t written = ::write(pipe, text.data(), text.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      text.remove_prefix(static_cast<size_t>(written));
    }
  }

  // Up to `count` bytes of what the copy told, fewer only when it ended first.
  std::string Read(size_t count = std::string::npos) {
    std::string text;
    char buffer[4096];
    while (pipe_ >= 0 && text.size() < count) {
      const ssize_t got = ::read(pipe_, buffer, std::min(sizeof buffer, count - text.size()));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      text.append(buffer, static_cast<size_t>(got));
    }
    return text;
  }

  void Kill() {
    if (pid_ > 0 && status_ < 0) ::kill(pid_, SIGKILL);
  }

  // The wait status (see WIFEXITED); the copy is reaped, so its id no longer runs.
  int Wait() {
    while (pid_ > 0 && status_ < 0 && ::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    return status_;
  }

  // The copy ran its work to the end and exited normally.
  bool Succeeded() { return Wait() >= 0 && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

 private:
  pid_t pid_ = -1;
  int pipe_ = -1;
  int status_ = -1;
};

}  // namespace tessaro::testing
