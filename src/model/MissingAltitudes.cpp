#include "model/MissingAltitudes.h"

#include <algorithm>
#include <cstddef>

namespace tessaro {
namespace {

// Points first+1 to last-1 on the straight line from altitude[first] to altitude[last].
void Interpolate(std::vector<double>& altitude, const std::vector<double>& along, size_t first,
                 size_t last) {
  const double span = along[last] - along[first];
  const double rise = altitude[last] - altitude[first];
  for (size_t i = first + 1; i < last; ++i) {
    // Points that share a position (a span of 0) all take the altitude before them.
    const double share = span > 0 ? (along[i] - along[first]) / span : 0.0;
    altitude[i] = altitude[first] + rise * share;
  }
}

}  // namespace

bool FillMissingAltitudes(std::vector<double>& altitude, const std::vector<double>& along) {
  const auto known = [](double a) { return !IsUnknownAltitude(a); };
  const auto firstKnown = std::find_if(altitude.begin(), altitude.end(), known);
  if (firstKnown == altitude.end()) {
    std::fill(altitude.begin(), altitude.end(), 0.0);
    return false;
  }
  std::fill(altitude.begin(), firstKnown, *firstKnown);
  auto previous = static_cast<size_t>(firstKnown - altitude.begin());
  for (size_t i = previous + 1; i < altitude.size(); ++i) {
    if (!known(altitude[i])) continue;
    Interpolate(altitude, along, previous, i);
    previous = i;
  }
  std::fill(altitude.begin() + static_cast<std::ptrdiff_t>(previous) + 1, altitude.end(),
            altitude[previous]);
  return true;
}

}  // namespace tessaro
