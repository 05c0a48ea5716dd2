#pragma once
// The drawing surface on Qt: a QPainter on any paint device (an image, a widget, a printer)
// drawing with GDI's conventions, without antialiasing. A new canvas starts with GDI's
// defaults: black solid pen of width 1, white brush, default font, black text on an opaque
// white background, text aligned left and top.

#include <QFont>
#include <QPainter>
#include <QPoint>

#include "view/Canvas.h"
#include "view/PrintMapping.h"

class QPaintDevice;

namespace tessaro {

class QtCanvas : public Canvas {
 public:
  // Draws in the device's pixels; the logical size is the device's size.
  explicit QtCanvas(QPaintDevice& device);
  // Draws the logical window of `mapping` into its viewport on the device (printing).
  QtCanvas(QPaintDevice& device, const PrintMapping& mapping);
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  CanvasSize Size() const override;
  // False when the device refused to be drawn on (a printer that cannot start).
  bool IsActive() const { return painter_.isActive(); }

  void SelectPen(const Pen& pen) override;
  void SelectBrush(const Brush& brush) override;
  void SelectFont(const LogFontW& font) override;
  void SetTextColor(ColorRef color) override;
  void SetTransparentBackground(bool transparent) override;
  void SetBackgroundColor(ColorRef color) override;
  void SetTextAlign(unsigned align) override;

  void TextOut(int x, int y, std::string_view text) override;
  CanvasSize TextExtent(std::string_view text) override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  void Ellipse(const CanvasRect& box) override;
  void Rectangle(const CanvasRect& box) override;
  void FillRect(const CanvasRect& box, ColorRef color) override;

  // The font of the last SelectFont, unrotated.
  const QFont& Font() const { return font_; }

 private:
  // The text's box relative to its reference point, unrotated, by the current alignment.
  QRect AlignedTextBox(int width) const;
  // One line with GDI's end point and, on an opaque background, style gaps filled.
  void DrawSegment(QPoint from, QPoint to);
  bool HasStyleGaps() const;

  QPainter painter_;
  CanvasSize size_;
  Pen pen_;
  QFont font_;
  int escapement_ = 0;  // tenths of a degree, counter-clockwise
  ColorRef textColor_ = 0;
  bool transparent_ = false;
  ColorRef backgroundColor_ = 0;
  unsigned align_ = kAlignLeft | kAlignTop;
  QPoint position_;
};

}  // namespace tessaro
