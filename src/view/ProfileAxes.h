#pragma once
// The axes of the profile: the altitude scale on the left, the distance or time scale along
// the bottom, and the frame around the plot. All geometry comes from a ProfileLayout.

#include <span>
#include <string>

#include "view/Canvas.h"
#include "view/ProfileLayout.h"
#include "view/ProfileSettings.h"

namespace tessaro {

// Most ticks any scale draws. A step that would need more is replaced (see each step rule),
// so no scale loops for long, whatever the settings and the data.
inline constexpr int kMaxAxisTicks = 1000;

// `step` (positive), widened when needed so that `span` holds at most kMaxAxisTicks steps.
double BoundedStep(double step, double span);

// Altitude units between Y ticks: `CadaYm` truncated when the fixed-Y-step flag is on and
// that step is positive and within kMaxAxisTicks over the range, else the range's automatic
// step; then bounded.
int YTickStep(const ProfileLayout& layout, const ProfileSettings& settings);

struct DistanceTickStep {
  double metres = 0;
  bool integerLabels = true;  // "%d" kilometres, else "%.2f"
};

// Distance between X ticks for an axis of `length` metres: `CadaXKm` kilometres with the
// fixed-X-step flag (integer labels when it is whole), unless it is negative or needs more
// than kMaxAxisTicks ticks; else trunc(length / 10000) kilometres. A step of 0 becomes
// 1000 m. Bounded.
DistanceTickStep XDistanceTickStep(const ProfileSettings& settings, double length);

// Minutes between time ticks: the first of 1, 5, 10, 15, 30, 60, 120, 240, 480, 960 whose
// spacing (xscale pixels per day) is at least `labelWidth` pixels, else 960; bounded over
// `totalMinutes`.
double TimeTickMinutes(double xscale, int labelWidth, double totalMinutes);

// "%H:%M" of the local clock time of a day number; empty when the calendar cannot hold it.
// Thread-safe and independent of the C locale.
std::string ClockLabel(double day);
// Elapsed hours as "h:mm", minutes rounded to the nearest; 60 of them are the next hour.
std::string ElapsedLabel(double hours);

// The unit label, ticks or horizontal grid lines and labels of the altitude scale, with the
// grid pen and the scale font.
void DrawYAxis(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings);
// The height of an altitude label, pixels: the top one stands on the graph's top line with
// its figures above it.
int AltitudeLabelHeight(Canvas& canvas, const ProfileLayout& layout,
                        const ProfileSettings& settings);
// The distance or time scale (the layout's axis), with the grid pen and the scale font;
// nothing when the layout has no X scale. `xValues` are those the layout was fitted to.
void DrawXAxis(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
               std::span<const double> xValues);
// The plot rectangle, with the axes pen.
void DrawFrame(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings);

// The grid pen (dotted) and the axes pen (solid), both one pixel in the axes colour.
Pen GridPen(const ProfileSettings& settings);
Pen AxesPen(const ProfileSettings& settings);

}  // namespace tessaro
