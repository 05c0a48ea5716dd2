#include "formats/ChunkedText.h"

#include "formats/CStdioFileEx.h"

namespace tessaro {

// Room for a chunk and the line that crosses its end, so the buffer never grows again.
ChunkedText::ChunkedText(CStdioFileEx& file) : file_(file) { text_.reserve(2 * kChunkBytes); }

bool ChunkedText::Finish() {
  Flush();
  return written_;
}

void ChunkedText::Flush() {
  written_ = file_.WriteString(text_) && written_;
  text_.clear();
}

}  // namespace tessaro
