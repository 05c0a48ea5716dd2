#include "formats/ChunkedText.h"

#include "base/ThreadStarter.h"
#include "formats/CStdioFileEx.h"

namespace tessaro {

ChunkedText::ChunkedText(CStdioFileEx& file)
    : ChunkedText([&file](std::string_view chunk) { return file.WriteString(chunk); }) {}

// Room for a chunk and the line that crosses its end, so the buffers never grow again.
ChunkedText::ChunkedText(ChunkWriter write) : write_(std::move(write)) {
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
    writer_ = StartThread([this] { chunkWritten_ = WriteChunk(); });
  } catch (...) {
    // No thread to be had: write here and now.
    written_ = WriteChunk() && written_;
  }
}

// An exception must not leave the writing thread (it would end the program), nor a
// destructor: a chunk that throws is a chunk not written.
bool ChunkedText::WriteChunk() noexcept {
  try {
    return write_(writing_);
  } catch (...) {
    return false;
  }
}

void ChunkedText::WaitForWrite() {
  if (!writer_.joinable()) return;
  writer_.join();
  written_ = chunkWritten_ && written_;
}

}  // namespace tessaro
