/*
 * Reads file times with stat and statx as whole seconds since 1970, and returns 0 whenever the
 * system call fails.
 */
#include "base/FileTime.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace tessaro {

std::int64_t FileModificationTime(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_mtime) : 0;
}

std::int64_t FileCreationTime(const std::filesystem::path& path) {
  struct statx st {};
  const bool read = ::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &st) == 0;
  if (!read) return 0;
  // stx_mask tells which fields statx actually filled; when there is no birth time, the
  // modification time stands in.
  if ((st.stx_mask & STATX_BTIME) != 0) return static_cast<std::int64_t>(st.stx_btime.tv_sec);
  return static_cast<std::int64_t>(st.stx_mtime.tv_sec);
}

}  // namespace tessaro
