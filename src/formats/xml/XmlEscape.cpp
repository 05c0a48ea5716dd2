#include "formats/xml/XmlEscape.h"

namespace tessaro {
namespace {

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
        escaped += c;
    }
  }
  if (attributeValue && escaped.ends_with('\\')) escaped.replace(escaped.size() - 1, 1, "&#92;");
  return escaped;
}

}  // namespace

std::string EscapeXmlText(std::string_view text) { return Escape(text, false); }

std::string EscapeXmlAttribute(std::string_view value) { return Escape(value, true); }

}  // namespace tessaro
