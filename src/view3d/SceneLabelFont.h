#pragma once
// The font of the markers' labels in the 3D scene: only the face of the waypoint font and
// the size of its height carry over. The profile's slant, weight and effects stay with the
// profile, where they serve labels written along the curve.

#include "settings/LogFontW.h"

namespace tessaro {

// `waypointFont`'s face at the absolute value of its height (so a character height becomes
// a cell height, in pixels); every other field is the plain default.
LogFontW SceneLabelFont(const LogFontW& waypointFont);

}  // namespace tessaro
