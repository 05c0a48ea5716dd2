#pragma once
// Looks at a cancel token once per so many items of a long loop, so that a loop over
// millions of lines or tags pays nothing for being cancellable and still stops within a
// millisecond or two of the request.

#include <cstddef>

#include "base/CancelToken.h"

namespace tessaro {

class CancelPoll {
 public:
  static constexpr size_t kItemsPerLook = 4096;

  // `token` may be null: nothing then cancels.
  explicit CancelPoll(const CancelToken* token) : token_(token) {}

  // Called once per item; true from when the token is seen set on.
  bool Cancelled() {
    if (seen_ || token_ == nullptr || --itemsToLook_ > 0) return seen_;
    itemsToLook_ = kItemsPerLook;
    seen_ = token_->Cancelled();
    return seen_;
  }

 private:
  const CancelToken* token_;
  size_t itemsToLook_ = 1;
  bool seen_ = false;
};

}  // namespace tessaro
