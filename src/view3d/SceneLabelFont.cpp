#include "view3d/SceneLabelFont.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace tessaro {

LogFontW SceneLabelFont(const LogFontW& waypointFont) {
  LogFontW label;
  // The most negative height has no positive counterpart: it takes the largest one.
  const std::int64_t magnitude = std::llabs(waypointFont.height);
  label.height = static_cast<std::int32_t>(
      std::min<std::int64_t>(magnitude, std::numeric_limits<std::int32_t>::max()));
  label.faceName = waypointFont.faceName;
  return label;
}

}  // namespace tessaro
