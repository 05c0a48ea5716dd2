/*
 * Converts between the Windows font records kept in the settings and Qt fonts, both ways. ToQFont
 * maps the pitch-and-family byte, weight, effects and height onto a QFont. A positive height is
 * met by measuring the font at candidate pixel sizes. ToLogFont copies a chosen font back into an
 * existing record, always as a negative em height.
 */
#include "view/qt/QtFont.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace tessaro {
namespace {

// Beyond any screen or page; bounds corrupt settings and the cell-height search.
constexpr int kMaxPixelSize = 4096;
constexpr int kMaxWeight = 1000;

constexpr std::uint8_t kFixedPitch = 0x01;
// The high nibble of the pitch-and-family byte names the family, and the low bit marks fixed
// pitch.
constexpr std::uint8_t kFamilyMask = 0xF0;
constexpr std::uint8_t kFamilyRoman = 0x10;
constexpr std::uint8_t kFamilySwiss = 0x20;
constexpr std::uint8_t kFamilyModern = 0x30;
constexpr std::uint8_t kFamilyScript = 0x40;
constexpr std::uint8_t kFamilyDecorative = 0x50;

QFont::StyleHint StyleHintFor(std::uint8_t pitchAndFamily) {
  switch (pitchAndFamily & kFamilyMask) {
    case kFamilyRoman: return QFont::Serif;
    case kFamilySwiss: return QFont::SansSerif;
    case kFamilyModern: return QFont::Monospace;
    case kFamilyScript: return QFont::Cursive;
    case kFamilyDecorative: return QFont::Decorative;
    default: return QFont::AnyStyle;
  }
}

int CellHeight(QFont font, int pixelSize) {
  font.setPixelSize(pixelSize);
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

// The largest pixel size whose ascent plus descent does not pass `cellHeight` (at least 1).
int PixelSizeForCell(const QFont& font, int cellHeight) {
  // The guess scales by how the font measures at the requested size. For a 20-pixel cell that
  // measures 23 at size 20, it starts at 400 / 23 = 17. The loops then step one size at a time.
  // With the size capped at 4096, the square fits in int.
  const int cellAtRequest = std::max(1, CellHeight(font, cellHeight));
  int size = std::clamp(cellHeight * cellHeight / cellAtRequest, 1, kMaxPixelSize);
  while (size > 1 && CellHeight(font, size) > cellHeight) --size;
  while (size < kMaxPixelSize && CellHeight(font, size + 1) <= cellHeight) ++size;
  return size;
}

int PixelSizeFor(const QFont& font, std::int32_t height) {
  if (height == 0) return kDefaultFontPixelSize;
  // Widening to 64 bits lets the most negative height be negated before the cap applies.
  const int magnitude = static_cast<int>(std::min<std::int64_t>(
      kMaxPixelSize, height < 0 ? -std::int64_t{height} : std::int64_t{height}));
  return height < 0 ? magnitude : PixelSizeForCell(font, magnitude);
}

QFont::Weight WeightFor(std::int32_t weight) {
  if (weight <= 0) return QFont::Normal;
  return static_cast<QFont::Weight>(std::min(weight, kMaxWeight));
}

}  // namespace

QFont ToQFont(const LogFontW& logFont) {
  QFont font;
  const std::string face = logFont.FaceName();
  font.setStyleHint(StyleHintFor(logFont.pitchAndFamily), QFont::NoAntialias);
  font.setFamily(face.empty() ? font.defaultFamily() : QString::fromStdString(face));
  font.setFixedPitch((logFont.pitchAndFamily & kFixedPitch) != 0);
  font.setWeight(WeightFor(logFont.weight));
  font.setItalic(logFont.italic != 0);
  font.setUnderline(logFont.underline != 0);
  font.setStrikeOut(logFont.strikeOut != 0);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel advances
  // Set last because a positive height measures this very font, so family, weight and style must
  // already be in place.
  font.setPixelSize(PixelSizeFor(font, logFont.height));
  return font;
}

LogFontW ToLogFont(const QFont& font, const LogFontW& base) {
  constexpr double kPixelsPerPoint = 96.0 / 72.0;
  LogFontW logFont = base;
  // A chooser may answer in points only. At 96 pixels per inch, 12 points become 16 pixels, stored
  // as height -16.
  const int pixels = font.pixelSize() > 0
                         ? font.pixelSize()
                         : static_cast<int>(std::lround(font.pointSizeF() * kPixelsPerPoint));
  logFont.height = -std::clamp(pixels, 1, kMaxPixelSize);
  logFont.weight = static_cast<std::int32_t>(font.weight());
  logFont.italic = font.italic() ? 1 : 0;
  logFont.underline = font.underline() ? 1 : 0;
  logFont.strikeOut = font.strikeOut() ? 1 : 0;
  logFont.SetFaceName(font.family().toStdString());
  return logFont;
}

}  // namespace tessaro
