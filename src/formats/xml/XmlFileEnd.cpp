/*
 * Reads at most the last kTailBytes of a file, drops its zero bytes and trailing blanks, then
 * checks that the remaining text ends with an end tag whose local name is the one asked for.
 */
#include "formats/xml/XmlFileEnd.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace tessaro {
namespace {

constexpr std::string_view kXmlSpace = " \t\r\n";
// Enough of a file's end to hold an end tag and what may follow it.
constexpr std::streamoff kTailBytes = 256;

std::string_view TrimmedRight(std::string_view text) {
  // When the text is all blanks, npos + 1 wraps to 0 and the view comes back empty.
  return text.substr(0, text.find_last_not_of(kXmlSpace) + 1);
}

}  // namespace

bool EndsWithEndTag(const std::filesystem::path& path, std::string_view elementName) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  // A file shorter than kTailBytes, say 100 bytes, is read whole from offset 0.
  const std::streamoff start = std::max<std::streamoff>(0, size - kTailBytes);
  std::string tail(static_cast<size_t>(size - start), '\0');
  if (!in.seekg(start) || !in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) {
    return false;
  }
  std::erase(tail, '\0');
  std::string_view rest = TrimmedRight(tail);
  if (!rest.ends_with('>')) return false;
  rest.remove_suffix(1);
  const size_t open = rest.rfind('<');
  if (open == std::string_view::npos || !rest.substr(open).starts_with("</")) return false;
  std::string_view name = TrimmedRight(rest.substr(open + 2));
  // The min keeps an all-blank name from removing past its end, so that name simply becomes empty.
  name.remove_prefix(std::min(name.find_first_not_of(kXmlSpace), name.size()));
  // Any namespace prefix goes.
  const size_t colon = name.rfind(':');
  return (colon == std::string_view::npos ? name : name.substr(colon + 1)) == elementName;
}

}  // namespace tessaro
