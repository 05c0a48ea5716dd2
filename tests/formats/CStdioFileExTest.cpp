/*
 * Tests of CStdioFileEx reading and writing text in several encodings, and of its open, seek,
 * close and failure reporting. Each test works in a fresh folder named after the test and the
 * process, puts input there with WriteFileAtomically and checks output byte for byte. Read cases
 * go through ReadLines and compare the UTF-8 lines returned. Write cases pick a code page and
 * mark, write pieces and compare the bytes on disk. Other tests make the underlying read fail in
 * mid-file, or grow sparse files past the line bound, to check that these failures stay distinct
 * from the end of the file.
 */
#include "formats/CStdioFileEx.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "support/MessageCapture.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr unsigned kCreateForWriting = CStdioFileEx::modeCreate | CStdioFileEx::modeWrite;
const std::string kUtf8Bom = "\xEF\xBB\xBF";
const std::string kUtf16LeBom = "\xFF\xFE";
const std::string kReplacementChar = "\xEF\xBF\xBD";
const std::string kXmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

// Each UTF-16 unit becomes two chars, low byte first, so a surrogate pair becomes four bytes.
std::string Utf16Le(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The file is read in binary, so line ends and marks are compared unchanged.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CStdioFileExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep separate tests and concurrent runs apart, and remove_all
    // clears anything left over from an earlier run.
    folder_ = fs::temp_directory_path() /
              ("tessaro-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Put(const std::string& bytes) {
    const fs::path path = folder_ / "in.txt";
    // This check is non-fatal, so a failed write still returns the path and the test fails later
    // on the content.
    EXPECT_TRUE(WriteFileAtomically(path, bytes));
    return path;
  }

  static std::vector<std::string> ReadLines(const fs::path& path) {
    CStdioFileEx file;
    EXPECT_TRUE(file.Open(path, CStdioFileEx::modeRead | CStdioFileEx::shareDenyWrite));
    std::vector<std::string> lines;
    // Lines are collected until ReadString returns false, and each comes back without its line
    // end.
    for (std::string line; file.ReadString(line);) lines.push_back(line);
    return lines;
  }

  fs::path folder_;
};

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_F(CStdioFileExTest, ReadsEveryEncodingAndLineEnd) {
  const std::string longLine(200000, 'x');
  // A file without a mark is read as ANSI, with each byte turned into UTF-8. A UTF-8 XML
  // declaration on the first line makes the following lines read as UTF-8, while the first line
  // itself has already been read as ANSI. The UTF-16LE mark selects two bytes per unit, and the
  // big-endian mark is not recognised.
  const std::vector<ReadCase> cases = {
      {"empty file", "", {}},
      {"ANSI bytes, including the C1 block",
       "\xF1\x80\x81\x9F\r\n",
       {"\xC3\xB1\xE2\x82\xAC\xC2\x81\xC5\xB8"}},
      {"UTF-8 mark, not part of the first line", kUtf8Bom + "a\xC3\xB1\r\nb\r\n", {"a\xC3\xB1", "b"}},
      {"declaration on line 1 switches the later lines",
       kXmlDeclaration + "\xF1\r\n\xC3\xB1\r\n",
       {kXmlDeclaration + "\xC3\xB1", "\xC3\xB1"}},
      {"declaration on line 2 has no effect",
       "<a>\n" + kXmlDeclaration + "\n\xC3\xB1\n",
       {"<a>", kXmlDeclaration, "\xC3\x83\xC2\xB1"}},
      {"UTF-16LE with a surrogate pair",
       kUtf16LeBom + Utf16Le(u"a\u00F1\r\n\U0001F600\n"),
       {"a\xC3\xB1", "\xF0\x9F\x98\x80"}},
      {"UTF-16LE odd final byte", kUtf16LeBom + Utf16Le(u"a") + "b", {"a" + kReplacementChar}},
      {"UTF-16LE line longer than a read block",
       kUtf16LeBom + Utf16Le(std::u16string(40000, u'x')) + Utf16Le(u"\r\ny"),
       {std::string(40000, 'x'), "y"}},
      {"big-endian mark is read as ANSI", "\xFE\xFFx\n", {"\xC3\xBE\xC3\xBFx"}},
      {"invalid UTF-8 becomes U+FFFD",
       kUtf8Bom + "a\xFF" + "b\xE2\x82\n",
       {"a" + kReplacementChar + "b" + kReplacementChar}},
      {"CRLF and LF alike, a second CR stays, no final LF",
       "a\r\nb\nc\r\r\nd",
       {"a", "b", "c\r", "d"}},
      {"carriage returns alone do not end lines", "a\rb\r", {"a\rb"}},
      {"line longer than a read block", longLine + "\r\ny\n", {longLine, "y"}},
  };
  // Put replaces the same in.txt for every case, and SCOPED_TRACE names the failing case.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadLines(Put(c.bytes)), c.lines);
  }
}

