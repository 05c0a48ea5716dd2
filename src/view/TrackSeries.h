#pragma once
// The derived series a profile overlay can show besides the track's own sensor arrays:
// the speed and the slope at every point.

#include <vector>

#include "model/CTrack.h"

namespace tessaro {

// One value per track point and the range the overlay scale is built from.
struct TrackSeries {
  std::vector<double> values;  // empty: the track cannot give the series
  double maximum = 0;
  double minimum = 0;
};

// Speed in km/h at every point, from the cumulative distance and the time of the next
// point: a step shorter than the track's minimum time step (its maximum-speed span, seconds)
// repeats the previous value (0 for the first point); the last point stays 0. Range 0 to
// the track's maximum speed. Empty without valid times or statistics.
TrackSeries SpeedSeries(const CTrack& track);

// Gradient in percent at every point, over windows of consecutive segments that reach the
// track's slope distance (its gradient span, metres): each window's rise over its
// cumulative distance, stored for the window's points; the last window also covers the last
// point. A window of zero length gives 0. Range: the statistics' maximum positive gradient
// and the negated maximum negative gradient. Empty without altitudes or statistics.
TrackSeries SlopeSeries(const CTrack& track);

}  // namespace tessaro
