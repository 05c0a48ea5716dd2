#pragma once
// A GDI-like drawing surface: the profile is drawn once, against this interface, for the
// screen, images, the printer and the tests. Coordinates are logical pixels, y downwards.
// Text is UTF-8. Implementations: a QPainter backend (view/qt) and RecordingCanvas (tests).

#include <cstdint>
#include <span>
#include <string_view>

#include "settings/LogFontW.h"
#include "settings/Rgb.h"

namespace tessaro {

struct CanvasPoint {
  int x = 0, y = 0;
  friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

struct CanvasSize {
  int cx = 0, cy = 0;
  friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

// GDI's convention: right and bottom are outside the shape.
struct CanvasRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

enum class PenStyle { kSolid, kDash, kDot, kNull };

struct Pen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;
  ColorRef color = 0;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  ColorRef color = 0;
  bool hollow = false;  // shapes are outlined only
  friend bool operator==(const Brush&, const Brush&) = default;
};

// GDI's TA_ values; combine one horizontal and one vertical flag.
enum TextAlign : unsigned {
  kAlignLeft = 0,
  kAlignRight = 2,
  kAlignCenter = 6,
  kAlignTop = 0,
  kAlignBottom = 8,
  kAlignBaseline = 24,
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // The logical drawing size W x H.
  virtual CanvasSize Size() const = 0;

  virtual void SelectPen(const Pen& pen) = 0;
  virtual void SelectBrush(const Brush& brush) = 0;
  // Height in logical pixels as GDI reads it (negative: character height, positive: cell
  // height); escapement in tenths of a degree counter-clockwise (-900 runs downwards).
  virtual void SelectFont(const LogFontW& font) = 0;
  virtual void SetTextColor(ColorRef color) = 0;
  // True: text is drawn without filling its background.
  virtual void SetTransparentBackground(bool transparent) = 0;
  virtual void SetBackgroundColor(ColorRef color) = 0;
  virtual void SetTextAlign(unsigned align) = 0;

  // Draws `text` at the reference point (x, y) by the current alignment and font.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Width and height of `text` in the current font, unrotated.
  virtual CanvasSize TextExtent(std::string_view text) = 0;

  virtual void MoveTo(int x, int y) = 0;
  // A line from the current position to (x, y), excluding the end point; it becomes the
  // current position.
  virtual void LineTo(int x, int y) = 0;
  virtual void Polyline(std::span<const CanvasPoint> points) = 0;
  // Outlined with the pen and filled with the brush.
  virtual void Polygon(std::span<const CanvasPoint> points) = 0;
  virtual void Ellipse(const CanvasRect& box) = 0;
  virtual void Rectangle(const CanvasRect& box) = 0;
  // Fills without an outline.
  virtual void FillRect(const CanvasRect& box, ColorRef color) = 0;
};

}  // namespace tessaro
