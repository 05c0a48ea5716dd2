#pragma once
// The lexical rules of our forgiving XML dialect, shared by the parser (which checks a start
// tag once) and by the tree (which reads names and attributes back from the text on demand,
// so that they need no storage of their own). All positions are byte offsets into the text.

#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>

namespace tessaro {

// Blank, tab, line feed or carriage return; one test of a bit mask, as it runs for every byte
// between tags.
inline bool IsXmlSpace(char c) {
  constexpr unsigned long long kSpaces = 1ull << ' ' | 1ull << '\t' | 1ull << '\n' | 1ull << '\r';
  const auto byte = static_cast<unsigned char>(c);
  return byte <= ' ' && ((kSpaces >> byte) & 1) != 0;
}

// First position of `byte` at or after `from` (which may be past the end); npos when none.
// Inline and looking at the next few bytes itself: markup is dense, and a library search
// costs more to call than it saves over a few bytes.
inline size_t FindXmlByte(std::string_view text, size_t from, char byte) {
  constexpr size_t kShortReach = 16;
  if (from >= text.size()) return std::string_view::npos;
  const size_t shortEnd = text.size() - from > kShortReach ? from + kShortReach : text.size();
  for (size_t i = from; i < shortEnd; ++i) {
    if (text[i] == byte) return i;
  }
  if (shortEnd >= text.size()) return std::string_view::npos;
  const void* found = std::memchr(text.data() + shortEnd, byte, text.size() - shortEnd);
  return found != nullptr ? static_cast<size_t>(static_cast<const char*>(found) - text.data())
                          : std::string_view::npos;
}

// First position at or after `position` that is not blank, tab, line feed or carriage return.
inline size_t SkipXmlSpace(std::string_view text, size_t position) {
  while (position < text.size() && IsXmlSpace(text[position])) ++position;
  return position;
}

std::string_view TrimXmlSpace(std::string_view text);

// A name after its namespace prefix: "hr" for "gpxtpx:hr" and for "hr".
inline std::string_view XmlLocalName(std::string_view name) {
  const size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool ContainsXmlSpace(std::string_view text);

// The name of the start tag whose "<" is at `tagStart`: after optional whitespace, up to the
// first whitespace or ">". False when the text ends first (outputs untouched).
bool ScanElementName(std::string_view text, size_t tagStart, std::string_view& name);

// A comment whose "<!--" is at `tagStart`: the offset of its "-->", npos when the text ends
// first.
size_t FindXmlCommentClose(std::string_view text, size_t tagStart);
inline constexpr std::string_view kXmlCommentClose = "-->";

// A "<![" section: its characters and where it ends. A CDATA section's characters are those
// between "<![CDATA[" and "]]>"; any other section's those between "<![" and "]>".
struct XmlSectionSpan {
  size_t textBegin, textEnd;
  size_t end;  // just after what closes it
};

// The section whose "<" is at `tagStart` (the text there starts with "<!["); nullopt when
// nothing closes it.
std::optional<XmlSectionSpan> FindXmlSection(std::string_view text, size_t tagStart);

// Whether a document type declaration ("<!DOCTYPE") starts at `tagStart`.
bool IsXmlDoctype(std::string_view text, size_t tagStart);

// Just after the ">" that ends the document type declaration at `tagStart`, passing over its
// quoted literals and its internal subset in brackets (with the comments in it); npos when
// the text ends first.
size_t FindXmlDoctypeEnd(std::string_view text, size_t tagStart);

// One attribute as written: name trimmed, value between its double quotes still encoded.
struct XmlAttributeSpan {
  std::string_view name;
  std::string_view rawValue;
};

enum class XmlTagStep {
  Attribute,   // an attribute was read
  Open,        // ">" ended the tag
  Closed,      // "/>" ended the tag (or ">" right after a name that ends in "/")
  EndOfText,   // the text ended inside the tag
  BadValueForm // no name="value" (double quotes) before the tag ends
};

// Walks a start tag from just after its name, one step at a time.
class XmlStartTagScanner {
 public:
  XmlStartTagScanner(std::string_view text, size_t afterName) : text_(text), position_(afterName) {}

  XmlTagStep Next(XmlAttributeSpan& attribute);
  // After the tag once it has ended; at the faulty attribute after BadValueForm.
  size_t Position() const { return position_; }

 private:
  size_t FindEquals(size_t from) const;

  std::string_view text_;
  size_t position_;
};

// True when `raw` holds something that decoding changes: an ampersand, or, in an attribute
// value, a backslash (the \" escape).
bool MayNeedXmlDecoding(std::string_view raw, bool attributeValue);

// Decodes `raw` into `out` (room for raw.size() bytes: decoding never lengthens) and returns
// the decoded length. Entities: &lt; &gt; &quot; &apos; &amp;, &nbsp; (a blank), &#N; and
// &#xH; (as UTF-8; zero, surrogates and values past U+10FFFF are not decoded); anything else
// after "&" stays as written. In an attribute value backslash + double quote is a double quote.
// One pass from left to right: a decoded character is never decoded again.
size_t DecodeXml(std::string_view raw, bool attributeValue, char* out);

}  // namespace tessaro
