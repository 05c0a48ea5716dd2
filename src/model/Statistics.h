#pragma once
// The statistics of a prepared track: altitude extremes, ascent and descent through an
// altitude hysteresis, 2D and 3D distances, stops, times, mean and extreme gradients and
// speeds, and the cumulative distance of every point (the profile's distance axis).

#include <vector>

#include "model/CTrack.h"

namespace tessaro {

// Fills `track.stats` and `track.points.distance` (one value per point, metres; scaled by
// kMilesPerKilometre with US units, as is the 3D distance) from the prepared points and
// the analysis settings the track read when it was created, replacing earlier values.
// Altitudes are taken in the track's unit (metres, or feet with US units), times as day
// numbers; a time behind one already reached (jitter the time repair leaves) makes a step
// of no duration, so no duration comes out negative and stopped, ascent and descent times
// add up to the total time. A quotient over nothing (a mean over zero distance or zero time) is stored as
// 0. A track of fewer than two points gets an empty record and zero distances.
// Cost: O(n) for the gradient search whatever the point density; the speed search pays
// O(log k) per point, k being the points in its window, so O(n log n) at worst.
// Once `cancel` is set, stops part-way and returns false: the track is then to be dropped.
bool ComputeStatistics(CTrack& track, const CancelToken* cancel = nullptr);

// Distance of every point from the first along the track on the UTM plane, metres (never
// scaled), each step measured as the statistics measure their 2D steps. Needs the points
// projected. O(n).
std::vector<double> PlanarDistanceAlong(const TrackPoints& points, int ellipsoid);

}  // namespace tessaro
