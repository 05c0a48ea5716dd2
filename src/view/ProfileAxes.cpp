/*
 * Draws the profile's frame and its axis ticks, grid lines and labels, and computes the tick
 * steps. DrawYAxis labels altitudes every YTickStep, and DrawXAxis chooses between a time axis and
 * a distance axis by the layout's mode. Each step passes through BoundedStep, which caps the tick
 * count. Ticks and grid lines use the dotted GridPen, the outline the solid AxesPen, both in the
 * axes colour.
 */
#include "view/ProfileAxes.h"

#include <array>
#include <climits>
#include <cmath>
#include <ctime>

#include "base/NumberText.h"

namespace tessaro {
namespace {

constexpr double kMetresPerKilometre = 1000.0;
constexpr double kAutomaticStepDivisor = 10000.0;  // about ten ticks over the axis
constexpr double kMinutesPerHour = 60.0;
constexpr double kHoursPerDay = 24.0;
constexpr double kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
constexpr std::array kTimeStepsMinutes{1.0,  5.0,   10.0,  15.0,  30.0,
                                       60.0, 120.0, 240.0, 480.0, 960.0};
constexpr int kYTickDivisor = 10;  // the Y tick is a tenth of the left margin
constexpr int kXTickDivisor = 5;   // the X tick is a fifth of the bottom margin
constexpr int kDecimalsInLabels = 2;

std::string YUnitLabel(bool usUnits) { return usUnits ? "ft " : "m "; }
std::string XUnitSuffix(bool usUnits) { return usUnits ? " mi" : " km"; }

// Zero-padded to two digits, as "%02d" and "%02.0f" print.
void AppendTwoDigits(std::string& out, std::string digits) {
  // Pads only strings shorter than two: "7" becomes "07", "12" stays.
  if (digits.size() < 2) out += '0';
  out += digits;
}

// The label of the tick `d` metres from the origin; the first one carries the unit.
std::string DistanceLabel(double d, const DistanceTickStep& step, bool first, bool usUnits) {
  std::string label;
  if (step.integerLabels) {
    // Integer labels truncate to whole units, so 3000 metres shows 3.
    AppendInt(label, static_cast<long long>(std::trunc(d / kMetresPerKilometre)));
  } else {
    AppendFixed(label, d / kMetresPerKilometre, kDecimalsInLabels);
  }
  if (first) label += XUnitSuffix(usUnits);
  return label;
}

void DrawDistanceAxis(Canvas& canvas, const ProfileLayout& layout,
                      const ProfileSettings& settings) {
  const double length = layout.length;
  const DistanceTickStep step = XDistanceTickStep(settings, length);
  // The width of the whole length in metres, with two decimals, serves as the width of every label
  // when spacing them.
  const int spacing = canvas.TextExtent(FormatFixed(length, kDecimalsInLabels)).cx;
  // With vertical lines on, the tick runs to the plot's top as a grid line; otherwise it is a
  // fifth of the bottom margin long.
  const int tickEnd = settings.axisFlags.verticalLines ? layout.TopPixel()
                                                       : layout.bottom - layout.my / kXTickDivisor;
  // Labels never overlap: one is drawn only beyond the end of the last one drawn.
  long long lastEnd = LLONG_MIN;
  for (long long i = 0;; ++i) {
    // Each offset is i times the step, not a running sum, so no rounding piles up over many ticks.
    const double d = static_cast<double>(i) * step.metres;
    if (d > length) break;
    const int x = layout.XPixelOfOffset(d);
    canvas.MoveTo(x, layout.bottom);
    canvas.LineTo(x, tickEnd);
    if (x <= lastEnd) continue;
    canvas.SetTextAlign((i == 0 ? kAlignLeft : kAlignCenter) | kAlignTop);
    canvas.TextOut(x, layout.bottom, DistanceLabel(d, step, i == 0, settings.usUnits));
    lastEnd = static_cast<long long>(x) + spacing;
  }
  // The total length closes the axis at the right edge when the last label ended short of it.
  if (lastEnd < layout.right) {
    canvas.TextOut(layout.right, layout.bottom,
                   FormatFixed(length / kMetresPerKilometre, kDecimalsInLabels));
  }
}

void DrawTimeAxis(Canvas& canvas, const ProfileLayout& layout, double firstDay) {
  const std::string clock = ClockLabel(firstDay);
  // In time mode the layout's length is in days: it is turned into hours here, and offsets go back
  // as days below.
  const double totalHours = layout.length * kHoursPerDay;
  // The step is the first candidate wide enough for the clock label, converted from minutes to
  // hours.
  const double stepHours =
      TimeTickMinutes(layout.xscale, canvas.TextExtent(clock).cx, totalHours * kMinutesPerHour) /
      kMinutesPerHour;
  canvas.SetTextAlign(kAlignCenter | kAlignTop);
  long long lastEnd = LLONG_MIN;
  for (long long i = 0;; ++i) {
    const double h = static_cast<double>(i) * stepHours;
    if (h > totalHours) break;
    const int x = layout.XPixelOfOffset(h / kHoursPerDay);
    canvas.MoveTo(x, layout.bottom);
    canvas.LineTo(x, layout.TopPixel());
    if (x <= lastEnd) continue;
    // The first tick shows the clock time of the first point, later ones the hours and minutes
    // elapsed since.
    const std::string label = i == 0 ? clock : ElapsedLabel(h);
    canvas.TextOut(x, layout.bottom, label);
    lastEnd = static_cast<long long>(x) + canvas.TextExtent(label).cx;
  }
  if (lastEnd < layout.right) canvas.TextOut(layout.right, layout.bottom, ElapsedLabel(totalHours));
}

}  // namespace

double BoundedStep(double step, double span) {
  const double smallest = span / kMaxAxisTicks;
  // Below span / kMaxAxisTicks a step is replaced by that quotient rounded up, so at most
  // kMaxAxisTicks + 1 ticks fit the span; a larger step stays unrounded.
  return step >= smallest ? step : std::ceil(smallest);
}

int YTickStep(const ProfileLayout& layout, const ProfileSettings& settings) {
  const double span = static_cast<double>(layout.range.top) - layout.range.bottom;
  double step = layout.range.step;
  if (settings.axisFlags.fixedYStep) {
    // The fixed step is truncated to whole units and taken only when positive and within
    // kMaxAxisTicks ticks; otherwise the layout's step stays.
    const double fixed = std::trunc(settings.yStep);
    if (fixed > 0 && span / fixed <= kMaxAxisTicks) step = fixed;
  }
  return static_cast<int>(BoundedStep(step, span));
}

DistanceTickStep XDistanceTickStep(const ProfileSettings& settings, double length) {
  DistanceTickStep step;
  const double fixed = settings.xStepKm * kMetresPerKilometre;
  // A fixed step of 0 is let through before the division and then becomes 1 km below; a negative
  // one falls back to the automatic step.
  if (settings.axisFlags.fixedXStep && fixed >= 0 &&
      (fixed == 0 || length / fixed <= kMaxAxisTicks)) {
    step.metres = fixed;
    step.integerLabels = std::trunc(settings.xStepKm) == settings.xStepKm;
  } else {
    // Whole kilometres of length / 10000: 57000 m gives trunc(5.7) = 5, so 5000 m; below 10 km
    // this is 0 and becomes 1000 m.
    step.metres = std::trunc(length / kAutomaticStepDivisor) * kMetresPerKilometre;
  }
  if (step.metres == 0) step.metres = kMetresPerKilometre;
  step.metres = BoundedStep(step.metres, length);
  return step;
}

double TimeTickMinutes(double xscale, int labelWidth, double totalMinutes) {
  double minutes = kTimeStepsMinutes.back();
  for (const double m : kTimeStepsMinutes) {
    // Candidates ascend, so the first whose pixel spacing reaches the label width fits best; e.g.
    // xscale 2880 and width 30 give 2, 10, 20, then 30 at 15 minutes. If none fits, 960 stays.
    if (m * xscale / kMinutesPerDay >= labelWidth) {
      minutes = m;
      break;
    }
  }
  return BoundedStep(minutes, totalMinutes);
}

std::string ClockLabel(double day) {
  const double seconds = std::floor(UnixFromDay(day));
  // Beyond about +-3e16 seconds no calendar year fits in an int.
  constexpr double kCalendarLimit = 3e16;
  // The negated test also rejects NaN; either way the label is empty.
  if (!(std::abs(seconds) < kCalendarLimit)) return {};
  const auto when = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return {};
  std::string label;
  AppendTwoDigits(label, std::to_string(local.tm_hour));
  label += ':';
  AppendTwoDigits(label, std::to_string(local.tm_min));
  return label;
}

std::string ElapsedLabel(double hours) {
  double whole = std::trunc(hours);
  // Rounded as printf rounds, so that minutes printing as 60 always show the next hour.
  double minutes = std::nearbyint((hours - whole) * kMinutesPerHour);
  // E.g. 2.9999 hours: whole is 2 and the minutes round from 59.994 to 60, so the label reads
  // 3:00.
  if (minutes == kMinutesPerHour) {
    whole += 1;
    minutes = 0;
  }
  std::string label;
  AppendFixed(label, whole, 0);
  label += ':';
  AppendTwoDigits(label, FormatFixed(minutes, 0));
  return label;
}

int AltitudeLabelHeight(Canvas& canvas, const ProfileLayout& layout,
                        const ProfileSettings& settings) {
  canvas.SelectFont(ScaledFont(settings.scaleFont, layout.mx, layout.my, settings.fixedTextSize));
  return canvas.TextExtent("0").cy;
}

void DrawYAxis(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings) {
  canvas.SelectPen(GridPen(settings));
  canvas.SelectFont(ScaledFont(settings.scaleFont, layout.mx, layout.my, settings.fixedTextSize));
  canvas.SetTextAlign(kAlignRight | kAlignTop);
  canvas.TextOut(layout.mx, layout.bottom, YUnitLabel(settings.usUnits));
  canvas.SetTextAlign(kAlignRight | kAlignBaseline);
  const long long step = YTickStep(layout, settings);
  // With horizontal lines on, each tick runs across the plot as a grid line; otherwise it is a
  // tenth of the left margin long.
  const int lineStart =
      settings.axisFlags.horizontalLines ? layout.right : layout.mx - layout.mx / kYTickDivisor;
  for (long long v = layout.range.bottom; v <= layout.range.top; v += step) {
    // Pixels count down from the view's bottom: e.g. height 500, my 40, yscale 2 and v 100 above
    // range.bottom give 500 - 200 - 40 = 260.
    const int y = ToPixel(layout.height -
                          static_cast<double>(v - layout.range.bottom) * layout.yscale - layout.my);
    canvas.MoveTo(lineStart, y);
    canvas.LineTo(layout.mx, y);
    std::string label;
    AppendInt(label, v);
    canvas.TextOut(layout.mx, y, label);
  }
}

void DrawXAxis(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
               std::span<const double> xValues) {
  // The time axis needs the first X value as its start, so nothing is drawn without points or
  // without an X scale.
  if (!layout.HasXScale() || xValues.empty()) return;
  canvas.SelectPen(GridPen(settings));
  canvas.SelectFont(ScaledFont(settings.scaleFont, layout.mx, layout.my, settings.fixedTextSize));
  if (layout.xAxis == XAxisMode::kTime) {
    DrawTimeAxis(canvas, layout, xValues.front());
  } else {
    DrawDistanceAxis(canvas, layout, settings);
  }
}

void DrawFrame(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings) {
  canvas.SelectPen(AxesPen(settings));
  const int top = layout.TopPixel();
  const CanvasPoint corners[] = {{layout.left, top},
                                 {layout.left, layout.bottom},
                                 {layout.right, layout.bottom},
                                 {layout.right, top},
                                 {layout.left, top}};
  canvas.Polyline(corners);
}

Pen GridPen(const ProfileSettings& settings) {
  return {PenStyle::kDot, 1, settings.axes.ToColorRef()};
}

Pen AxesPen(const ProfileSettings& settings) {
  return {PenStyle::kSolid, 1, settings.axes.ToColorRef()};
}

}  // namespace tessaro
