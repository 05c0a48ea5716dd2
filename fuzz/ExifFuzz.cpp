#include <cstdint>
#include <span>

#include "FuzzInput.h"
#include "document/exif/ExifBlock.h"

// Feeds the bytes both as a whole JPEG file and as the TIFF structure of an EXIF block, so
// that the directory walk is reached without a valid segment in front of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto block = tessaro::ExifBlock::Read(tessaro::fuzz::WriteInput(data, size, "jpg"))) {
    (void)block->Describe();
  }
  if (const auto block = tessaro::ExifBlock::Parse(std::span<const std::uint8_t>(data, size))) {
    (void)block->Describe();
    (void)block->DateTaken();
  }
  return 0;
}
