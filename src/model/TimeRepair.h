#pragma once
// Repair of track times that step backwards (clock glitches of GPS receivers).

#include <vector>

namespace tessaro {

// Largest backward step, in days (about 20 minutes), that is left alone as jitter when it
// follows a forward step.
inline constexpr double kTimeJitterDays = 0.014;

// `time`: day numbers, all valid. Leaves small backward jitter after a forward step as it
// is; moves a lone wild time (far ahead of both neighbours) to the middle of them; holds a
// time that steps back further (a clock set back) at the previous one until the clock has
// caught up. After it no step is longer than the longest forward step of the input and the
// times span no more than the input's first-to-last range. O(n), in place.
void RepairBackwardTimeSteps(std::vector<double>& time);

}  // namespace tessaro
