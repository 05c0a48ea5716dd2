#include "model/TimeRepair.h"

#include <cstddef>

namespace tessaro {

void RepairBackwardTimeSteps(std::vector<double>& time) {
  const size_t n = time.size();
  bool leaveNext = false;
  for (size_t i = 1; i < n; ++i) {
    if (leaveNext) {
      leaveNext = false;
      continue;
    }
    if (time[i] < time[i - 1]) {
      if (i >= 2 && time[i] >= time[i - 2]) {
        // The previous time is the odd one out: this one fits the one before it.
        time[i - 1] = time[i - 2] + (time[i] - time[i - 2]) / 2;
      } else if (i == 1) {
        time[0] = time[1];
      } else {
        time[i] = time[i - 1];
      }
      continue;
    }
    const bool hasNext = i + 1 < n;
    if (hasNext) {
      const double next = time[i + 1] - time[i];
      leaveNext = next < 0 && next > -kTimeJitterDays;
    }
  }
}

}  // namespace tessaro
