/*
 * Builds and draws the two overlays: a series on its own right-hand scale, and another track on
 * this profile's scales. SeriesOverlayScale picks a label step from a table, sets the scale ends
 * around the series' extremes and turns the plot height into pixels per unit; DrawSeriesOverlay
 * maps each value with that scale, apart from the altitude mapping, and labels it in the right
 * margin. DrawTrackOverlay reuses the layout's XPixelOfOffset and YPixel, so the other track
 * shares this profile's scales and clamp. Series values are clamped to plus or minus 1e12 before
 * integer rounding.
 */
#include "view/ProfileOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/NumberText.h"
#include "view/PixelPolyline.h"
#include "view/ProfileAxes.h"

namespace tessaro {
namespace {

constexpr std::array kSeriesSteps{1.0,   2.0,   5.0,   10.0,  25.0,  50.0,
                                  100.0, 200.0, 250.0, 500.0, 1000.0};
constexpr double kLargestSeriesStep = 10000.0;
constexpr std::array kSlopeSteps{1.5, 2.0, 2.5, 5.0, 10.0, 15.0, 20.0, 25.0, 50.0, 100.0, 150.0};
constexpr double kLargestSlopeStep = 200.0;
constexpr double kStepsPerScale = 10.0;
// Series values beyond this are nonsense; clamping keeps the integer arithmetic exact.
constexpr double kValueLimit = 1e12;
constexpr int kScaleTickLength = 5;
constexpr int kLabelDecimals = 1;

template <size_t N>
double ScaleStep(const std::array<double, N>& steps, double largest, double span) {
  for (const double step : steps) {
    // Example: a span of 77.3 gives 77.3, 38.7 and 15.5 for steps 1, 2 and 5, then 7.7 for 10, so
    // 10 is chosen.
    if (span / step < kStepsPerScale) return step;
  }
  return largest;
}

double ClampValue(double value) {
  return std::isnan(value) ? 0.0 : std::clamp(value, -kValueLimit, kValueLimit);
}

// (trunc(value) / step) x step in integer arithmetic, truncating towards zero.
double TruncatedMultiple(double value, double step) {
  // Only the whole-numbered steps reach this; the slope scale, whose steps include halves, does
  // not call it. Example: 137.8 with step 25 gives 137 / 25 = 5, so 125.
  const auto whole = static_cast<long long>(step);
  return static_cast<double>(static_cast<long long>(std::trunc(value)) / whole * whole);
}

bool HasSeriesZeroLine(int mode) { return mode == kOverlaySlope || mode == kOverlayTemperature; }

}  // namespace

std::optional<OverlayScale> SeriesOverlayScale(int mode, double maximum, double minimum,
                                               double plotHeight) {
  maximum = ClampValue(maximum);
  minimum = ClampValue(minimum);
  OverlayScale scale;
  if (mode == kOverlaySlope) {
    scale.step = ScaleStep(kSlopeSteps, kLargestSlopeStep, maximum - minimum);
    // Slope ends are truncated, not rounded to the step: 12.3 and -8.7 span 21, giving step 2.5,
    // top 14.5 and bottom -8.
    scale.top = std::trunc(maximum) + scale.step;
    scale.bottom = std::trunc(minimum);
  } else {
    scale.step = ScaleStep(kSeriesSteps, kLargestSeriesStep, maximum - minimum);
    scale.top = TruncatedMultiple(maximum, scale.step) + scale.step;
    // Speed starts at 0 whatever its minimum. Example, heart rate from 95.1 to 172.4: step 10, top
    // 170 + 10 = 180, bottom 90.
    scale.bottom = mode == kOverlaySpeed ? 0.0 : TruncatedMultiple(minimum, scale.step);
  }
  const double width = scale.top - scale.bottom;
  const double pixels = plotHeight / width;
  // The negated comparisons also reject NaN; a range of no width, an inverted range or a plot of
  // no height yields no scale.
  if (!(width > 0) || !std::isfinite(pixels) || !(pixels > 0)) return std::nullopt;
  // Whole pixels per unit put the labels on whole pixels; below one pixel per unit the
  // whole number would be 0 and flatten the curve, so the real value is kept.
  scale.pixelsPerUnit = pixels >= 1 ? std::trunc(pixels) : pixels;
  // Bounded after pixelsPerUnit is fixed, so widening it changes only how many labels are drawn.
  scale.step = BoundedStep(scale.step, width);
  return scale;
}

void DrawSeriesOverlay(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
                       int mode, const SeriesView& series, std::span<const double> xValues) {
  const size_t n = std::min(series.values.size(), xValues.size());
  if (n == 0 || !layout.HasXScale()) return;
  const std::optional<OverlayScale> scale =
      SeriesOverlayScale(mode, series.maximum, series.minimum, layout.bottom - layout.top);
  if (!scale) return;
  const auto yOf = [&](double value) {
    // The same baseline as YPixel, since H - my is the plot bottom, but unclamped, so values off
    // the scale run past the plot. Example: 555 pixels over 90 units gives 6 per unit, so 150 lies
    // 360 pixels above the bottom.
    return ToPixel(layout.height - (value - scale->bottom) * scale->pixelsPerUnit - layout.my);
  };
  canvas.SelectPen(AxesPen(settings));
  canvas.SelectFont(ScaledFont(settings.scaleFont, layout.mx, layout.my, settings.fixedTextSize));
  PixelPolyline curve;
  curve.Reserve(std::min(n, size_t{4} * static_cast<size_t>(std::max(layout.width, 1))));
  for (size_t i = 0; i < n; ++i) curve.Add({layout.XPixel(xValues[i]), yOf(series.values[i])});
  canvas.Polyline(curve.Points());
  if (HasSeriesZeroLine(mode)) {
    // Unclamped like the curve, so when 0 lies outside the scale this line falls outside the plot.
    canvas.MoveTo(layout.left, yOf(0));
    canvas.LineTo(layout.XPixel(xValues[n - 1]), yOf(0));
  }
  canvas.SetTextAlign(kAlignLeft | kAlignBaseline);
  // Each label value comes from the index rather than a running sum, so no rounding drift builds
  // up, and the bounded step keeps the loop short.
  for (long long i = 0;; ++i) {
    const double v = scale->bottom + static_cast<double>(i) * scale->step;
    if (v > scale->top) break;
    const int y = ToPixel(layout.bottom - (v - scale->bottom) * scale->pixelsPerUnit);
    // Ticks point five pixels into the plot from its right edge, and labels start at that edge, in
    // the right margin that ForSize widened for series overlays.
    canvas.MoveTo(layout.right, y);
    canvas.LineTo(layout.right - kScaleTickLength, y);
    canvas.TextOut(layout.right, y, FormatFixed(v, kLabelDecimals));
  }
}

void DrawTrackOverlay(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
                      const CTrack& other, std::span<const double> xValues) {
  const std::span<const double> otherX = XValues(other, layout.xAxis);
  const std::vector<double>& altitude = other.points.altitude;
  const size_t n = altitude.size();
  if (n == 0 || otherX.size() != n || xValues.empty() || !layout.HasXScale()) return;
  canvas.SelectPen(AxesPen(settings));
  PixelPolyline curve;
  // The other track's first point is pinned to the left edge and later points are placed by their
  // offset from its own first X, so both tracks start together.
  curve.Add({layout.left, layout.YPixel(altitude[0])});
  // The other track is drawn as far as this one reaches, measured by its own steps.
  double reached = xValues.front();
  for (size_t i = 1; i < n && xValues.back() > reached; ++i) {
    curve.Add({layout.XPixelOfOffset(otherX[i] - otherX[0]), layout.YPixel(altitude[i])});
    reached += otherX[i] - otherX[i - 1];
  }
  canvas.Polyline(curve.Points());
}

}  // namespace tessaro
