#pragma once
// A regular file opened for reading with the system's own calls: the XML readers read large
// files in big blocks straight into their own buffers.

#include <cstddef>
#include <filesystem>
#include <optional>

namespace tessaro {

class ReadOnlyFile {
 public:
  // Opens `path`; IsOpen() is false when it cannot be opened or is not a regular file.
  explicit ReadOnlyFile(const std::filesystem::path& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // The file's size in bytes when it was opened.
  size_t Size() const { return size_; }
  // Reads up to `size` bytes into `buffer`, fewer only at the end of the file; nothing on a
  // read error.
  std::optional<size_t> Read(char* buffer, size_t size);

 private:
  int fd_ = -1;
  size_t size_ = 0;
};

}  // namespace tessaro
