/*
 * Checks a block's byte-order mark and reads 16- and 32-bit numbers from it, every read going
 * through Bytes for the bounds test.
 */
#include "document/exif/TiffView.h"

namespace tessaro {
namespace {

constexpr std::uint64_t kHeaderSize = 8;

}  // namespace

std::optional<TiffView> TiffView::Open(std::span<const std::uint8_t> block) {
  if (block.size() < kHeaderSize) return std::nullopt;
  // Only the first two of the 8 header bytes are checked here; the first directory offset is read
  // from byte 4.
  const bool little = block[0] == 'I' && block[1] == 'I';
  const bool big = block[0] == 'M' && block[1] == 'M';
  if (!little && !big) return std::nullopt;
  return TiffView(block, big);
}

std::optional<std::span<const std::uint8_t>> TiffView::Bytes(std::uint64_t offset,
                                                             std::uint64_t length) const {
  const std::uint64_t size = block_.size();
  // The offset is tested first so that size - offset cannot wrap. Size 100, offset 98 and length 4
  // give 4 > 2, so none.
  if (offset > size || length > size - offset) return std::nullopt;
  return block_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

std::uint32_t TiffView::Assemble(std::span<const std::uint8_t> bytes) const {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Little-endian takes the bytes last first: 01 02 gives 0x0201, and big-endian gives 0x0102.
    const std::uint8_t byte = bigEndian_ ? bytes[i] : bytes[bytes.size() - 1 - i];
    value = (value << 8) | byte;
  }
  return value;
}

std::optional<std::uint16_t> TiffView::Read16(std::uint64_t offset) const {
  const auto bytes = Bytes(offset, 2);
  if (!bytes) return std::nullopt;
  return static_cast<std::uint16_t>(Assemble(*bytes));
}

std::optional<std::uint32_t> TiffView::Read32(std::uint64_t offset) const {
  const auto bytes = Bytes(offset, 4);
  if (!bytes) return std::nullopt;
  return Assemble(*bytes);
}

}  // namespace tessaro
