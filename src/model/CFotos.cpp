/*
 * Gives each marker a serial that is unique for the life of the process and defines its counting
 * copy constructor.
 */
#include "model/CFotos.h"

#include <atomic>
#include <ctime>

namespace tessaro {

std::uint64_t CFotos::NextSerial() {
  // Markers are made by readers on worker threads too.
  static std::atomic<std::uint64_t> next{1};
  // Relaxed ordering is enough because only uniqueness matters; the first serial is 1.
  return next.fetch_add(1, std::memory_order_relaxed);
}

CFotos::CFotos() : time(static_cast<std::int64_t>(std::time(nullptr))) {}

// The copy takes a fresh serial from its member initializer, and pointTime and labelBox go back to
// their defaults.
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
      isExtreme(s.isExtreme),
      placedByPosition(s.placedByPosition) {}

}  // namespace tessaro
