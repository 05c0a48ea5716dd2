#include "formats/ChunkedText.h"

#include <system_error>

#include "formats/CStdioFileEx.h"

namespace tessaro {

// Room for a chunk and the line that crosses its end, so the buffers never grow again.
ChunkedText::ChunkedText(CStdioFileEx& file) : file_(file) {
  text_.reserve(2 * kChunkBytes);
  writing_.reserve(2 * kChunkBytes);
}

ChunkedText::~ChunkedText() { WaitForWrite(); }

bool ChunkedText::Finish() {
  Flush();
  WaitForWrite();
  return written_;
}

void ChunkedText::Flush() {
  WaitForWrite();
  text_.swap(writing_);
  text_.clear();
  try {
    pending_ = std::async(std::launch::async, [this] { return file_.WriteString(writing_); });
  } catch (const std::system_error&) {
    // No thread to be had: write here and now.
    written_ = file_.WriteString(writing_) && written_;
  }
}

void ChunkedText::WaitForWrite() {
  if (pending_.valid()) written_ = pending_.get() && written_;
}

}  // namespace tessaro
