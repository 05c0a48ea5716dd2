/*
 * Every value ends up in Bytes, which fills the buffer and writes it to the AtomicFile only when
 * it is full, so Commit writes the last partial buffer. A failed write is latched in failed_, and
 * Commit then discards the file.
 */
#include "explorer/ArchiveWriter.h"

#include <bit>
#include <cstring>
#include <string>

#include "base/CodePage.h"

namespace tessaro {
namespace {

constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWideTextMarker = 0xFFFE;
constexpr std::uint16_t kWordEscape = 0xFFFF;

}  // namespace

void ArchiveWriter::U16(std::uint16_t value) {
  const std::uint8_t bytes[] = {static_cast<std::uint8_t>(value),
                                static_cast<std::uint8_t>(value >> 8)};
  Bytes(bytes);
}

void ArchiveWriter::U32(std::uint32_t value) {
  U16(static_cast<std::uint16_t>(value));
  U16(static_cast<std::uint16_t>(value >> 16));
}

void ArchiveWriter::I64(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  U32(static_cast<std::uint32_t>(bits));
  U32(static_cast<std::uint32_t>(bits >> 32));
}

void ArchiveWriter::F64(double value) { I64(std::bit_cast<std::int64_t>(value)); }

void ArchiveWriter::Count(std::uint32_t count) {
  // 0xFFFF itself is the escape, so it and every larger count take the six-byte form: 70000 is
  // written as FF FF, then 70 11 01 00.
  if (count < kWordEscape) {
    U16(static_cast<std::uint16_t>(count));
    return;
  }
  U16(kWordEscape);
  U32(count);
}

void ArchiveWriter::Text(std::string_view utf8) {
  std::string units;
  AppendUtf8AsUtf16Le(utf8, units);
  // Each UTF-16 unit takes two bytes. For example, "añ" is 2 units and is written as FF, FE FF,
  // 02, then four bytes.
  const auto length = static_cast<std::uint32_t>(units.size() / 2);
  U8(kByteEscape);
  U16(kWideTextMarker);
  if (length < kByteEscape) {
    U8(static_cast<std::uint8_t>(length));
  } else if (length < kWideTextMarker) {
    U8(kByteEscape);
    U16(static_cast<std::uint16_t>(length));
  } else {
    U8(kByteEscape);
    U16(kWordEscape);
    U32(length);
  }
  Bytes({reinterpret_cast<const std::uint8_t*>(units.data()), units.size()});
}

void ArchiveWriter::Bytes(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // The buffer is written out only when another byte must go in, so a full buffer can wait until
    // Commit.
    if (used_ == buffer_.size()) Flush();
    const size_t n = std::min(bytes.size(), buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, bytes.data(), n);
    used_ += n;
    bytes = bytes.subspan(n);
  }
}

void ArchiveWriter::Flush() {
  if (used_ > 0 && !file_.Write(buffer_.data(), used_)) failed_ = true;
  used_ = 0;
}

bool ArchiveWriter::Commit() {
  Flush();
  if (failed_) {
    file_.Discard();
    return false;
  }
  return file_.Commit();
}

}  // namespace tessaro