struct WriteCase {
  const char* name;
  unsigned flags;
  int codePage;
  bool byteOrderMark;
  std::vector<std::string> pieces;
  std::string bytes;
};

TEST_F(CStdioFileExTest, WritesEveryEncoding) {
  // Writing converts UTF-8 input to the selected code page. The mark is written only for UTF-8 and
  // UTF-16, and only at position 0. Each character that Windows-1252 cannot hold, and each bad
  // input byte, becomes one '#'.
  const std::vector<WriteCase> cases = {
      {"UTF-8 with its mark", kCreateForWriting, kUtf8CodePage, true, {"\xC3\xB1"},
       kUtf8Bom + "\xC3\xB1"},
      {"the mark only at position 0", kCreateForWriting | CStdioFileEx::typeText, kUtf8CodePage,
       true, {"a", "\xC3\xB1\r\n"}, kUtf8Bom + "a\xC3\xB1\r\n"},
      {"UTF-8 without the mark", kCreateForWriting, kUtf8CodePage, false, {"\xC3\xB1"},
       "\xC3\xB1"},
      {"invalid UTF-8 is not copied", kCreateForWriting, kUtf8CodePage, false, {"a\xC3"},
       "a" + kReplacementChar},
      {"ANSI", kCreateForWriting, kAnsiCodePage, true, {"\xC3\xB1"}, "\xF1"},
      {"outside Windows-1252: euro, undefined C1, U+0080, omega, emoji, bad byte",
       kCreateForWriting, kWindows1252CodePage, true,
       {"\xE2\x82\xAC\xC2\x81\xC2\x80\xCE\xA9\xF0\x9F\x98\x80\xFF"}, "\x80\x81####"},
      {"UTF-16LE", kCreateForWriting | CStdioFileEx::modeWriteUnicode, kAnsiCodePage, true,
       {"a\xC3\xB1", "\xF0\x9F\x98\x80\r\n"}, kUtf16LeBom + Utf16Le(u"a\u00F1\U0001F600\r\n")},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder_ / "out.txt";
    CStdioFileEx file;
    ASSERT_TRUE(file.Open(path, c.flags));
    ASSERT_TRUE(file.SelectCodePage(c.codePage));
    file.SetWriteByteOrderMark(c.byteOrderMark);
    for (const std::string& piece : c.pieces) EXPECT_TRUE(file.WriteString(piece));
    // GetPosition counts the bytes sent to the file, mark included, so it equals the expected byte
    // count.
    EXPECT_EQ(file.GetPosition(), static_cast<long long>(c.bytes.size()));
    ASSERT_TRUE(file.Close());
    // The bytes are compared after Close, because the target is only replaced when the writer
    // closes.
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
}

TEST_F(CStdioFileExTest, AnsiRoundTripsEveryByteButLineEnds) {
  std::string bytes;
  // Every byte from 1 to 255 except the two line-end bytes, so one line holds all of them.
  for (int b = 1; b < 256; ++b)
    if (b != '\n' && b != '\r') bytes.push_back(static_cast<char>(b));
  const std::vector<std::string> lines = ReadLines(Put(bytes + "\r\n"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\xE2\x82\xAC"), std::string::npos);  // 0x80 is the euro sign

  const fs::path copy = folder_ / "copy.txt";
  CStdioFileEx file;
  ASSERT_TRUE(file.Open(copy, kCreateForWriting));
  EXPECT_TRUE(file.WriteString(lines[0]));
  ASSERT_TRUE(file.Close());
  // Writing the line back in the default code page gives the same bytes, so ANSI reading and
  // writing undo each other for every byte tried.
  EXPECT_EQ(ReadBytes(copy), bytes);
}

TEST_F(CStdioFileExTest, Utf16LeRoundTrip) {
  const std::vector<std::string> lines = {"Ca\xC3\xB1on \xE2\x82\xAC", "", "\xF0\x9F\x9A\xB2 ok"};
  const fs::path path = folder_ / "unicode.txt";
  CStdioFileEx file;
  ASSERT_TRUE(file.Open(path, kCreateForWriting | CStdioFileEx::modeWriteUnicode));
  for (const std::string& line : lines) EXPECT_TRUE(file.WriteString(line + "\r\n"));
  ASSERT_TRUE(file.Close());
  // ReadLines sets no code page, so the UTF-16LE mark alone selects the encoding. The empty line
  // and the pair-encoded character must come back intact.
  EXPECT_EQ(ReadLines(path), lines);
}

TEST_F(CStdioFileExTest, WriterReplacesTheFileOnlyWhenClosed) {
  const fs::path path = Put("old");
  {
    CStdioFileEx abandoned;
    ASSERT_TRUE(abandoned.Open(path, kCreateForWriting));
    EXPECT_TRUE(abandoned.WriteString("new"));
  }
  // The writer destroyed without Close leaves the old content, and no temporary file remains: the
  // folder holds only in.txt.
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);

  CStdioFileEx file;
  ASSERT_TRUE(file.Open(path, kCreateForWriting));
  EXPECT_TRUE(file.WriteString("new"));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(ReadBytes(path), "new");
}

TEST_F(CStdioFileExTest, CloseReportsATargetThatCannotBeReplaced) {
  const fs::path folderInTheWay = folder_ / "track.plt";
  fs::create_directory(folderInTheWay);
  CStdioFileEx file;
  // Open and WriteString succeed because nothing reaches the target before Close.
  ASSERT_TRUE(file.Open(folderInTheWay, kCreateForWriting));
  EXPECT_TRUE(file.WriteString("x"));
  EXPECT_FALSE(file.Close());
  EXPECT_TRUE(fs::is_directory(folderInTheWay));
}

TEST_F(CStdioFileExTest, FailedOpensLeaveTheObjectAsItWas) {
  const fs::path existing = Put("a\n");
  struct Case {
    const char* name;
    fs::path path;
    unsigned flags;
  };
  const Case cases[] = {
      {"missing file", folder_ / "missing.plt", CStdioFileEx::modeRead},
      {"a folder", folder_, CStdioFileEx::modeRead},
      {"missing folder", folder_ / "no" / "out.plt", kCreateForWriting},
      {"writing in place", existing, CStdioFileEx::modeWrite},
  };
  // Each failure must leave the object closed and name the path in the error text. "Writing in
  // place" means modeWrite without modeCreate on an existing file, and it is refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CStdioFileEx file;
    std::string error;
    EXPECT_FALSE(file.Open(c.path, c.flags, &error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
  }
  // The refused in-place write left the existing file untouched.
  EXPECT_EQ(ReadBytes(existing), "a\n");

  CStdioFileEx file;
  ASSERT_TRUE(file.Open(existing, CStdioFileEx::modeRead));
  // A second Open on an already open object fails and keeps the first file, which still reads its
  // first line.
  EXPECT_FALSE(file.Open(existing, CStdioFileEx::modeRead));
  std::string line;
  EXPECT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, "a");
}

TEST_F(CStdioFileExTest, SeekRewindsAndChecksTheMarkAgain) {
  CStdioFileEx file;
  ASSERT_TRUE(file.Open(Put(kUtf8Bom + "\xC3\xB1\nb\n"), CStdioFileEx::modeRead));
  // 8 bytes in all: the 3-byte mark, the 2 bytes of the first line and its line feed, then "b" and
  // its line feed.
  EXPECT_EQ(file.GetLength(), 8);
  std::string line;
  ASSERT_TRUE(file.ReadString(line));
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_FALSE(file.ReadString(line));
  // A read at the end returns false and leaves line empty.
  EXPECT_TRUE(line.empty());

  // From position 8, moving back 9 would go before the start, so Seek returns -1 and the position
  // stays at 8.
  EXPECT_EQ(file.Seek(-9, CStdioFileEx::current), -1);
  EXPECT_EQ(file.GetPosition(), 8);
  // 8 - 2 = 6, which is where "b" begins.
  EXPECT_EQ(file.Seek(-2, CStdioFileEx::end), 6);
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, "b");
  // Rewinding to 0 checks the mark again, so the first line comes back without it.
  EXPECT_EQ(file.Seek(0, CStdioFileEx::begin), 0);
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, "\xC3\xB1");

  // A raw Read skips no mark: from byte 1 it returns the mark's last two bytes and the first byte
  // of the line.
  EXPECT_EQ(file.Seek(1, CStdioFileEx::begin), 1);
  char raw[3] = {};
  EXPECT_EQ(file.Read(raw, sizeof raw), sizeof raw);
  EXPECT_EQ(std::string(raw, sizeof raw), "\xBB\xBF\xC3");
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(file.GetPosition(), -1);
}

