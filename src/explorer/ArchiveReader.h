#pragma once
// Reads the values of a serialised object archive (see ArchiveWriter) through a 4,096-byte
// buffer. Every read is checked against the bytes left: asking for more than the file holds
// marks the reader failed (Ok() false) and gives zeros, so a damaged or hostile archive
// never makes its reader allocate more than the file's size or read past its end.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "explorer/ArchiveWriter.h"

namespace tessaro {

class ArchiveReader {
 public:
  // Reads `file` (not owned) from where it stands, `size` bytes at most.
  ArchiveReader(std::FILE* file, std::uint64_t size) : file_(file), left_(size) {}

  bool Ok() const { return !failed_; }
  std::uint64_t BytesLeft() const { return left_; }

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int64_t I64();
  double F64();
  std::uint32_t Count();
  // Wide text as ArchiveWriter::Text stores it, as UTF-8; anything else fails the reader.
  std::string Text();
  std::vector<std::uint8_t> Bytes(std::uint64_t size);
  // Fails the reader unless the next bytes are `expected`.
  void Expect(std::span<const std::uint8_t> expected);
  // For what the caller finds wrong in what was read.
  void Fail() { failed_ = true; }

 private:
  bool Take(void* out, std::uint64_t size);

  std::FILE* file_;
  std::uint64_t left_;
  std::array<std::uint8_t, kArchiveBufferSize> buffer_{};
  size_t start_ = 0, end_ = 0;
  bool failed_ = false;
};

}  // namespace tessaro
