/*
 * Turns a decimal sheet value into its stored integer at a given scale.
 */
#include "settings/SettingKeys.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaro {

int ScaledToStored(double value, int factor) {
  constexpr double kWholeTolerance = 1e-9;
  double product = value * factor;
  if (std::isnan(product)) return 0;
  const double nearest = std::round(product);
  // The tolerance grows with the number: near 64100 it is 6.41e-5, so 64099.99999999 becomes 64100
  // before truncation.
  if (std::abs(product - nearest) <= kWholeTolerance * std::max(1.0, std::abs(nearest))) {
    product = nearest;
  }
  const double clamped = std::clamp(std::trunc(product), double{std::numeric_limits<int>::min()},
                                    double{std::numeric_limits<int>::max()});
  return static_cast<int>(clamped);
}

}  // namespace tessaro
