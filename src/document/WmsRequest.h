#pragma once
// The orthophoto request of the route sheet: a WMS 1.1.1 GetMap of the window of 618 x 421
// pixels at 0.5 m a pixel around a marker, in European 1950 UTM coordinates, the reference
// system the Spanish orthophoto servers publish.

#include <optional>
#include <string>
#include <string_view>

#include "model/Geodesy.h"

namespace tessaro {

class CFotos;

inline constexpr int kOrthophotoWidth = 618;         // pixels
inline constexpr int kOrthophotoHeight = 421;        // pixels
inline constexpr double kHalfWindowEasting = 154.5;  // metres: 309 m across at 0.5 m a pixel
inline constexpr double kHalfWindowNorthing = 105.25;

struct WmsServer {
  std::string address;  // http:// or https://, without the query
  std::string layer;    // as the server names it; percent-encoded in the request
};

// Whether `address` starts with http:// or https:// (in any case).
bool IsHttpAddress(std::string_view address);

// The marker's position in European 1950 UTM (International ellipsoid): its own coordinates
// on a track of that datum, else its latitude and longitude moved from `trackDatum` and
// projected (Molodensky shift, within 0.5 m).
UtmPosition Ed50Position(const CFotos& marker, std::string_view trackDatum);

// The GetMap address for the window around `ed50`; none outside zones 29, 30 and 31, which
// are the only ones given a spatial reference.
std::optional<std::string> GetMapUrl(const WmsServer& server, const UtmPosition& ed50);

}  // namespace tessaro
