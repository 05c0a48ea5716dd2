#include "base/FileTime.h"

#include <sys/stat.h>

namespace tessaro {

std::int64_t FileModificationTime(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_mtime) : 0;
}

}  // namespace tessaro
