#pragma once
// The "Pendientes" curve style: the area under the profile shaded interval by interval by
// its mean gradient, the gradient written on the intervals wide enough for it, the climbs
// marked at their tops and a legend of the bands shown.

#include <span>

#include "model/CTrack.h"
#include "view/Canvas.h"
#include "view/ProfileLayout.h"
#include "view/ProfileSettings.h"

namespace tessaro {

// Draws the shading, labels, climb marks and legend of `track` (with statistics) against
// `xValues` (the layout's axis), stopping at the plot's right edge; the curve itself is the
// caller's. Nothing for a track of no length.
void DrawGradientShading(Canvas& canvas, const ProfileLayout& layout,
                         const ProfileSettings& settings, const CTrack& track,
                         std::span<const double> xValues);

}  // namespace tessaro
