#pragma once
// The text of a large file built in one reused buffer and handed to the file about a
// megabyte at a time, so that writing a track of millions of points costs neither a copy
// of the whole file in memory nor a system call per line. Copying a large file into the
// system's cache costs about as much as formatting it, so each megabyte is written on a
// second thread while the next one is formatted (or here and now when no thread can be had).

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace tessaro {

class CStdioFileEx;

class ChunkedText {
 public:
  // Writes one chunk; false on failure. It may throw: that counts as a failure.
  using ChunkWriter = std::function<bool(std::string_view chunk)>;

  // `file` must be open for writing and outlive this object.
  explicit ChunkedText(CStdioFileEx& file);
  explicit ChunkedText(ChunkWriter write);
  // Waits for the write in flight; never throws.
  ~ChunkedText();
  ChunkedText(const ChunkedText&) = delete;
  ChunkedText& operator=(const ChunkedText&) = delete;

  // The buffer to append to.
  std::string& Text() { return text_; }
  // Hands the buffer to the file once it holds a chunk or more.
  void FlushWhenFull() {
    if (text_.size() >= kChunkBytes) Flush();
  }
  // Hands over the rest; false when any part could not be written.
  bool Finish();

 private:
  static constexpr size_t kChunkBytes = 1 << 20;

  void Flush();
  bool WriteChunk() noexcept;
  void WaitForWrite();

  ChunkWriter write_;
  std::string text_;
  std::string writing_;  // owned by the write in flight
  std::thread writer_;
  bool chunkWritten_ = true;  // set by the write in flight
  bool written_ = true;
};

}  // namespace tessaro
