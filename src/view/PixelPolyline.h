#pragma once
// The vertices of a long curve in whole pixels, thinned without changing the picture: a run
// of more than four consecutive vertices in one pixel column only paints the column between
// its extremes, so it is kept as its first vertex, its two extremes in their order and its
// last vertex. Shorter runs are kept exactly, so small curves keep every vertex.

#include <cstddef>
#include <vector>

#include "view/Canvas.h"

namespace tessaro {

class PixelPolyline {
 public:
  void Reserve(size_t count) { points_.reserve(count); }
  void Add(CanvasPoint point);
  // The thinned vertices of everything added so far.
  const std::vector<CanvasPoint>& Points();

 private:
  static constexpr int kKeptRun = 4;  // runs up to this length are kept whole

  void FlushRun();

  std::vector<CanvasPoint> points_;
  // The run of vertices in the current column: its first kKeptRun vertices, its extremes
  // (first occurrences) and its last vertex, by position in the run.
  CanvasPoint run_[kKeptRun];
  int runLength_ = 0;
  CanvasPoint low_, high_, last_;
  int lowIndex_ = 0, highIndex_ = 0;
};

}  // namespace tessaro