// Memory whose first page holds `text` and whose second cannot be read: a page of a
// shared file mapping beyond the file's end. Read through /proc/self/mem it is a file
// that fails in the middle, as one on a failing disk does.
class HalfReadableMemory {
 public:
  // The memfd is sized to one page, but two pages are mapped, so the second lies beyond the file's
  // end. Closing the descriptor after mmap keeps the mapping. If any step fails, pages_ stays null
  // and Offset returns 0. The text is cut to one page.
  explicit HalfReadableMemory(const std::string& text) : pageSize_(::sysconf(_SC_PAGESIZE)) {
    const int fd = ::memfd_create("half-readable", 0);
    if (fd < 0 || ::ftruncate(fd, pageSize_) != 0) return;
    void* pages = ::mmap(nullptr, 2 * pageSize_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (pages == MAP_FAILED) return;
    pages_ = static_cast<char*>(pages);
    text.copy(pages_, std::min(text.size(), static_cast<size_t>(pageSize_)));
  }
  ~HalfReadableMemory() {
    if (pages_ != nullptr) ::munmap(pages_, 2 * pageSize_);
  }
  HalfReadableMemory(const HalfReadableMemory&) = delete;
  HalfReadableMemory& operator=(const HalfReadableMemory&) = delete;

  // The offset of the text in /proc/self/mem; 0 (never readable) when it could not be set up.
  long long Offset() const { return static_cast<long long>(reinterpret_cast<uintptr_t>(pages_)); }

 private:
  long pageSize_;
  char* pages_ = nullptr;
};

TEST_F(CStdioFileExTest, AReadErrorEndsReadingAsAFailureNotAsTheEnd) {
  // Whole lines, then a line the failure cuts: it must not pass for the file's last line.
  std::string text;
  while (text.size() < static_cast<size_t>(::sysconf(_SC_PAGESIZE)) - 8) text += "41.5,2.1\n";
  // The cut line runs past the first page. With 4096-byte pages, 455 whole lines fill 4095 bytes
  // and only the cut line's first byte fits. The next read falls in the unreadable page.
  text += "41.5,2.";
  const HalfReadableMemory memory(text);
  ASSERT_NE(memory.Offset(), 0);
  CStdioFileEx file;
  ASSERT_TRUE(file.Open("/proc/self/mem", CStdioFileEx::modeRead));
  ASSERT_EQ(file.Seek(memory.Offset(), CStdioFileEx::begin), memory.Offset());
  size_t lines = 0;
  std::string line;
  while (file.ReadString(line)) lines += line == "41.5,2.1";
  // Each matching line adds 1. With 4096-byte pages, text.size() / 9 is 4102 / 9 = 455, the number
  // of whole lines.
  EXPECT_EQ(lines, text.size() / 9);
  // The loop stopped on the read error, not at the end, and Failure tells these two apart.
  EXPECT_EQ(file.Failure(), CStdioFileEx::ReadFailure::kReadError);
  testing::MessageCapture messages;
  EXPECT_TRUE(file.ReportReadFailure());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_TRUE(messages.Messages()[0].starts_with("Error de lectura: /proc/self/mem"))
      << messages.Messages()[0];

  // Raw reads too: what there is up to the failure, and the failure.
  ASSERT_EQ(file.Seek(memory.Offset(), CStdioFileEx::begin), memory.Offset());
  // Seeking clears the recorded failure.
  EXPECT_EQ(file.Failure(), CStdioFileEx::ReadFailure::kNone);
  std::vector<char> raw(3 * static_cast<size_t>(::sysconf(_SC_PAGESIZE)));
  // Three pages are asked for and one comes back, the readable page, with the read error recorded.
  EXPECT_EQ(file.Read(raw.data(), raw.size()), raw.size() / 3);
  EXPECT_EQ(file.Failure(), CStdioFileEx::ReadFailure::kReadError);
}

TEST_F(CStdioFileExTest, ALineOverTheBoundIsRefusedWithoutBeingHeld) {
  // Sparse files: the long lines are holes that take no disk.
  struct Case {
    const char* name;
    std::string head;
    size_t lineBytes;  // the long line's, without its line feed
    bool refused;
  } cases[] = {
      {"at the bound", "first\n", CStdioFileEx::kMaxLineBytes, false},
      {"one byte over", "first\n", CStdioFileEx::kMaxLineBytes + 1, true},
      {"UTF-16, one unit over", kUtf16LeBom + Utf16Le(u"first\n"), CStdioFileEx::kMaxLineBytes + 2,
       true},
  };
  // The UTF-16 case is one 2-byte unit over the bound, and it is refused too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = Put(c.head);
    // resize_file extends the file with a hole, so the long line is lineBytes zero bytes and ends
    // at the end of the file with no line feed.
    fs::resize_file(path, c.head.size() + c.lineBytes);
    CStdioFileEx file;
    ASSERT_TRUE(file.Open(path, CStdioFileEx::modeRead));
    std::string line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "first");
    EXPECT_EQ(file.ReadString(line), !c.refused);
    // A refused line leaves line empty instead of holding part of the bytes, while a line exactly
    // at the bound comes back whole.
    EXPECT_EQ(line.size(), c.refused ? 0 : c.lineBytes);
    // Either way the next read fails: after a refusal reading does not resume, and otherwise the
    // file has ended.
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_EQ(file.Failure(), c.refused ? CStdioFileEx::ReadFailure::kLineTooLong
                                        : CStdioFileEx::ReadFailure::kNone);
    testing::MessageCapture messages;
    EXPECT_EQ(file.ReportReadFailure(), c.refused);
    if (c.refused) {
      ASSERT_EQ(messages.Messages().size(), 1u);
      EXPECT_EQ(messages.Messages()[0], "Línea demasiado larga (más de 64 MB): " + path.string());
    }
  }
}

TEST_F(CStdioFileExTest, UnknownCodePageIsRefused) {
  CStdioFileEx file;
  // 437 is not a known code page, so selection fails and the code page stays at ANSI, the default
  // of a new object.
  EXPECT_FALSE(file.SelectCodePage(437));
  EXPECT_EQ(file.CodePage(), kAnsiCodePage);
  EXPECT_TRUE(file.SelectCodePage(kUtf8CodePage));
  EXPECT_EQ(file.CodePage(), kUtf8CodePage);
}

}  // namespace
}  // namespace tessaro
