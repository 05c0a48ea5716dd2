#pragma once
// Writes the little-endian values of a serialised object archive through a 4,096-byte
// buffer into a file that replaces its target only when the whole archive is written.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "base/AtomicFile.h"

namespace tessaro {

inline constexpr size_t kArchiveBufferSize = 4096;

class ArchiveWriter {
 public:
  explicit ArchiveWriter(const std::filesystem::path& target) : file_(target) {}

  bool Open() { return file_.Open(); }
  void U8(std::uint8_t value) { Bytes({&value, 1}); }
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  void I64(std::int64_t value);
  void F64(double value);
  // A count: 16 bits below 0xFFFF, else 0xFFFF and 32 bits.
  void Count(std::uint32_t count);
  // UTF-8 text stored as wide text: the marker 0xFF 0xFFFE, the length in UTF-16 units
  // (one byte below 255, else 0xFF and 16 bits below 0xFFFE, else 0xFF 0xFFFF and 32 bits),
  // then the units.
  void Text(std::string_view utf8);
  void Bytes(std::span<const std::uint8_t> bytes);
  // Flushes the buffer and puts the file in place; false (target untouched) on any failure.
  bool Commit();

 private:
  void Flush();

  AtomicFile file_;
  std::array<std::uint8_t, kArchiveBufferSize> buffer_{};
  size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace tessaro
