/*
 * Builds the pixel mapping shared by the whole profile and its integer altitude scale. ForSize
 * sets margins and plot edges from the surface size, SetTop may then lower the top below a text
 * block, and FitTrack must come after both, since it picks the X axis, computes the X length and
 * both scales from the current edges, and may shrink one scale for the 1:10 ratio. XPixel and
 * YPixel then turn track values into integer pixels through ToPixel, which bounds every
 * coordinate. Altitudes are clamped to plus or minus 1e9 before any integer arithmetic, so the
 * rounded range ends stay within an int.
 */
#include "view/ProfileLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaro {
namespace {

constexpr int kMarginDivisor = 20;             // margins are a twentieth of the size
constexpr double kFontReferenceMargin = 20.0;  // margin at which fonts keep their height
constexpr std::array kAltitudeSteps{10, 25, 50, 100, 200, 250, 500, 1000};
constexpr int kLargestAltitudeStep = 10000;
constexpr int kStepsPerAxis = 10;
// Altitudes beyond this are nonsense; clamping them keeps the integer range arithmetic exact.
constexpr double kAltitudeLimit = 1e9;
constexpr double kScale1to10 = 10.0;

double ClampAltitude(double value) {
  if (std::isnan(value)) return 0;
  return std::clamp(value, -kAltitudeLimit, kAltitudeLimit);
}

// Division rounding towards minus infinity, so that negative altitudes round downwards.
long long FloorDivide(long long value, long long divisor) {
  // Integer division truncates towards zero, so one is subtracted when a negative value leaves a
  // remainder: -25 / 10 gives -2 with remainder -5, hence -3.
  const long long q = value / divisor;
  return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

// The next multiple of `step` strictly above trunc(altitude) (clamped altitudes).
int MultipleAbove(double altitude, int step) {
  // Example: 1234.7 with step 250 truncates to 1234, floor-divides to 4, and gives 5 x 250 = 1250;
  // an altitude of exactly 1250 gives 1500. -37.5 with step 10 gives -37, then -4, then -30.
  return static_cast<int>((FloorDivide(static_cast<long long>(std::trunc(altitude)), step) + 1) *
                          step);
}

// The largest multiple of `step` not above `altitude` (clamped altitudes).
int MultipleAtOrBelow(double altitude, int step) {
  // Uses floor, not trunc, so a negative fraction goes down: -37.5 with step 10 gives -38, then
  // -4, then -40.
  return static_cast<int>(FloorDivide(static_cast<long long>(std::floor(altitude)), step) * step);
}

}  // namespace

int ToPixel(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::trunc(std::clamp(value, double{-kPixelLimit}, double{kPixelLimit})));
}

int AutomaticAltitudeStep(double span) {
  const double s = std::trunc(ClampAltitude(span));
  for (const int step : kAltitudeSteps) {
    // Example: a span of 730 gives 73, 29 and 14 for steps 10, 25 and 50, then 7 for 100, so 100
    // is chosen. Spans of 10000 or more fall through to 10000.
    if (std::trunc(s / step) < kStepsPerAxis) return step;
  }
  return kLargestAltitudeStep;
}

AltitudeRange ComputeAltitudeRange(const AltitudeLimits& limits, double maximum, double minimum) {
  maximum = ClampAltitude(maximum);
  minimum = ClampAltitude(minimum);
  const double top = limits.fixedTop ? limits.top : maximum;
  const double bottom = limits.fixedBottom ? limits.bottom : minimum;
  AltitudeRange range;
  // The step comes from the span between the ends actually used, so a fixed end changes it. With
  // both ends free, 1234.7 and 512.3 span 722 units: step 100, top 1300, bottom 500.
  range.step = AutomaticAltitudeStep(top - bottom);
  range.top = limits.fixedTop ? limits.top : MultipleAbove(maximum, range.step);
  range.bottom = limits.fixedBottom ? limits.bottom : MultipleAtOrBelow(minimum, range.step);
  return DrawableAltitudeRange(range);
}

AltitudeRange DrawableAltitudeRange(AltitudeRange range) {
  const auto limit = static_cast<int>(kAltitudeLimit);
  range.top = std::clamp(range.top, -limit, limit);
  range.bottom = std::clamp(range.bottom, -limit, limit);
  if (range.step <= 0) {
    range.step = AutomaticAltitudeStep(static_cast<double>(range.top) - range.bottom);
  }
  // Guarantees a positive span, so FitTrack's yscale division never divides by zero or turns
  // negative.
  if (range.top <= range.bottom) range.top = range.bottom + range.step;
  return range;
}

