#pragma once
// What one parse of an XML file came to, with where it failed: a flag for the readers,
// the offset and the message for whoever has to find the fault.

#include <cstddef>
#include <string>

namespace tessaro {

struct XmlParseResult {
  bool succeeded = true;
  // Byte offset of the fault in the parsed text (UTF-8, carriage return + line feed joined
  // into a line feed; so for a UTF-8 file with line-feed ends, the offset in the file).
  // 0 on success.
  size_t offset = 0;
  // The error message, as the last one in the file's message list; empty on success.
  std::string message;

  explicit operator bool() const { return succeeded; }
};

}  // namespace tessaro
