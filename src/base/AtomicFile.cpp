#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

constexpr size_t kBufferSize = 1 << 16;

// A new file gets the mode an ordinary create would give it; a replaced one keeps its own.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open() {
  Discard();
  const std::filesystem::path folder =
      target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
  std::string pattern = (folder / ("." + target_.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  struct stat existing {};
  replacing_ = ::stat(target_.c_str(), &existing) == 0;
  ::fchmod(fd, replacing_ ? existing.st_mode & 07777 : NewFileMode());
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    ::close(fd);
    ::unlink(name.data());
    return false;
  }
  std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
  temporary_ = name.data();
  written_ = 0;
  failed_ = false;
  return true;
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
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok) ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (!ok) ::unlink(temporary_.c_str());
  temporary_.clear();
  return ok;
}

void AtomicFile::Discard() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  AtomicFile file(target);
  return file.Open() && file.Write(bytes) && file.Commit();
}

}  // namespace tessaro
