/*
 * Tests the explorer's cache archive: WriteCache must produce an exact byte layout,
 * ReadTrustedCache gives entries back only when the listing matches the one written, and
 * ReadCacheRecords rejects damaged input without reading past it. Record builds one entry's
 * expected bytes part by part to mirror SmallEntry, and OneBitThumbnail builds the bitmap stored
 * at the end of each record.
 */
#include "explorer/ExplorerCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "explorer/ExplorerTestSupport.h"
#include "explorer/ThumbnailDib.h"

namespace tessaro {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// A thumbnail at one bit per pixel: header, two colours, 50 rows of 16 zero bytes.
std::string OneBitThumbnail(unsigned char width = 100) {
  std::string dib = {
      40,   0,    0, 0, static_cast<char>(width), 0, 0, 0, 50, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0,
      0x20, 0x03, 0, 0};  // image size 800
  dib += std::string(16, '\0');
  dib += std::string("\xFF\xFF\xFF\0\0\0\0\0", 8);
  return dib + std::string(800, '\0');
}

ExplorerEntry SmallEntry(const std::string& path) {
  ExplorerEntry e = ListedEntry(path, 0x0102030405060708);
  // Two UTF-8 bytes, which Record expects in the archive as two 16-bit characters.
  e.name = "R\xC3\xA9";  // "Ré"
  e.dist3d = 1.0;
  e.pointCount = 2;
  e.datum = "WGS 84";
  e.utmBox = {1, 2, 3, -1};
  e.noAltitude = true;
  e.ascent = 2.0;
  e.totalTime = -2.0;
  e.firstZone = "31T";
  const std::string dib = OneBitThumbnail();
  e.thumbnail.assign(dib.begin(), dib.end());
  return e;
}

// Writes three prefix bytes, the length in one byte and each ASCII character followed by a zero
// byte, so only texts shorter than 256 characters fit.
std::string WideText(const std::string& ascii) {
  std::string bytes = "\xFF\xFE\xFF";
  bytes += static_cast<char>(ascii.size());
  for (char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

// Parts are laid out in the order the writer emits them, with numbers in little-endian order.
std::string Record(const std::string& path) {
  std::string r = WideText(path);
  r += std::string("\xFF\xFE\xFF\x02R\0\xE9\0", 8);
  r += std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8);  // file time
  r += std::string("\0\0\0\0\0\0\xF0\x3F", 8);              // 1.0
  r += std::string("\x02\0\0\0", 4);
  r += WideText("WGS 84");
  r += std::string("\x01\0\0\0\x02\0\0\0\x03\0\0\0\xFF\xFF\xFF\xFF", 16);
  r += std::string("\x01\0\0\0", 4);
  r += std::string("\0\0\0\0\0\0\0\x40", 8);  // ascent 2.0
  r += std::string(6 * 8, '\0');
  r += std::string("\0\0\0\0", 4);
  r += std::string("\0\0\0\0\0\0\0\xC0", 8);  // total time -2.0
  r += WideText("31T");
  return r + OneBitThumbnail();
}

TEST(ExplorerCacheTest, WritesTheArchiveByteForByte) {
  TempFolder folder;
  const std::vector<ExplorerEntry> entries = {SmallEntry("/t/a.plt"), SmallEntry("/t/b.gpx")};
  ASSERT_TRUE(WriteCache(folder / "c", entries));
  const std::string expected = std::string("\x02\0\xFF\xFF\x01\0\x06\0CTrack", 14) +
                               Record("/t/a.plt") + std::string("\x01\x80", 2) + Record("/t/b.gpx");
  EXPECT_EQ(ReadFile(folder / "c"), expected);
}

TEST(ExplorerCacheTest, ReadsBackWhatItWroteForTheSameListing) {
  TempFolder folder;
  const std::vector<ExplorerEntry> entries = {SmallEntry("/t/a.plt"), SmallEntry("/t/b.gpx")};
  ASSERT_TRUE(WriteCache(folder / "c", entries));
  const auto read = ReadTrustedCache(folder / "c", entries);
  ASSERT_TRUE(read);
  for (size_t i = 0; i < entries.size(); ++i) testing::ExpectSameSummary((*read)[i], entries[i]);
  EXPECT_FALSE((*read)[0].notPlt);
  // The .gpx entry comes back with notPlt set and the .plt one without it.
  EXPECT_TRUE((*read)[1].notPlt && (*read)[1].fromCache);
  std::vector<ExplorerEntry> other = entries;
  // A changed file time, or a listing with fewer entries, makes the cache untrusted.
  other[1].fileTime += 1;
  EXPECT_FALSE(ReadTrustedCache(folder / "c", other));
  EXPECT_FALSE(ReadTrustedCache(folder / "c", std::span(entries).first(1)));
}

// Whatever the bytes, the reader says "not trusted" and never reads or allocates beyond them.
TEST(ExplorerCacheTest, DamagedArchivesAreNotTrusted) {
  // A head whose first byte, the record count, is one, for the single-record cases.
  const std::string head = std::string("\x01\0\xFF\xFF\x01\0\x06\0CTrack", 14);
  const std::string good = head + Record("/t/a.plt");
  std::string hugeText = good;
  // Replaces the first text's prefix and length with a length far beyond the file, so a reader
  // that trusted it would allocate or read past the bytes.
  hugeText.replace(14, 4, std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 10));
  std::string wideThumbnail = good;
  // Only the thumbnail's width byte changes, from 100 to 101.
  wideThumbnail.replace(good.size() - OneBitThumbnail().size(), OneBitThumbnail().size(),
                        OneBitThumbnail(101));
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"count too high", "\x02" + good.substr(1)},
      {"cut short", good.substr(0, good.size() - 1)},
      {"bytes after", good + "x"},
      {"wrong class", std::string("\x01\0\xFF\xFF\x01\0\x06\0CFotos", 14) + Record("/t/a.plt")},
      {"text longer than the file", hugeText},
      {"thumbnail 101 wide", wideThumbnail},
      {"32-bit count escape", std::string("\xFF\xFF\xFF\xFF\xFF\xFF", 6)},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // The stream is opened one byte past the data, so the reader must stop at the given size
    // rather than relying on end of file.
    std::FILE* file = ::fmemopen(const_cast<char*>(bytes.data()), bytes.size() + 1, "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(ReadCacheRecords(file, bytes.size(), 1));
    std::fclose(file);
  }
  // The unchanged record, opened at exactly its size, is accepted.
  std::FILE* file = ::fmemopen(const_cast<char*>(good.data()), good.size(), "rb");
  EXPECT_TRUE(ReadCacheRecords(file, good.size(), 1));
  std::fclose(file);
}

}  // namespace
}  // namespace tessaro
