#pragma once
// What one parse of an XML file came to, with where it failed: a flag for the readers,
// the offset and the message for whoever has to find the fault.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct XmlParseResult {
  bool succeeded = true;
  // Byte offset of the fault in the parsed text (UTF-8, carriage return + line feed joined
  // into a line feed; so for a UTF-8 file with line-feed ends, the offset in the file).
  // 0 on success.
  size_t offset = 0;
  // The error message, as the last one in the file's message list; empty on success.
  std::string message;
  // The text ends inside the document: inside a part, or with elements never closed (they
  // are closed then, and what came before them kept). Also on success.
  bool truncated = false;

  explicit operator bool() const { return succeeded; }
};

// Messages of a parse that fails before its first part, or stops without a fault in the file.
inline constexpr std::string_view kXmlFileNotFound = "Error: File not found.";
inline constexpr std::string_view kXmlFileTooLarge = "Error: File too large.";
inline constexpr std::string_view kXmlReadError = "Error: Read error.";
inline constexpr std::string_view kXmlOutOfMemory = "Error: Not enough memory.";
// Not an error of the file: the reading was cancelled.
inline constexpr std::string_view kXmlCancelled = "Error: Reading cancelled.";

// Adds `message` to `messages` and returns the failure it stands for.
inline XmlParseResult FailXmlParse(std::vector<std::string>& messages, std::string_view message) {
  messages.emplace_back(message);
  return {false, 0, messages.back(), false};
}

}  // namespace tessaro
