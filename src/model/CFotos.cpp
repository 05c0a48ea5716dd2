#include "model/CFotos.h"

#include <ctime>

namespace tessaro {

CFotos::CFotos() : time(static_cast<std::int64_t>(std::time(nullptr))) {}

CFotos::CFotos(const CFotos& s)
    : copyCount(s.copyCount + 1),
      time(s.time),
      easting(s.easting),
      northing(s.northing),
      altitude(s.altitude),
      latitude(s.latitude),
      longitude(s.longitude),
      number(s.number),
      fraction(s.fraction),
      distance(s.distance),
      comment(s.comment),
      name(s.name),
      zone(s.zone),
      isWaypoint(s.isWaypoint),
      placedCopyMade(s.placedCopyMade),
      isExtreme(s.isExtreme) {}

}  // namespace tessaro
