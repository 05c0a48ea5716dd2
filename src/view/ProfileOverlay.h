#pragma once
// The overlay drawn over the profile: a series (slope, speed, temperature, heart rate or
// cadence) on its own scale at the right, or the profile of another track on this one's
// scales.

#include <optional>
#include <span>

#include "model/CTrack.h"
#include "view/Canvas.h"
#include "view/ProfileLayout.h"
#include "view/ProfileSettings.h"

namespace tessaro {

// A series with one value per point and the range its scale is built from.
struct SeriesView {
  std::span<const double> values;
  double maximum = 0;
  double minimum = 0;
};

// The right-hand scale of a series overlay, in the series' unit.
struct OverlayScale {
  double top = 0;
  double bottom = 0;
  double step = 0;           // between labels
  double pixelsPerUnit = 0;  // whole when at least 1, so that labels fall on whole pixels
};

// The scale of a series of `mode` (kOverlaySlope ... kOverlayCadence) over `plotHeight`
// pixels (bottom - top). Slope: the first step of 1.5, 2, 2.5, 5, 10, 15, 20, 25, 50, 100,
// 150 dividing the range fewer than 10 times (else 200), top trunc(maximum) + step, bottom
// trunc(minimum). Others: steps 1, 2, 5, 10, 25, 50, 100, 200, 250, 500, 1000 (else 10000),
// ends on multiples of the step around the truncated extremes (speed from 0). The label step
// is widened beyond kMaxAxisTicks labels. Nothing for a range of no width or no pixels.
std::optional<OverlayScale> SeriesOverlayScale(int mode, double maximum, double minimum,
                                               double plotHeight);

// The series curve (not clipped), the zero line of slope and temperature and the right
// scale, with the axes pen and the scale font. `xValues` are the layout's; nothing is drawn
// when the scale cannot be built or the layout has no X scale.
void DrawSeriesOverlay(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
                       int mode, const SeriesView& series, std::span<const double> xValues);

// The altitudes of `other` against its own X values of the layout's axis, with this
// layout's scales and Y clamp, for as long as this track's X values (`xValues`) reach; with
// the axes pen. Nothing when `other` lacks those arrays.
void DrawTrackOverlay(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
                      const CTrack& other, std::span<const double> xValues);

}  // namespace tessaro
