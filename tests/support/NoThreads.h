#pragma once
// While it lives, no worker thread can start, as on a system that has none left to give.

#include <system_error>

#include "base/ThreadStarter.h"

namespace tessaro::testing {

class NoThreads {
 public:
  NoThreads() : previous_(SetThreadStarter(Refuse)) {}
  ~NoThreads() { SetThreadStarter(previous_); }
  NoThreads(const NoThreads&) = delete;
  NoThreads& operator=(const NoThreads&) = delete;

 private:
  static std::thread Refuse(std::function<void()>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  }

  ThreadStarter previous_;
};

}  // namespace tessaro::testing
