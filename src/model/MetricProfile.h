#pragma once
// A track's cumulative distances and altitudes in metres whatever its units, for what is
// measured on the ground (gradients, climbs).

#include <vector>

#include "model/CTrack.h"

namespace tessaro {

struct MetricProfile {
  std::vector<double> distance;  // metres from the first point
  std::vector<double> altitude;  // metres

  // From a track with statistics; US units converted back to metres.
  static MetricProfile Of(const CTrack& track);
};

}  // namespace tessaro
