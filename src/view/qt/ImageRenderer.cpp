/*
 * Draws off screen into an RGB888 QImage, or converts an existing image, then copies the pixels
 * row by row into an unpadded RgbImage.
 */
#include "view/qt/ImageRenderer.h"

#include <QImage>

#include <algorithm>
#include <cstddef>

#include "view/qt/QtCanvas.h"

namespace tessaro {
namespace {

// QImage pads its rows; RgbImage does not.
RgbImage CopyPixels(const QImage& image) {
  RgbImage copy;
  copy.width = image.width();
  copy.height = image.height();
  // Only width times kChannels bytes are taken from each scan line, leaving out the padding QImage
  // adds at the end of a row.
  const std::size_t rowBytes = static_cast<std::size_t>(copy.width) * RgbImage::kChannels;
  copy.rgb.resize(rowBytes * static_cast<std::size_t>(copy.height));
  for (int y = 0; y < copy.height; ++y) {
    const uchar* row = image.constScanLine(y);
    std::copy(row, row + rowBytes, copy.rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * y));
  }
  return copy;
}

}  // namespace

RgbImage RenderToRgbImage(int width, int height, ColorRef background,
                          const std::function<void(Canvas&)>& draw) {
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB888);
  if (image.isNull()) return {};
  {
    QtCanvas canvas(image);
    canvas.FillRect({0, 0, width, height}, background);
    draw(canvas);
  }
  return CopyPixels(image);
}

RgbImage ToRgbImage(const QImage& image) {
  if (image.isNull()) return {};
  return CopyPixels(image.convertToFormat(QImage::Format_RGB888));
}

}  // namespace tessaro
