#include "formats/xml/XmlEscape.h"

namespace tessaro {
namespace {

// XML has no way to write the other control characters below the blank, not even as
// character references: readers refuse a file that holds one.
bool IsForbiddenControl(char c) {
  return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

std::string Escape(std::string_view text, bool attributeValue) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '\r':
        escaped += "&#13;";
        break;
      case '"':
        escaped += attributeValue ? "&quot;" : "\"";
        break;
      default:
        if (!IsForbiddenControl(c)) escaped += c;
    }
  }
  if (attributeValue && escaped.ends_with('\\')) escaped.replace(escaped.size() - 1, 1, "&#92;");
  return escaped;
}

}  // namespace

std::string EscapeXmlText(std::string_view text) { return Escape(text, false); }

std::string EscapeXmlAttribute(std::string_view value) { return Escape(value, true); }

}  // namespace tessaro
