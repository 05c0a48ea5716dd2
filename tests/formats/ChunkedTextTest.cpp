#include "formats/ChunkedText.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "support/NoThreads.h"

namespace tessaro {
namespace {

// Four and a half chunks of text.
constexpr int kLines = 4500;
const std::string kLine(1000, 'x');

// What a writer made of the text when its chunk `throwing` (from 1; none when nullopt)
// throws instead of being written.
struct Outcome {
  bool finished = false;
  int chunks = 0;
  size_t writtenBytes = 0;
};

Outcome WriteChunks(std::optional<int> throwing, bool finish = true) {
  Outcome outcome;
  {
    ChunkedText out([&](std::string_view text) {
      if (++outcome.chunks == throwing) throw std::runtime_error("disk on fire");
      outcome.writtenBytes += text.size();
      return true;
    });
    for (int i = 0; i < kLines; ++i) {
      out.Text() += kLine;
      out.FlushWhenFull();
    }
    outcome.finished = finish && out.Finish();
  }
  return outcome;
}

TEST(ChunkedTextTest, AThrowingChunkFailsTheWriteWithoutEndingTheProgram) {
  const int lastChunk = WriteChunks(std::nullopt).chunks;
  ASSERT_GT(lastChunk, 2);
  for (const int throwing : {1, lastChunk - 1, lastChunk}) {
    SCOPED_TRACE(throwing);
    EXPECT_FALSE(WriteChunks(throwing).finished);
  }
  // Dropped unfinished while the last chunk handed over throws.
  WriteChunks(lastChunk - 1, false);
}

TEST(ChunkedTextTest, WritesEverythingOnThisThreadWhenNoThreadStarts) {
  testing::NoThreads noThreads;
  const Outcome here = WriteChunks(std::nullopt);
  EXPECT_TRUE(here.finished);
  EXPECT_EQ(here.writtenBytes, kLines * kLine.size());
}

}  // namespace
}  // namespace tessaro
