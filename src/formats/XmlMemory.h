#pragma once
// Large blocks for the XML text and tree, on huge pages where the system offers them: a
// 300 MB track then costs a few hundred page faults instead of a hundred thousand, which is
// most of the time of reading it. The elements are left uninitialised.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace tessaro {

struct XmlMemoryRelease {
  void operator()(void* block) const { std::free(block); }
};

template <typename T>
using XmlLargeArray = std::unique_ptr<T[], XmlMemoryRelease>;

// At least `bytes` bytes (and at least one); throws std::bad_alloc when there is no memory.
void* AllocateXmlMemory(size_t bytes);

template <typename T>
XmlLargeArray<T> MakeXmlLargeArray(size_t count) {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
  return XmlLargeArray<T>(static_cast<T*>(AllocateXmlMemory(count * sizeof(T))));
}

}  // namespace tessaro
