#pragma once
// The coordinate system every element of the profile shares: margins, plot rectangle, the
// two scales and the mapping of track values to pixels. Pixels are logical units of the
// drawing surface, y downwards; W x H is the surface size.

#include <span>

#include "model/CTrack.h"
#include "settings/LogFontW.h"
#include "view/Canvas.h"
#include "view/ProfileSettings.h"

namespace tessaro {

// Farthest a pixel coordinate may lie from the origin: well beyond any surface, and small
// enough that sums of a few coordinates cannot overflow an int.
inline constexpr int kPixelLimit = 1 << 22;

// The one conversion of a real pixel position to an integer pixel: truncated towards zero
// and clamped to +-kPixelLimit; NaN gives 0. Exact for every in-range value.
int ToPixel(double value);

// The automatic altitude tick step for a span (top minus bottom, truncated towards zero):
// the first of 10, 25, 50, 100, 200, 250, 500, 1000 that divides it (integer division) fewer
// than 10 times, else 10000. A span of 0 or less gives 10.
int AutomaticAltitudeStep(double span);

// The altitude range for a track whose altitudes run from `minimum` to `maximum` (track
// unit), with the user's fixed ends kept. A free top is the next multiple of the step
// strictly above the truncated maximum; a free bottom the largest multiple not above the
// minimum (rounded downwards, so a depth track's lowest point stays inside the plot). The
// result is drawable (see DrawableAltitudeRange); altitudes beyond +-1e9 count as +-1e9.
AltitudeRange ComputeAltitudeRange(const AltitudeLimits& limits, double maximum, double minimum);

// `range` made safe to draw: ends clamped to +-1e9, a step of 0 or less becomes the
// automatic step of the span, and a top at or below the bottom becomes bottom + step.
AltitudeRange DrawableAltitudeRange(AltitudeRange range);

// `font` as created for a drawing with these margins: unless `fixedSize`, its height is
// multiplied by min(mx, my) / 20 and truncated towards zero.
LogFontW ScaledFont(const LogFontW& font, int mx, int my, bool fixedSize);

// The axis the track is drawn against: time only when asked for and the track has valid
// times, distance otherwise.
XAxisMode EffectiveXAxis(const CTrack& track, const ProfileSettings& settings);

// The X value of every point: the cumulative distance (metres, miles' proportion with US
// units) or the time (days). Empty when the track has no such value for every point (no
// statistics yet, no valid times).
std::span<const double> XValues(const CTrack& track, XAxisMode axis);

struct ProfileLayout {
  int width = 0;   // W
  int height = 0;  // H
  int mx = 0;      // W / 20
  int my = 0;      // H / 20
  int rm = 0;      // right margin: mx / 2, or mx when a series overlay needs its scale
  int left = 0;
  int right = 0;
  int bottom = 0;
  double top = 0;  // my / 2, or the end of the text block drawn above the graph
  XAxisMode xAxis = XAxisMode::kDistance;
  double x0 = 0;        // X value of the first point
  double length = 0;    // X length L, metres or days; 0 when the track has none
  double xscale = 0;    // pixels per X unit; 0 without an X length
  double yscale = 0;    // pixels per altitude unit
  AltitudeRange range;  // drawable

  // Margins and plot edges for a W x H surface; top is my / 2 until SetTop.
  static ProfileLayout ForSize(CanvasSize size, bool seriesOverlay);

  // The graph starts at `y` (the end of a text block above it).
  void SetTop(double y) { top = y; }
  // The graph has at least one pixel row between top and bottom.
  bool HasPlot() const { return bottom - top >= 1; }
  // The X scale is usable: the track has a positive, finite X length.
  bool HasXScale() const { return xscale > 0; }

  // X length, both scales and "Escala 1:10" for `track` (whose X values come first).
  void FitTrack(const CTrack& track, const ProfileSettings& settings);

  int TopPixel() const { return ToPixel(top); }
  // trunc((xValue - x0) x xscale + mx).
  int XPixel(double xValue) const { return XPixelOfOffset(xValue - x0); }
  // trunc(offset x xscale + mx), for an X value measured from the axis origin.
  int XPixelOfOffset(double offset) const { return ToPixel(offset * xscale + mx); }
  // trunc(H - (altitude - range bottom) x yscale - my), kept between top and bottom.
  int YPixel(double altitude) const;
  // `y` kept between top (truncated) and bottom.
  int ClampY(int y) const;

 private:
  double AxisLength(const CTrack& track, const ProfileSettings& settings) const;
  void ApplyScale1to10();
};

}  // namespace tessaro
