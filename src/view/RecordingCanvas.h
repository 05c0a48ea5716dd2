#pragma once
// A drawing surface that draws nothing and records every primitive with its coordinates and
// the state it was drawn with, so that tests can check geometry exactly and benchmarks can
// run the drawing without a window system.
//
// Text measure, fixed and independent of any font machinery: a text is 0.5 x |font height|
// pixels wide per character (UTF-8 code point; integer division of the product) and
// |font height| pixels high, whatever the face, weight or escapement.

#include <string>
#include <vector>

#include "view/Canvas.h"

namespace tessaro {

struct CanvasState {
  Pen pen;
  Brush brush;
  LogFontW font;
  ColorRef textColor = 0;
  bool transparentBackground = false;
  ColorRef backgroundColor = 0xFFFFFF;
  unsigned textAlign = kAlignLeft | kAlignTop;
  friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

enum class PrimitiveKind { kText, kLine, kPolyline, kPolygon, kEllipse, kRectangle, kFillRect };

struct RecordedPrimitive {
  PrimitiveKind kind = PrimitiveKind::kLine;
  // Text: its reference point; line: start and end; polyline and polygon: the vertices.
  std::vector<CanvasPoint> points;
  CanvasRect box;     // ellipse, rectangle, filled rectangle
  ColorRef fill = 0;  // filled rectangle
  std::string text;
  int state = 0;  // index into RecordingCanvas::States()
};

class RecordingCanvas final : public Canvas {
 public:
  explicit RecordingCanvas(CanvasSize size);

  // Every primitive in drawing order.
  const std::vector<RecordedPrimitive>& Primitives() const { return primitives_; }
  // The states primitives refer to; a new entry is made only when the state changed.
  const std::vector<CanvasState>& States() const { return states_; }
  const CanvasState& StateOf(const RecordedPrimitive& primitive) const {
    return states_[static_cast<size_t>(primitive.state)];
  }
  // The primitives of one kind, in drawing order.
  std::vector<const RecordedPrimitive*> OfKind(PrimitiveKind kind) const;
  void Clear();

  CanvasSize Size() const override { return size_; }
  void SelectPen(const Pen& pen) override { current_.pen = pen; }
  void SelectBrush(const Brush& brush) override { current_.brush = brush; }
  void SelectFont(const LogFontW& font) override { current_.font = font; }
  void SetTextColor(ColorRef color) override { current_.textColor = color; }
  void SetTransparentBackground(bool transparent) override {
    current_.transparentBackground = transparent;
  }
  void SetBackgroundColor(ColorRef color) override { current_.backgroundColor = color; }
  void SetTextAlign(unsigned align) override { current_.textAlign = align; }
  void TextOut(int x, int y, std::string_view text) override;
  CanvasSize TextExtent(std::string_view text) override;
  void MoveTo(int x, int y) override { position_ = {x, y}; }
  void LineTo(int x, int y) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  void Ellipse(const CanvasRect& box) override;
  void Rectangle(const CanvasRect& box) override;
  void FillRect(const CanvasRect& box, ColorRef color) override;

 private:
  RecordedPrimitive& Record(PrimitiveKind kind);

  CanvasSize size_;
  CanvasState current_;
  CanvasPoint position_;
  std::vector<CanvasState> states_;
  std::vector<RecordedPrimitive> primitives_;
};

}  // namespace tessaro
