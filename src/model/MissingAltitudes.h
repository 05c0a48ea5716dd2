#pragma once
// Points recorded without an altitude among points that have one (a receiver without a 3D
// fix yet, a sensor dropping out). They take the altitude of the track around them, so a gap
// neither dives to sea level nor climbs out of it: a false ascent and a false 3D speed.

#include <cmath>
#include <limits>
#include <vector>

namespace tessaro {

// An altitude the file did not give, held from the reading until the preparation fills it.
inline constexpr double kUnknownAltitude = std::numeric_limits<double>::quiet_NaN();

inline bool IsUnknownAltitude(double altitude) { return std::isnan(altitude); }

// Fills every unknown altitude of `altitude` by linear interpolation along `along` (the
// distance of each point from the first, any unit, never decreasing) between the nearest
// known altitudes before and after it; those before the first or after the last known one
// take that altitude. When no altitude is known every one becomes 0 and false is returned.
// O(n).
bool FillMissingAltitudes(std::vector<double>& altitude, const std::vector<double>& along);

}  // namespace tessaro
