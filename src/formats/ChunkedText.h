#pragma once
// The text of a large file built in one reused buffer and handed to the file about a
// megabyte at a time, so that writing a track of millions of points costs neither a copy
// of the whole file in memory nor a system call per line. Copying a large file into the
// system's cache costs about as much as formatting it, so each megabyte is written on a
// second thread while the next one is formatted.

#include <future>
#include <string>

namespace tessaro {

class CStdioFileEx;

class ChunkedText {
 public:
  // `file` must be open for writing and outlive this object.
  explicit ChunkedText(CStdioFileEx& file);
  // Waits for the write in flight.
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
  void WaitForWrite();

  CStdioFileEx& file_;
  std::string text_;
  std::string writing_;  // owned by the write in flight
  std::future<bool> pending_;
  bool written_ = true;
};

}  // namespace tessaro
