#pragma once
// Escaping of texts written into XML files (GPX, KML, TCX), so that any XML reader, ours
// included, reads back exactly the text that was written.

#include <string>
#include <string_view>

namespace tessaro {

// For element content: & < > become entities; a carriage return becomes "&#13;" (a reader
// would otherwise join it with a following line feed); the other control characters below
// the blank but tab and line feed are dropped, as XML cannot hold them.
std::string EscapeXmlText(std::string_view text);

// For an attribute value written between double quotes: as EscapeXmlText, plus the double
// quote; a backslash right before the closing quote is written "&#92;" (our reader would take
// backslash + quote for a quote inside the value).
std::string EscapeXmlAttribute(std::string_view value);

}  // namespace tessaro
