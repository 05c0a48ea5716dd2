#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "base/TemporaryName.h"

namespace tessaro {
namespace {

constexpr size_t kBufferSize = 1 << 16;
constexpr mode_t kNewFileMode = 0666;  // the system takes the umask off
constexpr int kMaxLinkHops = 40;       // the kernel's own limit
constexpr int kNameAttempts = 100;

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The file a chain of symbolic links ends at, which need not exist; nothing (errno ELOOP)
// for a chain that does not end.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) {
      errno = error.value();
      return std::nullopt;
    }
    path = link.is_absolute() ? link : FolderOf(path) / link;
  }
  errno = ELOOP;
  return std::nullopt;
}

// An unnamed file is linked into place through /proc; without it files get names.
bool CanLinkUnnamedFiles() {
  static const bool can = ::access("/proc/self/fd", X_OK) == 0;
  return can;
}

// Calls `create` with fresh temporary names in `folder` until it succeeds or fails for
// another reason than the name being taken (errno); the name it succeeded with, or empty.
template <typename Create>
std::filesystem::path CreateUnderNewName(const std::filesystem::path& folder, Create create) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::filesystem::path path = NewTemporaryPath(folder);
    if (create(path)) return path;
    if (errno != EEXIST) break;
  }
  return {};
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target, Temporary temporary)
    : target_(std::move(target)), temporary_(temporary) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open() {
  Discard();
  const std::optional<std::filesystem::path> destination = FollowLinks(target_);
  if (!destination) return false;
  destination_ = *destination;
  struct stat existing {};
  replacing_ = ::stat(destination_.c_str(), &existing) == 0;
  const int fd = CreateTemporary(FolderOf(destination_));
  if (fd < 0) return false;
  if (replacing_ && S_ISREG(existing.st_mode)) ::fchmod(fd, existing.st_mode & 07777);
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    const int error = errno;
    ::close(fd);
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
    errno = error;
    return false;
  }
  std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
  written_ = 0;
  failed_ = false;
  return true;
}

int AtomicFile::CreateTemporary(const std::filesystem::path& folder) {
  temporaryPath_.clear();
  if (temporary_ == Temporary::kUnnamedWherePossible && CanLinkUnnamedFiles()) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (fd >= 0) return fd;
  }
  // Named files are what a killed writer leaves behind.
  RemoveStaleTemporaries(folder);
  int fd = -1;
  temporaryPath_ = CreateUnderNewName(folder, [&fd](const std::filesystem::path& path) {
    fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kNewFileMode);
    return fd >= 0;
  });
  return fd;
}

bool AtomicFile::Write(const void* data, size_t size) {
  if (file_ == nullptr || failed_) return false;
  if (size != 0 && std::fwrite(data, 1, size, file_) != size) failed_ = true;
  written_ += static_cast<long long>(size);
  return !failed_;
}

bool AtomicFile::Commit() {
  if (file_ == nullptr) return false;
  // The old file is replaced only once the new bytes are on disk, so a crash leaves one or
  // the other. A new file puts nothing at risk and is spared the wait.
  bool ok = !failed_ && std::fflush(file_) == 0 && (!replacing_ || ::fsync(::fileno(file_)) == 0);
  // An unnamed file can be linked only while it is open.
  if (temporaryPath_.empty()) ok = ok && LinkIntoPlace();
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (!temporaryPath_.empty()) {
    ok = ok && ::rename(temporaryPath_.c_str(), destination_.c_str()) == 0;
    if (!ok) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
  }
  if (ok && replacing_) SyncFolder(FolderOf(destination_));
  return ok;
}

// A new file is linked straight to its name. A link cannot replace a file, so an existing
// one is replaced in one step by renaming a second, named link over it.
bool AtomicFile::LinkIntoPlace() {
  const std::string self = "/proc/self/fd/" + std::to_string(::fileno(file_));
  const auto linkAs = [&self](const std::filesystem::path& name) {
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  };
  if (!replacing_ && linkAs(destination_)) return true;
  const std::filesystem::path second = CreateUnderNewName(FolderOf(destination_), linkAs);
  if (second.empty()) return false;
  if (::rename(second.c_str(), destination_.c_str()) == 0) return true;
  ::unlink(second.c_str());
  return false;
}

void AtomicFile::Discard() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
  temporaryPath_.clear();
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  AtomicFile file(target);
  return file.Open() && file.Write(bytes) && file.Commit();
}

}  // namespace tessaro
