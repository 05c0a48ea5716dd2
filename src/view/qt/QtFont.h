#pragma once
// Qt fonts from the Windows font records the settings keep, sized as GDI sizes them.

#include <QFont>

#include "settings/LogFontW.h"

namespace tessaro {

// A height of 0 asks for GDI's default size; this is 12 points at 96 pixels per inch.
inline constexpr int kDefaultFontPixelSize = 16;

// The font `logFont` describes, unrotated (the escapement is the drawing's business).
// Height < 0: the character (em) height in pixels; height > 0: the cell height (ascent plus
// descent) in pixels, met by the largest pixel size whose cell is not taller; 0: the default.
// Weight 1..1000 as CSS weights (0: normal); italic, underline, strike-out; the face name
// (fontconfig substitutes, e.g. Liberation Sans for Arial), and without one the family and
// pitch of `pitchAndFamily`. Fully hinted, never antialiased, never kerned: the look and the
// whole-pixel advances of GDI's TextOut.
QFont ToQFont(const LogFontW& logFont);

// `base` with the face, size, weight and effects of `font` (a font chooser's answer): the
// height becomes the em height in pixels (negative), from the point size at 96 pixels per
// inch when the font has no pixel size; escapement, character set and the rest stay.
LogFontW ToLogFont(const QFont& font, const LogFontW& base);

}  // namespace tessaro
