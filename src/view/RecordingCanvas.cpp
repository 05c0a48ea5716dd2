/*
 * A canvas that stores primitives instead of drawing them. Setters only change the current state.
 * Each drawing call goes through Record, which copies that state into the state list when it
 * differs from the last copy, then returns a new primitive for the caller to fill with geometry.
 */
#include "view/RecordingCanvas.h"

#include <cstdlib>

namespace tessaro {
namespace {

// Code points of UTF-8 text: every byte that does not continue a sequence.
int CodePoints(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    // Bytes of the form 10xxxxxx continue a sequence, so "é" (two bytes) counts once.
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
  }
  return count;
}

}  // namespace

RecordingCanvas::RecordingCanvas(CanvasSize size) : size_(size) {}

std::vector<const RecordedPrimitive*> RecordingCanvas::OfKind(PrimitiveKind kind) const {
  std::vector<const RecordedPrimitive*> found;
  for (const RecordedPrimitive& p : primitives_) {
    if (p.kind == kind) found.push_back(&p);
  }
  return found;
}

// Both lists are cleared together because primitives index into states_. The current state and pen
// position are kept.
void RecordingCanvas::Clear() {
  states_.clear();
  primitives_.clear();
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  RecordedPrimitive& p = Record(PrimitiveKind::kText);
  p.points = {{x, y}};
  p.text = text;
}

CanvasSize RecordingCanvas::TextExtent(std::string_view text) {
  const int height = std::abs(current_.font.height);
  // Example: font height -20 and "km" give 20 * 2 / 2 = 20 pixels wide and 20 high.
  return {height * CodePoints(text) / 2, height};
}

void RecordingCanvas::LineTo(int x, int y) {
  // The line starts at the position left by MoveTo or by the previous LineTo.
  Record(PrimitiveKind::kLine).points = {position_, {x, y}};
  position_ = {x, y};
}

void RecordingCanvas::Polyline(std::span<const CanvasPoint> points) {
  Record(PrimitiveKind::kPolyline).points.assign(points.begin(), points.end());
}

void RecordingCanvas::Polygon(std::span<const CanvasPoint> points) {
  Record(PrimitiveKind::kPolygon).points.assign(points.begin(), points.end());
}

void RecordingCanvas::Ellipse(const CanvasRect& box) { Record(PrimitiveKind::kEllipse).box = box; }

void RecordingCanvas::Rectangle(const CanvasRect& box) {
  Record(PrimitiveKind::kRectangle).box = box;
}

void RecordingCanvas::FillRect(const CanvasRect& box, ColorRef color) {
  RecordedPrimitive& p = Record(PrimitiveKind::kFillRect);
  p.box = box;
  p.fill = color;
}

RecordedPrimitive& RecordingCanvas::Record(PrimitiveKind kind) {
  // Only the last entry is compared, so returning to an earlier state appends a new entry instead
  // of reusing the old one.
  if (states_.empty() || !(states_.back() == current_)) states_.push_back(current_);
  RecordedPrimitive& p = primitives_.emplace_back();
  p.kind = kind;
  p.state = static_cast<int>(states_.size()) - 1;
  return p;
}

}  // namespace tessaro
