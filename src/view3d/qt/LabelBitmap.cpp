/*
 * Renders text into a one-bit label bitmap. The text is drawn white on black, thresholded at half
 * coverage and packed eight pixels a byte, leftmost pixel in the high bit, bottom row first.
 */
#include "view3d/qt/LabelBitmap.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace tessaro {
namespace {

constexpr int kBitsPerByte = 8;
constexpr std::uint8_t kHighBit = 0x80;
constexpr int kHalfCoverage = 128;  // of 255, in the grey image the text is drawn into

}  // namespace

bool LabelBitmap::IsSet(int x, int rowFromBottom) const {
  // For example, x 10 falls in byte 1 of its row, under mask 0x80 >> 2 = 0x20.
  const size_t at = static_cast<size_t>(rowFromBottom * BytesPerRow() + x / kBitsPerByte);
  const std::uint8_t byte = rows[at];
  return (byte & (kHighBit >> (x % kBitsPerByte))) != 0;
}

LabelBitmap LabelBitmap::Render(const QString& text, const QFont& font) {
  LabelBitmap bitmap;
  const QFontMetrics metrics(font);
  bitmap.width = metrics.horizontalAdvance(text);
  bitmap.height = metrics.height();
  bitmap.descent = metrics.descent();
  // An empty text, or a font giving it no size, yields a default bitmap without the measured
  // metrics.
  if (text.isEmpty() || bitmap.width <= 0 || bitmap.height <= 0) return {};
  QImage image(bitmap.width, bitmap.height, QImage::Format_Grayscale8);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Drawn at the ascent, so the baseline sits descent pixels above the image's bottom.
    painter.drawText(0, metrics.ascent(), text);
  }
  bitmap.rows.assign(static_cast<size_t>(bitmap.BytesPerRow() * bitmap.height), 0);
  for (int y = 0; y < bitmap.height; ++y) {
    const uchar* line = image.constScanLine(bitmap.height - 1 - y);
    std::uint8_t* row = &bitmap.rows[static_cast<size_t>(y * bitmap.BytesPerRow())];
    for (int x = 0; x < bitmap.width; ++x) {
      if (line[x] >= kHalfCoverage) row[x / kBitsPerByte] |= kHighBit >> (x % kBitsPerByte);
    }
  }
  return bitmap;
}

}  // namespace tessaro
