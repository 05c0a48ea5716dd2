#pragma once
// Repair of track times that step backwards (clock glitches of GPS receivers).

#include <optional>
#include <vector>

namespace tessaro {

// Largest backward step, in days (about 20 minutes), that is left alone as jitter when it
// follows a forward step.
inline constexpr double kTimeJitterDays = 0.014;

// How far, in days, a time must lie from both its neighbours, while they lie within this of
// each other, to be taken for a corrupt one (a year 0 or 9999 in a file of one afternoon).
// A recording paused overnight moves every later time at once, so its neighbours disagree
// and nothing is touched; only a time alone far away from a consistent pair is replaced.
inline constexpr double kWildTimeDays = 1.0;

// Replaces every time that cannot be used by one interpolated, by point index, between the
// nearest usable times before and after it; times before the first or after the last usable
// one take that one. Unusable: 0 (what a reader stores for an unreadable time), not finite,
// or wild: more than kWildTimeDays from the nearest readable time on each side while those two
// are within kWildTimeDays of each other (a first or last time has one side; it is wild when
// more than kWildTimeDays from its neighbour while that neighbour is within kWildTimeDays of
// the next). Returns how many were replaced; nullopt, `time` untouched, when fewer than two
// are usable, since one time alone dates no step. Day numbers; O(n).
std::optional<int> ReplaceUnusableTimes(std::vector<double>& time);

// `time`: day numbers, all valid. Leaves small backward jitter after a forward step as it
// is; moves a lone wild time (far ahead of both neighbours) to the middle of them; holds a
// time that steps back further (a clock set back) at the previous one until the clock has
// caught up. After it no step is longer than the longest forward step of the input and the
// times span no more than the input's first-to-last range. O(n), in place.
void RepairBackwardTimeSteps(std::vector<double>& time);

}  // namespace tessaro
