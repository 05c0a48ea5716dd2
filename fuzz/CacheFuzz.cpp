#include <cstdio>
#include <vector>

#include "FuzzInput.h"
#include "explorer/ExplorerCache.h"

// Reads the input as a folder's cache whose listing has as many files as the archive claims,
// so that the records themselves are read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tessaro::fuzz::QuietMessages();
  std::uint32_t claimed = size >= 2 ? data[0] | data[1] << 8 : 0;
  if (claimed == 0xFFFF && size >= 6) {
    claimed = data[2] | data[3] << 8 | data[4] << 16 | static_cast<std::uint32_t>(data[5]) << 24;
  }
  std::vector<std::uint8_t> bytes(data, data + size);
  bytes.push_back(0);  // fmemopen refuses an empty buffer
  std::FILE* file = ::fmemopen(bytes.data(), bytes.size(), "rb");
  if (file == nullptr) return 0;
  tessaro::ReadCacheRecords(file, size, claimed);
  std::fclose(file);
  return 0;
}
