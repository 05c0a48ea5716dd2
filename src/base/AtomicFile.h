#pragma once
// Writes a file so that neither a crash nor a failed write ever leaves it half-written:
// the bytes go to a temporary file in the target's folder, which replaces the target
// (one rename) only when Commit succeeds. An uncommitted file is removed on destruction.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace tessaro {

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; false when the folder cannot take it.
  bool Open();
  bool IsOpen() const { return file_ != nullptr; }
  // Buffered; false once any write has failed.
  bool Write(const void* data, size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
  // Bytes written so far.
  long long Position() const { return written_; }
  // Renames over the target, after flushing to disk when it replaces an existing file;
  // false (target untouched) on any failure.
  bool Commit();
  // Drops the temporary file; the target stays as it was.
  void Discard();

  const std::filesystem::path& Target() const { return target_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  long long written_ = 0;
  bool failed_ = false;
  bool replacing_ = false;  // the target existed when the file was opened
};

// The whole content at once; false (target untouched) when it cannot be written.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tessaro
