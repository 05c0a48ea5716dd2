/*
 * Draws the elevation profile in a fixed order: the canvas text and background state, the layout
 * fitted to the canvas and track, optional gradient shading, the curve, the overlay, both axes,
 * the frame, the text block and the markers. DrawProfile owns the ProfileLayout and hands it, with
 * the X values of its effective axis, to every drawing helper, so all parts share one pixel
 * mapping. Later steps paint over earlier ones, so the axes and frame lie on the curve, and a text
 * block over the graph lies on everything but the markers. The overlay helpers skip any series
 * whose length differs from the track's point count.
 */
#include "view/ProfileDrawing.h"

#include <algorithm>
#include <optional>

#include "view/GradientProfile.h"
#include "view/MarkerLabels.h"
#include "view/PixelPolyline.h"
#include "view/ProfileAxes.h"
#include "view/ProfileOverlay.h"

namespace tessaro {
namespace {

// The text block's first line starts one pixel below the surface top; each later line starts its
// measured height plus kTextLineGap pixels lower.
constexpr double kFirstTextLineY = 1.0;
constexpr int kTextLineGap = 1;
// The point symbols of the "line and points" style: 5-pixel circles filled white, the
// brush a fresh surface starts with.
constexpr int kPointRadius = 2;
constexpr ColorRef kPointFill = 0xFFFFFF;
// Most vertices a thinned curve keeps per pixel column (see PixelPolyline), for reserving.
constexpr size_t kVerticesPerColumn = 4;

// A series overlay is any mode from kOverlayCadence to kOverlaySlope inclusive; the layout widens
// its right margin for that overlay's scale.
bool IsSeriesOverlay(int mode) { return mode >= kOverlayCadence && mode <= kOverlaySlope; }
bool IsTrackOverlay(int mode) { return mode >= 1 && mode <= kLastDocumentOverlay; }

// A derived series is used only when present and holding exactly one value per altitude, so
// indexing it by point never runs past its end; otherwise the overlay is skipped.
std::optional<SeriesView> DerivedSeries(const TrackSeries* series, size_t points) {
  if (series == nullptr || series->values.size() != points) return std::nullopt;
  return SeriesView{series->values, series->maximum, series->minimum};
}

// A sensor series needs at least one counted reading in its summary as well as one value per
// point; its scale takes the summary's extremes.
std::optional<SeriesView> SensorSeries(const std::vector<double>& values,
                                       const SensorSummary& summary, size_t points) {
  if (summary.count == 0 || values.size() != points) return std::nullopt;
  return SeriesView{values, summary.maximum, summary.minimum};
}

// The series the overlay mode shows, when the track has it.
std::optional<SeriesView> OverlaySeries(const ProfileInputs& inputs) {
  const CTrack& track = inputs.track;
  const size_t n = track.points.altitude.size();
  switch (inputs.settings.overlayMode) {
    case kOverlaySlope:
      return DerivedSeries(inputs.slope, n);
    case kOverlaySpeed:
      return DerivedSeries(inputs.speed, n);
    case kOverlayTemperature:
      return SensorSeries(track.points.temperature, track.temperature, n);
    case kOverlayHeartRate:
      return SensorSeries(track.points.heartRate, track.heartRate, n);
    case kOverlayCadence:
      return SensorSeries(track.points.cadence, track.cadence, n);
    default:
      return std::nullopt;
  }
}

void DrawOverlay(Canvas& canvas, const ProfileLayout& layout, const ProfileInputs& inputs,
                 std::span<const double> xValues) {
  const int mode = inputs.settings.overlayMode;
  if (IsSeriesOverlay(mode)) {
    if (const std::optional<SeriesView> series = OverlaySeries(inputs)) {
      DrawSeriesOverlay(canvas, layout, inputs.settings, mode, *series, xValues);
    }
  } else if (IsTrackOverlay(mode) && inputs.overlayTrack != nullptr &&
             inputs.overlayTrack != &inputs.track) {
    DrawTrackOverlay(canvas, layout, inputs.settings, *inputs.overlayTrack, xValues);
  }
}

// Circles on the drawn points; a point on the same pixel as the one before adds nothing.
void DrawPointSymbols(Canvas& canvas, const ProfileLayout& layout, std::span<const double> altitude,
                      std::span<const double> xValues, size_t count) {
  // Each circle is filled with kPointFill and outlined with the curve pen that DrawCurve selected
  // before calling this.
  canvas.SelectBrush({kPointFill, false});
  std::optional<CanvasPoint> previous;
  for (size_t i = 0; i < count; ++i) {
    const CanvasPoint p{layout.XPixel(xValues[i]), layout.YPixel(altitude[i])};
    // Only consecutive duplicates are skipped; a point returning to an earlier pixel is drawn
    // again. The first point always draws, since previous starts empty.
    if (previous == p) continue;
    canvas.Ellipse(
        {p.x - kPointRadius, p.y - kPointRadius, p.x + kPointRadius + 1, p.y + kPointRadius + 1});
    previous = p;
  }
}

}  // namespace

double DrawTextBlock(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
                     std::span<const std::string> lines) {
  canvas.SelectFont(ScaledFont(settings.textFont, layout.mx, layout.my, settings.fixedTextSize));
  canvas.SetTextColor(settings.text.ToColorRef());
  canvas.SetTransparentBackground(true);
  canvas.SetTextAlign(kAlignLeft | kAlignTop);
  double y = kFirstTextLineY;
  for (const std::string& line : lines) {
    canvas.TextOut(layout.mx, ToPixel(y), line);
    y += canvas.TextExtent(line).cy + kTextLineGap;
  }
  return y;
}

void DrawCurve(Canvas& canvas, const ProfileLayout& layout, const ProfileSettings& settings,
               std::span<const double> altitude, std::span<const double> xValues) {
  // Only as many points as both spans hold are used; with none, nothing is drawn and no pen is
  // selected.
  const size_t n = std::min(altitude.size(), xValues.size());
  if (n == 0) return;
  const ColorRef colour = settings.curve.ToColorRef();
  canvas.SelectPen({PenStyle::kSolid, 1, colour});
  const bool filled = settings.curveStyle == CurveStyle::kFilled;
  PixelPolyline curve;
  // Room for every point plus the two base vertices of a filled polygon, capped at the per-column
  // limit of the thinned polyline for long tracks.
  curve.Reserve(
      std::min(n + 2, kVerticesPerColumn * static_cast<size_t>(std::max(layout.width, 1))));
  // A filled curve is a polygon closed along the plot bottom: it starts at the bottom-left corner
  // and ends on the bottom below the last point.
  if (filled) curve.Add({layout.left, layout.bottom});
  // The first point goes on the left edge; XPixel of x0 is mx, which is also left, so this is its
  // mapped position.
  curve.Add({layout.left, layout.YPixel(altitude[0])});
  size_t drawn = 1;
  for (; drawn < n; ++drawn) {
    const int x = layout.XPixel(xValues[drawn]);
    // The first point beyond the right edge ends the curve, and any later point that would map
    // back inside is not drawn; drawn then counts the points kept, which also limits the point
    // symbols.
    if (x > layout.right) break;
    curve.Add({x, layout.YPixel(altitude[drawn])});
  }
  if (filled) {
    // The closing vertex lies under the last point but never right of the plot edge, so the fill
    // stays within the plot even when the loop stopped early.
    curve.Add({std::min(layout.XPixel(xValues[n - 1]), layout.right), layout.bottom});
    canvas.SelectBrush({colour, false});
    canvas.Polygon(curve.Points());
    return;
  }
  canvas.Polyline(curve.Points());
  if (settings.curveStyle == CurveStyle::kLineAndPoints) {
    DrawPointSymbols(canvas, layout, altitude, xValues, drawn);
  }
}

DrawnProfile DrawProfile(Canvas& canvas, const ProfileInputs& inputs) {
  const ProfileSettings& settings = inputs.settings;
  const CTrack& track = inputs.track;
  DrawnProfile result;
  canvas.SetTextColor(settings.text.ToColorRef());
  canvas.SetBackgroundColor(settings.background.ToColorRef());
  canvas.SetTransparentBackground(true);
  // The colours and the transparent text background are set before any early return, so the canvas
  // state is the same whether or not a graph follows. A track without a distance per point is
  // skipped even when a time axis is asked for.
  if (track.points.altitude.empty() || XValues(track, XAxisMode::kDistance).empty()) {
    return result;
  }

  ProfileLayout& layout = result.layout;
  layout = ProfileLayout::ForSize(canvas.Size(), IsSeriesOverlay(settings.overlayMode));
  if (settings.textMode == TextMode::kAboveGraph) {
    // Below the text by a label's height, so that the top altitude label never runs into
    // the text's last line.
    const double textBottom = DrawTextBlock(canvas, layout, settings, inputs.textLines);
    layout.SetTop(textBottom + AltitudeLabelHeight(canvas, layout, settings));
  }
  // A text block that fills the height leaves no plot row; the result then reports no graph,
  // though the text was drawn.
  if (!layout.HasPlot()) return result;
  layout.FitTrack(track, settings);
  // Taken after FitTrack, because FitTrack decides between the distance and the time axis.
  const std::span<const double> xValues = XValues(track, layout.xAxis);

  // Without an X scale the shading, curve and overlay are skipped, but the axes and frame are
  // still drawn and graphDrawn becomes true.
  if (layout.HasXScale()) {
    // Shading comes first so that the curve line lies on top of it.
    if (settings.curveStyle == CurveStyle::kGradient) {
      DrawGradientShading(canvas, layout, settings, track, xValues);
    }
    DrawCurve(canvas, layout, settings, track.points.altitude, xValues);
    DrawOverlay(canvas, layout, inputs, xValues);
  }
  DrawYAxis(canvas, layout, settings);
  DrawXAxis(canvas, layout, settings, xValues);
  DrawFrame(canvas, layout, settings);
  if (settings.textMode == TextMode::kOverGraph) {
    DrawTextBlock(canvas, layout, settings, inputs.textLines);
  }
  // Markers are placed by X value, so they need the X scale; markerBoxes stays empty unless the
  // symbols were drawn.
  if (layout.HasXScale() && !track.markers.empty()) {
    if (settings.showMarkers)
      result.markerBoxes = DrawMarkerSymbols(canvas, layout, settings, track);
    if (settings.showMarkerLabels) DrawMarkerLabels(canvas, layout, settings, track);
  }
  result.graphDrawn = true;
  return result;
}

}  // namespace tessaro
