#pragma once
// A marker's label as the graphics library draws text at a raster position: a one-bit mask
// in the current colour, its rows from the bottom up, each packed into whole bytes with the
// leftmost pixel in the highest bit.

#include <QFont>
#include <QString>

#include <cstdint>
#include <vector>

namespace tessaro {

struct LabelBitmap {
  int width = 0, height = 0;  // pixels
  int descent = 0;            // rows below the baseline
  std::vector<std::uint8_t> rows;

  int BytesPerRow() const { return (width + 7) / 8; }
  bool IsSet(int x, int rowFromBottom) const;

  // `text` in `font`, a pixel set where the glyphs cover at least half of it; an empty
  // text gives an empty mask.
  static LabelBitmap Render(const QString& text, const QFont& font);
};

}  // namespace tessaro
