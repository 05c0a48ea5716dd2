/*
 * Keeps the insertion pointer's drawing state between mouse moves. MoveTo records the new position
 * and returns the areas to repaint. The next Draw paints the line and looks up the track point
 * with FindPointerIndex. When a point is found, DrawValues paints the dot and two texts, whose
 * boxes AddValueText keeps for the next MoveTo.
 */
#include "view/InsertionPointer.h"

#include <string>

#include "base/NumberText.h"
#include "view/ProfileAxes.h"

namespace tessaro {
namespace {

constexpr double kMetresPerKilometre = 1000.0;
// The line's stored box reaches 2 pixels left and right of it; a new line is repainted
// one pixel wider on each side.
constexpr int kLineReach = 2;
constexpr int kNewLineReach = 3;
// The circle on the curve: 5 pixels across.
constexpr int kDotRadius = 2;

bool IsEmpty(const CanvasRect& r) { return r.right <= r.left || r.bottom <= r.top; }

CanvasRect MovedBy(CanvasRect r, int dx) {
  r.left += dx;
  r.right += dx;
  return r;
}

}  // namespace

int FindPointerIndex(const ProfileLayout& layout, std::span<const double> xValues, int x) {
  const int n = static_cast<int>(xValues.size());
  if (n < 3) return -1;
  const auto column = [&](int i) { return layout.XPixel(xValues[static_cast<size_t>(i)]); };
  // The first j from 2 to n - 1 whose column lies right of x; then i = j - 1.
  int low = 2;
  int high = n;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (column(middle) > x) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  // No column right of x, or x left of column 1, gives -1, and point 0 is never returned. Example:
  // with columns 10, 20, 30, 40 and x 27, j is 2 and i is 1; 30 is nearer than 20, so the result
  // is 2.
  if (low == n) return -1;
  const int i = low - 1;
  const int left = column(i);
  if (left > x) return -1;
  return x - left <= column(low) - x ? i : low;
}

PointerRepaint InsertionPointer::MoveTo(int x, int y) {
  const int dx = x - position_.x;
  position_ = {x, y};
  PointerRepaint repaint;
  // An empty line box means no line has been drawn yet, so the whole view is repainted.
  repaint.wholeView = IsEmpty(line_);
  repaint.Add(line_);
  for (size_t k = 0; k < valueCount_; ++k) repaint.Add(values_[k]);
  // The new line's box keeps the old box's top and bottom and reaches one pixel further on each
  // side than the stored one.
  repaint.Add({x - kNewLineReach, line_.top, x + kNewLineReach + 1, line_.bottom});
  // The old value boxes, moved by the horizontal step, cover where Draw will write the values
  // next; clearing the count leaves them for Draw to refill.
  for (size_t k = 0; k < valueCount_; ++k) repaint.Add(MovedBy(values_[k], dx));
  valueCount_ = 0;
  return repaint;
}

void InsertionPointer::Draw(Canvas& canvas, const ProfileLayout& layout,
                            const ProfileSettings& settings, const CTrack& track) {
  const int x = position_.x;
  if (layout.xAxis != XAxisMode::kDistance || !layout.HasXScale() || x <= layout.left ||
      x >= layout.right) {
    return;
  }
  const int top = layout.TopPixel();
  canvas.SelectPen(AxesPen(settings));
  canvas.MoveTo(x, layout.bottom);
  canvas.LineTo(x, top);
  line_ = {x - kLineReach, top, x + kLineReach + 1, layout.bottom};
  index_ = FindPointerIndex(layout, XValues(track, XAxisMode::kDistance), x);
  if (index_ >= 0) DrawValues(canvas, layout, settings, track);
}

void InsertionPointer::DrawValues(Canvas& canvas, const ProfileLayout& layout,
                                  const ProfileSettings& settings, const CTrack& track) {
  const auto point = static_cast<size_t>(index_);
  const int x = position_.x;
  const int y = layout.YPixel(track.points.altitude[point]);
  canvas.Ellipse({x - kDotRadius, y - kDotRadius, x + kDotRadius + 1, y + kDotRadius + 1});

  canvas.SelectFont(ScaledFont(settings.scaleFont, layout.mx, layout.my, settings.fixedTextSize));
  canvas.SetTextColor(settings.text.ToColorRef());
  canvas.SetTransparentBackground(true);
  const int top = layout.TopPixel();
  valueCount_ = 0;
  // The altitude starts at the line and runs right, while the kilometre distance ends at it and
  // runs left; the added spaces keep both texts off the line.
  AddValueText(canvas, kAlignLeft | kAlignTop, top,
               " " + FormatFixed(track.points.altitude[point], 0));
  AddValueText(canvas, kAlignRight | kAlignTop, top,
               FormatFixed(track.points.distance[point] / kMetresPerKilometre, 1) + " ");
}

void InsertionPointer::AddValueText(Canvas& canvas, unsigned align, int top,
                                    const std::string& text) {
  const int x = position_.x;
  canvas.SetTextAlign(align);
  canvas.TextOut(x, top, text);
  const CanvasSize extent = canvas.TextExtent(text);
  const bool rightAligned = (align & kAlignRight) != 0;
  // Stores the box of the text just written so that MoveTo can repaint it; DrawValues writes two,
  // which is all the array holds.
  values_[valueCount_++] = {rightAligned ? x - extent.cx : x, top, rightAligned ? x : x + extent.cx,
                            top + extent.cy};
}

}  // namespace tessaro
