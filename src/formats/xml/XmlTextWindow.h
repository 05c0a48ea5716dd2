#pragma once
// A file's text read front to back through a buffer of a few megabytes, for a parser that is
// done with the text behind it: a track file of hundreds of megabytes never has to be in
// memory at once. The bytes are taken as UTF-8 as they are, with every carriage return +
// line feed joined into a line feed (as XmlSourceText does for a whole file). On request it
// also tells whether the file is well-formed UTF-8, for a file that names no encoding.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "base/ReadOnlyFile.h"
#include "base/Utf8Validator.h"

namespace tessaro {

class XmlTextWindow {
 public:
  // Opens `path`; nothing is read yet. IsOpen() is false when it is no readable regular file.
  explicit XmlTextWindow(const std::filesystem::path& path) : file_(path) {}

  bool IsOpen() const { return file_.IsOpen(); }
  // The text held: from the first byte not yet dropped up to what has been read.
  std::string_view Text() const { return {buffer_.get(), visible_}; }
  // True once the whole file has been read (or reading failed).
  bool AtEnd() const { return atEnd_; }
  // How many bytes of the text have been dropped before Text().
  size_t Dropped() const { return dropped_; }

  // Drops the first `drop` bytes of Text() and reads on until at least `wanted` bytes follow
  // them or the file ends, in blocks of at least `block` bytes. False on a read error (the
  // window is then at its end).
  bool Advance(size_t drop, size_t wanted, size_t block);

  // From now on checks that the file is well-formed UTF-8, from its first byte: called
  // before anything is dropped.
  void CheckUtf8();
  // True once the bytes read while checking show that the file is not UTF-8.
  bool NotUtf8() const { return notUtf8_; }

 private:
  bool Fill();
  void Check(std::string_view read);

  ReadOnlyFile file_;
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;
  size_t held_ = 0;     // bytes in the buffer
  size_t visible_ = 0;  // of those, the ones in Text(): a carriage return that ends the
                        // bytes read so far waits for the next byte
  size_t dropped_ = 0;
  bool atEnd_ = false;
  std::optional<Utf8Validator> utf8_;
  bool notUtf8_ = false;
};

}  // namespace tessaro
