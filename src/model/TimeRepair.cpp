/*
 * Mends day-number times in two passes. ReplaceUnusableTimes rejects unreadable and wild times,
 * judging each readable time against its readable neighbours, and rebuilds the rejected ones by
 * interpolation over point index. RepairBackwardTimeSteps then makes one forward walk that either
 * mends a backward step or marks a small following backward step to be left as jitter.
 */
#include "model/TimeRepair.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tessaro {
namespace {

bool IsReadable(double day) { return day != 0 && std::isfinite(day); }

bool Near(double a, double b) { return std::abs(a - b) <= kWildTimeDays; }

// Positions of `readable` (indices of readable times) whose time is wild.
std::vector<bool> WildAmong(const std::vector<double>& time, const std::vector<size_t>& readable) {
  const size_t m = readable.size();
  std::vector<bool> wild(m, false);
  auto at = [&](size_t k) { return time[readable[k]]; };
  // With two readable times or fewer, no branch applies, so nothing is marked wild.
  for (size_t k = 0; k < m; ++k) {
    if (k > 0 && k + 1 < m) {
      // Example: 0.5, 9000, 0.51. The middle time is more than a day from both neighbours, while
      // those neighbours lie within a day of each other, so it is wild.
      wild[k] = !Near(at(k), at(k - 1)) && !Near(at(k), at(k + 1)) && Near(at(k - 1), at(k + 1));
    } else if (k == 0 && m > 2) {
      wild[k] = !Near(at(0), at(1)) && Near(at(1), at(2));
    } else if (k == m - 1 && m > 2) {
      wild[k] = !Near(at(k), at(k - 1)) && Near(at(k - 1), at(k - 2));
    }
  }
  return wild;
}

// Points first+1 to last-1 evenly between time[first] and time[last].
void Interpolate(std::vector<double>& time, size_t first, size_t last) {
  // Example: index 2 at 10 and index 5 at 13 give a step of 1, so indices 3 and 4 become 11 and
  // 12.
  const double step = (time[last] - time[first]) / static_cast<double>(last - first);
  for (size_t i = first + 1; i < last; ++i) {
    time[i] = time[first] + step * static_cast<double>(i - first);
  }
}

}  // namespace

std::optional<int> ReplaceUnusableTimes(std::vector<double>& time) {
  std::vector<size_t> readable;
  for (size_t i = 0; i < time.size(); ++i) {
    if (IsReadable(time[i])) readable.push_back(i);
  }
  const std::vector<bool> wild = WildAmong(time, readable);
  std::vector<size_t> usable;
  for (size_t k = 0; k < readable.size(); ++k) {
    if (!wild[k]) usable.push_back(readable[k]);
  }
  if (usable.size() < 2) return std::nullopt;
  const size_t first = usable.front(), last = usable.back();
  std::fill(time.begin(), time.begin() + static_cast<std::ptrdiff_t>(first), time[first]);
  for (size_t k = 1; k < usable.size(); ++k) Interpolate(time, usable[k - 1], usable[k]);
  std::fill(time.begin() + static_cast<std::ptrdiff_t>(last) + 1, time.end(), time[last]);
  // Counts unreadable and wild times alike.
  return static_cast<int>(time.size() - usable.size());
}

void RepairBackwardTimeSteps(std::vector<double>& time) {
  const size_t n = time.size();
  bool leaveNext = false;
  for (size_t i = 1; i < n; ++i) {
    if (leaveNext) {
      leaveNext = false;
      continue;
    }
    if (time[i] < time[i - 1]) {
      // Example: 10, 30, 12 at i=2 sets time[1] to 11, and continue skips the jitter check for
      // this step.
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
      // Example: 10.000, 10.010, 10.005 gives next = -0.005, which is above -kTimeJitterDays, so
      // the following step is left as it is.
      leaveNext = next < 0 && next > -kTimeJitterDays;
    }
  }
}

}  // namespace tessaro
