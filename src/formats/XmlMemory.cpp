/*
 * Allocates XML buffers; requests of 2 MiB or more are placed on 2 MiB-aligned blocks advised as
 * huge pages.
 */
#include "formats/XmlMemory.h"

#include <sys/mman.h>

#include <new>

namespace tessaro {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;

}  // namespace

void* AllocateXmlMemory(size_t bytes) {
  void* block = nullptr;
  if (bytes >= kHugePage) {
    // aligned_alloc takes a size that is a multiple of the alignment, so 3 MiB becomes 4 MiB.
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    block = std::aligned_alloc(kHugePage, rounded);
#ifdef MADV_HUGEPAGE
    if (block != nullptr) ::madvise(block, rounded, MADV_HUGEPAGE);
#endif
  } else {
    // A one-byte request keeps a zero-size call from returning null, which would read as no
    // memory.
    block = std::malloc(bytes == 0 ? 1 : bytes);
  }
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace tessaro