LogFontW ScaledFont(const LogFontW& font, int mx, int my, bool fixedSize) {
  LogFontW scaled = font;
  if (!fixedSize) {
    // Example: height 16 with mx 40 and my 30 becomes 16 x 30 / 20 = 24.
    scaled.height = static_cast<std::int32_t>(
        std::trunc(font.height * (std::min(mx, my) / kFontReferenceMargin)));
  }
  return scaled;
}

XAxisMode EffectiveXAxis(const CTrack& track, const ProfileSettings& settings) {
  const bool timed = !XValues(track, XAxisMode::kTime).empty();
  return settings.xAxis == XAxisMode::kTime && timed ? XAxisMode::kTime : XAxisMode::kDistance;
}

std::span<const double> XValues(const CTrack& track, XAxisMode axis) {
  const bool time = axis == XAxisMode::kTime;
  const std::vector<double>& values = time ? track.points.time : track.points.distance;
  // A size mismatch with the altitudes, or times the track does not vouch for, gives an empty
  // span, which callers treat as no such axis.
  const bool usable = values.size() == track.points.altitude.size() && (!time || track.HasTime());
  return usable ? std::span<const double>(values) : std::span<const double>();
}

ProfileLayout ProfileLayout::ForSize(CanvasSize size, bool seriesOverlay) {
  ProfileLayout layout;
  layout.width = size.cx;
  layout.height = size.cy;
  layout.mx = size.cx / kMarginDivisor;
  layout.my = size.cy / kMarginDivisor;
  // Example for 800 x 600: mx 40, my 30, rm 20 (40 with a series overlay), left 40, right 780
  // (760), bottom 570, top 15.
  layout.rm = seriesOverlay ? layout.mx : layout.mx / 2;
  layout.left = layout.mx;
  layout.right = size.cx - layout.rm;
  layout.bottom = size.cy - layout.my;
  layout.top = layout.my * 0.5;
  return layout;
}

void ProfileLayout::FitTrack(const CTrack& track, const ProfileSettings& settings) {
  xAxis = EffectiveXAxis(track, settings);
  const std::span<const double> x = XValues(track, xAxis);
  x0 = x.empty() ? 0.0 : x.front();
  length = AxisLength(track, settings);
  // Plot width in pixels over the X length: 740 pixels across 37000 m gives 0.02 pixels per metre.
  // A zero length gives infinity or NaN and a negative one a negative value; all become 0, which
  // marks the layout as having no X scale.
  const double xs = (width - rm - mx) / length;
  xscale = std::isfinite(xs) && xs > 0 ? xs : 0.0;
  if (!HasXScale()) length = 0;
  range = DrawableAltitudeRange(settings.altitudeRange);
  yscale = (bottom - top) / (static_cast<double>(range.top) - range.bottom);
  // Only distance axes get the 1:10 ratio, and only with an X scale, since a zero xscale would set
  // yscale to zero too.
  if (settings.scale1to10 && xAxis == XAxisMode::kDistance && HasXScale()) ApplyScale1to10();
}

double ProfileLayout::AxisLength(const CTrack& track, const ProfileSettings& settings) const {
  if (xAxis == XAxisMode::kTime) {
    const std::span<const double> time = XValues(track, xAxis);
    return time.empty() ? 0.0 : time.back() - time.front();
  }
  if (settings.fixedAxisLength) return settings.axisLength;
  return settings.use3dDistance ? track.stats.dist3d : track.stats.dist2d;
}

// One altitude unit is drawn as long as ten distance units: the graph gets narrower when
// the altitudes need the height, lower otherwise.
void ProfileLayout::ApplyScale1to10() {
  const double d = xscale * kScale1to10;
  // When the altitude scale is already at most ten times the distance scale, xscale shrinks
  // instead and the graph ends short of the right edge.
  if (yscale <= d) {
    xscale = yscale / kScale1to10;
  } else {
    yscale = d;
    // Example: xscale 0.02 gives d 0.2; a yscale of 0.69 drops to 0.2 and, over an 800-unit range
    // on a 600-pixel surface, top becomes 600 - 160 - 30 = 410.
    top = height - (static_cast<double>(range.top) - range.bottom) * d - my;
  }
}

int ProfileLayout::YPixel(double altitude) const {
  // H - my is the bottom edge, so range.bottom maps onto it and each altitude unit above it rises
  // by yscale pixels.
  return ClampY(ToPixel(height - (altitude - range.bottom) * yscale - my));
}

int ProfileLayout::ClampY(int y) const {
  // top can be fractional; a y above it snaps to its truncated pixel, so a clamped point lands on
  // the top row.
  if (y < top) return TopPixel();
  return std::min(y, bottom);
}

}  // namespace tessaro
