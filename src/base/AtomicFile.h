#pragma once
// Writes a file so that neither a crash nor a failed write ever leaves it half-written:
// the bytes go to a temporary file in the target's folder, which takes the target's place
// (one link or rename) only when Commit succeeds. An uncommitted file is dropped on
// destruction. A target that is a symbolic link is written through: the file it points to
// gets the new bytes and the link stays.
//
// The temporary file has no name where the file system allows it, so a process killed while
// writing leaves nothing behind. Elsewhere it is named after its process (see TemporaryName),
// and every writer that names one first removes those that processes no longer running left
// in its folder.
//
// A new file gets the mode an ordinary create would give it (0666 less the umask); a
// replaced one keeps its own. The umask is never changed, so writers on several threads
// cannot disturb one another.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace tessaro {

class AtomicFile {
 public:
  enum class Temporary {
    kUnnamedWherePossible,
    kNamed,  // what file systems without unnamed files get; tests choose it to check that way
  };

  explicit AtomicFile(std::filesystem::path target,
                      Temporary temporary = Temporary::kUnnamedWherePossible);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; false (errno set) when the folder cannot take it.
  bool Open();
  bool IsOpen() const { return file_ != nullptr; }
  // Buffered; false once any write has failed.
  bool Write(const void* data, size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
  // Bytes written so far.
  long long Position() const { return written_; }
  // Puts the file in the target's place, after flushing it to disk when it replaces an
  // existing file (the folder is flushed too, so that the replacement survives a crash);
  // false (target untouched) on any failure.
  bool Commit();
  // Drops the temporary file; the target stays as it was.
  void Discard();

  const std::filesystem::path& Target() const { return target_; }

 private:
  int CreateTemporary(const std::filesystem::path& folder);
  bool LinkIntoPlace();

  std::filesystem::path target_;
  Temporary temporary_;
  std::filesystem::path destination_;    // the target with its symbolic links followed
  std::filesystem::path temporaryPath_;  // empty while the temporary file has no name
  std::FILE* file_ = nullptr;
  long long written_ = 0;
  bool failed_ = false;
  bool replacing_ = false;  // the target existed when the file was opened
};

// The whole content at once; false (target untouched) when it cannot be written.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tessaro
