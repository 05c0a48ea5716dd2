/*
 * Add grows the current column's run until x changes and then flushes it; Points flushes the last
 * run before returning.
 */
#include "view/PixelPolyline.h"

namespace tessaro {

void PixelPolyline::Add(CanvasPoint point) {
  if (runLength_ > 0 && point.x != last_.x) FlushRun();
  if (runLength_ < kKeptRun) run_[runLength_] = point;
  if (runLength_ == 0 || point.y < low_.y) {
    low_ = point;
    lowIndex_ = runLength_;
  }
  if (runLength_ == 0 || point.y > high_.y) {
    high_ = point;
    highIndex_ = runLength_;
  }
  last_ = point;
  ++runLength_;
}

const std::vector<CanvasPoint>& PixelPolyline::Points() {
  FlushRun();
  return points_;
}

void PixelPolyline::FlushRun() {
  if (runLength_ <= kKeptRun) {
    points_.insert(points_.end(), run_, run_ + runLength_);
  } else {
    const int lastIndex = runLength_ - 1;
    const bool lowFirst = lowIndex_ < highIndex_;
    // The extremes are emitted in run order; e.g. six vertices with the high at 1 and the low at 4
    // give first, high, low, last.
    const int inner[] = {lowFirst ? lowIndex_ : highIndex_, lowFirst ? highIndex_ : lowIndex_};
    points_.push_back(run_[0]);
    for (const int index : inner) {
      // An extreme that is the run's first or last vertex is already emitted, so it is not
      // repeated.
      if (index != 0 && index != lastIndex) points_.push_back(index == lowIndex_ ? low_ : high_);
    }
    points_.push_back(last_);
  }
  runLength_ = 0;
}

}  // namespace tessaro
