#pragma once
// The whole text of an XML file in one buffer, made ready for parsing: UTF-8 whatever the
// file's encoding, with every carriage return + line feed joined into one line feed.
// Reading it all at once and converting up front lets the tree point into this buffer
// instead of copying every name and value.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace tessaro {

enum class XmlSourceStatus { Loaded, NotFound, TooLarge, ReadError };

// The message of a parse that fails because the text could not be had (not for Loaded).
std::string_view XmlSourceFailure(XmlSourceStatus status);

class XmlSourceText {
 public:
  // Positions in the tree are 32-bit, so this is the largest text taken (bytes).
  static constexpr size_t kMaxSize = 0xFFFFFFF0u;

  // Reads the file at `path`. Encodings: a UTF-16 byte-order mark (either byte order)
  // converts the file from UTF-16; a UTF-8 one is kept and skipped by Start(); without a
  // mark, an XML declaration naming ISO-8859-1, Windows-1252 (or one of their aliases) or
  // ISO-8859-15 converts from that code page, and one naming any other encoding leaves the
  // bytes as they are, taken as UTF-8; a file that names no encoding at all is UTF-8 when
  // its bytes are valid UTF-8 and Windows-1252 otherwise. On failure the previous text is
  // kept.
  XmlSourceStatus Load(const std::filesystem::path& path);

  std::string_view Text() const { return {bytes_.get(), size_}; }
  // Offset of the first byte after a UTF-8 byte-order mark (0 without one).
  size_t Start() const { return start_; }

  // Whether a file that begins with `head` (its first kDeclarationReach bytes, or all of a
  // shorter file) is converted by Load rather than taken as UTF-8.
  static bool NeedsConversion(std::string_view head);
  // Whether a file that begins with `head` names no encoding, neither by a byte-order mark
  // nor by a declaration, so that only the validity of all its bytes as UTF-8 decides.
  static bool IsUndeclared(std::string_view head);
  // Offset of the first byte after a UTF-8 byte-order mark at the start of `text`.
  static size_t StartOf(std::string_view text);
  // An encoding declaration is looked for only this far into the file.
  static constexpr size_t kDeclarationReach = 1024;

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
  size_t start_ = 0;
};

// Joins every carriage return + line feed into a line feed, in place; returns the new size.
size_t JoinCrLf(char* data, size_t size);

}  // namespace tessaro
