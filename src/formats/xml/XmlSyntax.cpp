#include "formats/xml/XmlSyntax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "base/CodePage.h"
#include "formats/xml/XmlBlock16.h"

namespace tessaro {
namespace {

constexpr std::array<std::pair<std::string_view, char>, 6> kNamedEntities = {{
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&quot;", '"'},
    {"&nbsp;", ' '},
    {"&apos;", '\''},
    {"&amp;", '&'},
}};

int DigitValue(char c, int base) {
  int value = base;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// A numeric character reference at `raw` ("&#65;", "&#x41;"): its length, 0 when there is
// none or its value is not a character we can write.
size_t ScanCharacterReference(std::string_view raw, char32_t& codePoint) {
  size_t i = 2;  // after "&#"
  int base = 10;
  if (i < raw.size() && (raw[i] == 'x' || raw[i] == 'X')) {
    base = 16;
    ++i;
  }
  const size_t firstDigit = i;
  char32_t value = 0;
  for (int digit = 0; i < raw.size() && (digit = DigitValue(raw[i], base)) >= 0; ++i) {
    value = std::min<char32_t>(value * static_cast<char32_t>(base) + static_cast<char32_t>(digit),
                               kLastCodePoint + 1);
  }
  if (i == firstDigit || i >= raw.size() || raw[i] != ';') return 0;
  if (value == 0 || value > kLastCodePoint || IsSurrogate(value)) return 0;
  codePoint = value;
  return i + 1;
}

// The entity starting at raw[0] ("&"): how many bytes it spans (0: none, keep the "&") and
// its decoded bytes at `out`.
size_t DecodeEntity(std::string_view raw, char* out, size_t& written) {
  for (const auto& [entity, character] : kNamedEntities) {
    if (raw.starts_with(entity)) {
      *out = character;
      written = 1;
      return entity.size();
    }
  }
  char32_t codePoint = 0;
  if (raw.size() > 1 && raw[1] == '#') {
    const size_t length = ScanCharacterReference(raw, codePoint);
    if (length > 0) written = EncodeUtf8(codePoint, out);
    return length;
  }
  return 0;
}

constexpr std::string_view kSectionOpen = "<![";
constexpr std::string_view kSectionClose = "]>";
constexpr std::string_view kCDataOpen = "<![CDATA[";
constexpr std::string_view kCDataClose = "]]>";
constexpr std::string_view kDoctypeOpen = "<!DOCTYPE";
constexpr std::string_view kCommentOpen = "<!--";

// First position at or after `from` that holds whitespace or ">"; the text's size when none.
// Every name of a file is scanned at least twice (parsed, then asked for).
size_t FindNameEnd(std::string_view text, size_t from) {
  for (; text.size() - from >= XmlBlock16::kSize; from += XmlBlock16::kSize) {
    const XmlBlock16 block(text.data() + from);
    if (const uint32_t ends = block.Spaces() | block.Equal('>')) return from + std::countr_zero(ends);
  }
  while (from < text.size() && !IsXmlSpace(text[from]) && text[from] != '>') ++from;
  return from;
}

}  // namespace

std::string_view TrimXmlSpace(std::string_view text) {
  const size_t begin = SkipXmlSpace(text, 0);
  size_t end = text.size();
  while (end > begin && IsXmlSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool ContainsXmlSpace(std::string_view text) {
  for (char c : text) {
    if (IsXmlSpace(c)) return true;
  }
  return false;
}

bool ScanElementName(std::string_view text, size_t tagStart, std::string_view& name) {
  const size_t begin = SkipXmlSpace(text, tagStart + 1);
  const size_t end = FindNameEnd(text, begin);
  if (end >= text.size()) return false;
  name = text.substr(begin, end - begin);
  return true;
}

size_t FindXmlCommentClose(std::string_view text, size_t tagStart) {
  return text.find(kXmlCommentClose, tagStart + kCommentOpen.size());
}

std::optional<XmlSectionSpan> FindXmlSection(std::string_view text, size_t tagStart) {
  const bool cdata = text.substr(tagStart).starts_with(kCDataOpen);
  const std::string_view open = cdata ? kCDataOpen : kSectionOpen;
  const std::string_view close = cdata ? kCDataClose : kSectionClose;
  const size_t textBegin = tagStart + open.size();
  const size_t textEnd = text.find(close, textBegin);
  if (textEnd == std::string_view::npos) return std::nullopt;
  return XmlSectionSpan{textBegin, textEnd, textEnd + close.size()};
}

bool IsXmlDoctype(std::string_view text, size_t tagStart) {
  return text.substr(tagStart).starts_with(kDoctypeOpen);
}

// One pass, so that a subset of any length costs linear time. Entities declared in the
// subset are never expanded: only the fixed ones of the dialect are.
size_t FindXmlDoctypeEnd(std::string_view text, size_t tagStart) {
  char quote = 0;
  bool inSubset = false;
  for (size_t i = tagStart + kDoctypeOpen.size(); i < text.size(); ++i) {
    const char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (inSubset && text.substr(i).starts_with(kCommentOpen)) {
      i = FindXmlCommentClose(text, i);
      if (i == std::string_view::npos) break;
      i += kXmlCommentClose.size() - 1;
    } else if (c == '[' || c == ']') {
      inSubset = c == '[';
    } else if (c == '>' && !inSubset) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

XmlTagStep XmlStartTagScanner::Next(XmlAttributeSpan& attribute) {
  const size_t p = SkipXmlSpace(text_, position_);
  if (p >= text_.size()) {
    position_ = text_.size();
    return XmlTagStep::EndOfText;
  }
  if (text_[p] == '>') {
    position_ = p + 1;
    return text_[p - 1] == '/' ? XmlTagStep::Closed : XmlTagStep::Open;
  }
  if (text_[p] == '/' && p + 1 < text_.size() && text_[p + 1] == '>') {
    position_ = p + 2;
    return XmlTagStep::Closed;
  }
  position_ = p;
  const size_t equals = FindEquals(p);
  if (equals == std::string_view::npos) return XmlTagStep::BadValueForm;
  const size_t quote = SkipXmlSpace(text_, equals + 1);
  size_t close = quote + 1;
  while (true) {
    close = FindXmlByte(text_, close, '"');
    if (close == std::string_view::npos) {
      position_ = text_.size();
      return XmlTagStep::EndOfText;
    }
    if (text_[close - 1] != '\\' || close - 1 == quote) break;
    ++close;
  }
  attribute.name = TrimXmlSpace(text_.substr(p, equals - p));
  attribute.rawValue = text_.substr(quote + 1, close - quote - 1);
  position_ = close + 1;
  return XmlTagStep::Attribute;
}

// The "=" of the next name="value", looked for only inside this tag; whitespace may stand
// between the "=" and the opening double quote.
size_t XmlStartTagScanner::FindEquals(size_t from) const {
  for (size_t q = from; q < text_.size(); ++q) {
    const char c = text_[q];
    if (c == '<' || c == '>') break;
    if (c != '=') continue;
    const size_t quote = SkipXmlSpace(text_, q + 1);
    if (quote < text_.size() && text_[quote] == '"') return q;
  }
  return std::string_view::npos;
}

// A plain loop: values are short, and a library search costs more in calls than it saves.
bool MayNeedXmlDecoding(std::string_view raw, bool attributeValue) {
  for (char c : raw) {
    if (c == '&' || (attributeValue && c == '\\')) return true;
  }
  return false;
}

size_t DecodeXml(std::string_view raw, bool attributeValue, char* out) {
  size_t written = 0;
  size_t i = 0;
  while (i < raw.size()) {
    if (raw[i] == '&') {
      size_t length = 0;
      const size_t consumed = DecodeEntity(raw.substr(i), out + written, length);
      if (consumed > 0) {
        i += consumed;
        written += length;
        continue;
      }
    } else if (attributeValue && raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == '"') {
      out[written++] = '"';
      i += 2;
      continue;
    }
    out[written++] = raw[i++];
  }
  return written;
}

}  // namespace tessaro
