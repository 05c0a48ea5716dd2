#pragma once
// Reads the numbers of a TIFF structure (the body of an EXIF block) in the block's byte
// order. Every offset and count comes from the file, so every read is checked against the
// block with 64-bit arithmetic: a hostile block can never make a read leave it.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tessaro {

class TiffView {
 public:
  // None unless `block` starts with a TIFF header ("II" or "MM").
  static std::optional<TiffView> Open(std::span<const std::uint8_t> block);

  std::optional<std::uint16_t> Read16(std::uint64_t offset) const;
  std::optional<std::uint32_t> Read32(std::uint64_t offset) const;
  // The `length` bytes at `offset`; none when they do not all lie inside the block.
  std::optional<std::span<const std::uint8_t>> Bytes(std::uint64_t offset,
                                                     std::uint64_t length) const;
  // Offset of the first directory, from the header.
  std::optional<std::uint32_t> FirstDirectory() const { return Read32(kFirstDirectoryField); }
  bool BigEndian() const { return bigEndian_; }

 private:
  static constexpr std::uint64_t kFirstDirectoryField = 4;
  TiffView(std::span<const std::uint8_t> block, bool bigEndian)
      : block_(block), bigEndian_(bigEndian) {}
  std::uint32_t Assemble(std::span<const std::uint8_t> bytes) const;

  std::span<const std::uint8_t> block_;
  bool bigEndian_;
};

}  // namespace tessaro
