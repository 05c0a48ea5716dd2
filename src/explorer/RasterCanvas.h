#pragma once
// A canvas that sets the pixels of an RgbImage itself, for the small pictures the library
// scan draws on worker threads without any toolkit. Lines and outlines only: text is not
// drawn, and shapes are filled with the brush unless it is hollow.

#include "view/Canvas.h"
#include "view/RgbImage.h"

namespace tessaro {

class RasterCanvas : public Canvas {
 public:
  RasterCanvas(int width, int height);

  const RgbImage& Image() const { return image_; }

  CanvasSize Size() const override { return {image_.width, image_.height}; }
  void SelectPen(const Pen& pen) override { pen_ = pen; }
  void SelectBrush(const Brush& brush) override { brush_ = brush; }
  void SelectFont(const LogFontW&) override {}
  void SetTextColor(ColorRef) override {}
  void SetTransparentBackground(bool) override {}
  void SetBackgroundColor(ColorRef) override {}
  void SetTextAlign(unsigned) override {}
  void TextOut(int, int, std::string_view) override {}
  CanvasSize TextExtent(std::string_view) override { return {}; }

  void MoveTo(int x, int y) override { position_ = {x, y}; }
  void LineTo(int x, int y) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  void Ellipse(const CanvasRect& box) override;
  void Rectangle(const CanvasRect& box) override;
  void FillRect(const CanvasRect& box, ColorRef color) override;

 private:
  // Pixels outside the image are dropped.
  void SetPixel(int x, int y, ColorRef color);
  void PenPixel(int x, int y);

  RgbImage image_;
  Pen pen_;
  Brush brush_{0xFFFFFF, false};
  CanvasPoint position_;
};

}  // namespace tessaro
