/*
 * Every read goes through Take, which checks the request against the bytes left, refills the
 * buffer from the file when it runs empty, and counts the bytes down. The fixed-width readers
 * build little-endian values on top of Take and give zero once the reader has failed. Count and
 * Text undo the escapes that ArchiveWriter writes.
 */
#include "explorer/ArchiveReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/CodePage.h"

namespace tessaro {
namespace {

constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWideTextMarker = 0xFFFE;
constexpr std::uint16_t kWordEscape = 0xFFFF;
constexpr std::uint64_t kUtf16UnitBytes = 2;

}  // namespace

bool ArchiveReader::Take(void* out, std::uint64_t size) {
  if (failed_ || size > left_) {
    Fail();
    return false;
  }
  auto* to = static_cast<std::uint8_t*>(out);
  while (size > 0) {
    if (start_ == end_) {
      start_ = 0;
      end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
      // If the file gives nothing more, at its end or on an error, before `size` bytes were taken,
      // the reader fails.
      if (end_ == 0) {
        Fail();
        return false;
      }
    }
    const size_t n = static_cast<size_t>(std::min<std::uint64_t>(size, end_ - start_));
    std::memcpy(to, buffer_.data() + start_, n);
    start_ += n;
    to += n;
    size -= n;
    left_ -= n;
  }
  return true;
}

std::uint8_t ArchiveReader::U8() {
  std::uint8_t b = 0;
  Take(&b, 1);
  return failed_ ? 0 : b;
}

std::uint16_t ArchiveReader::U16() {
  std::uint8_t b[2] = {};
  if (!Take(b, sizeof b)) return 0;
  // Low byte first: the bytes 0x34 0x12 give 0x1234.
  return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t ArchiveReader::U32() {
  const std::uint32_t low = U16();
  const std::uint32_t high = U16();
  return failed_ ? 0 : low | high << 16;
}

std::int64_t ArchiveReader::I64() {
  const std::uint64_t low = U32();
  const std::uint64_t high = U32();
  return failed_ ? 0 : static_cast<std::int64_t>(low | high << 32);
}

double ArchiveReader::F64() { return std::bit_cast<double>(I64()); }

std::uint32_t ArchiveReader::Count() {
  const std::uint16_t count = U16();
  // For example, 0x0005 is a count of 5, while 0xFFFF is followed by the real count in 32 bits.
  return count == kWordEscape ? U32() : count;
}

std::string ArchiveReader::Text() {
  // A wrong first byte stops the check before the marker is read. After Fail every later read
  // gives zero, so the text comes out empty.
  if (U8() != kByteEscape || U16() != kWideTextMarker) Fail();
  std::uint32_t length = U8();
  if (length == kByteEscape) {
    length = U16();
    if (length == kWordEscape) length = U32();
  }
  const std::vector<std::uint8_t> units = Bytes(length * kUtf16UnitBytes);
  std::string text;
  if (failed_) return text;
  AppendUtf16AsUtf8(std::string_view(reinterpret_cast<const char*>(units.data()), units.size()),
                    ByteOrder::kLittleEndian, text);
  return text;
}

std::vector<std::uint8_t> ArchiveReader::Bytes(std::uint64_t size) {
  // The size is checked against the bytes left before the vector is allocated, so a damaged length
  // of billions fails here instead of allocating.
  if (failed_ || size > left_) {
    Fail();
    return {};
  }
  std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
  if (!Take(bytes.data(), size)) bytes.clear();
  return bytes;
}

void ArchiveReader::Expect(std::span<const std::uint8_t> expected) {
  const std::vector<std::uint8_t> bytes = Bytes(expected.size());
  // After a successful read `bytes` holds exactly expected.size() bytes, so the comparison stays
  // in range.
  if (!failed_ && !std::equal(expected.begin(), expected.end(), bytes.begin())) Fail();
}

}  // namespace tessaro
