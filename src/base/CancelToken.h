#pragma once
// A request to stop long work early, set on one thread and read on another.

#include <atomic>

namespace tessaro {

class CancelToken {
 public:
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> cancelled_{false};
};

// Whether `token` is set; a null token never is.
inline bool IsCancelled(const CancelToken* token) { return token != nullptr && token->Cancelled(); }

}  // namespace tessaro
