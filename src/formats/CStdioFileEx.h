#pragma once
// The one text-file class: every track, waypoint and XML file is read and written through
// it, line by line. Inside the program text is UTF-8; in the file it is Windows-1252
// (which stands for the system's ANSI code page), UTF-8 or UTF-16 little-endian.
//
// Reading recognises a UTF-16LE byte-order mark (FF FE), a UTF-8 one (EF BB BF) and, on
// the first line read, the declaration encoding="UTF-8", which makes the following lines
// UTF-8. A big-endian mark is not recognised: such a file reads as Windows-1252 bytes.
// Bytes that do not form a character in the file's encoding become U+FFFD, so every line
// converts. Lines end at a line feed; one carriage return before it is dropped.
//
// Reading stops at a read error (a failing disk, a vanished share) and at a line longer
// than kMaxLineBytes, which is not held in memory: readers ask Failure() whether they saw
// the whole file, and ReportReadFailure() tells the user why not.
//
// Writing (modeCreate) is atomic: the bytes go to a temporary file that replaces the
// target only when Close() succeeds; a writer destroyed without Close() leaves the target
// as it was. There is no writing in place: modeWrite without modeCreate fails to open.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/CodePage.h"

namespace tessaro {

class AtomicFile;

class CStdioFileEx {
 public:
  // Open flags, with the framework's values. shareDenyWrite has no effect here (the
  // platform has no mandatory locks); typeText and typeBinary have none either, since
  // line ends are never translated.
  static constexpr unsigned modeRead = 0;
  static constexpr unsigned modeWrite = 0x1;
  static constexpr unsigned shareDenyWrite = 0x20;
  static constexpr unsigned modeCreate = 0x1000;
  static constexpr unsigned typeText = 0x4000;
  static constexpr unsigned typeBinary = 0x8000;
  static constexpr unsigned modeWriteUnicode = 0x200000;  // write UTF-16LE

  enum SeekOrigin { begin = 0, current = 1, end = 2 };

  // Why reading stopped before the end of the file.
  enum class ReadFailure { kNone, kReadError, kLineTooLong };
  // No track, waypoint or XML line comes near; a file with a longer one is corrupt.
  static constexpr size_t kMaxLineBytes = size_t{64} << 20;

  CStdioFileEx();
  ~CStdioFileEx();
  CStdioFileEx(const CStdioFileEx&) = delete;
  CStdioFileEx& operator=(const CStdioFileEx&) = delete;

  // Opens for reading (flags without modeCreate and modeWrite) or creates for writing
  // (modeCreate | modeWrite, optionally modeWriteUnicode). On failure returns false,
  // puts the path and the reason in *error when given, and leaves the object closed.
  // An object that is already open refuses.
  bool Open(const std::filesystem::path& path, unsigned flags, std::string* error = nullptr);
  bool IsOpen() const { return input_ != nullptr || output_ != nullptr; }

  // The next line as UTF-8, without its line feed and one carriage return before it.
  // The caller's capacity is reused. False at the end of the file, and when reading failed
  // (see Failure); the line is then empty.
  bool ReadString(std::string& line);
  // Why ReadString or Read stopped early, until the next Seek or Close; kNone at the end.
  ReadFailure Failure() const;
  // Tells the user what Failure() says ("Error de lectura", or the line that is too long,
  // with the file's path); true when there was a failure to tell.
  bool ReportReadFailure() const;
  // Writes `utf8` converted to the file's encoding, with no line end added; a
  // byte-order mark first when at position 0 (see SetWriteByteOrderMark). Characters
  // that Windows-1252 cannot hold become the default character. False on a write error
  // or when the file is not open for writing.
  bool WriteString(std::string_view utf8);

  // Readers only: moves to the byte offset from `origin` and makes the next ReadString
  // check again for a byte-order mark (at offset 0) and an encoding declaration. Reading
  // starts afresh there: a failure before is forgotten.
  // Returns the new position, or -1 (position unchanged) when it cannot move there.
  long long Seek(long long offset, SeekOrigin origin);

  // kAnsiCodePage (-1), kWindows1252CodePage or kUtf8CodePage, for the following reads
  // and writes; false (code page unchanged) for any other. The code page stays with the
  // object across Close and Open.
  bool SelectCodePage(int codePage);
  int CodePage() const { return codePage_; }
  // The file is UTF-16 little-endian (its byte-order mark was read, or it is written so).
  bool IsUnicode() const { return unicode_; }
  // Written for characters outside Windows-1252; "#" unless changed.
  void SetDefaultChar(char c) { defaultChar_ = c; }
  // On by default.
  void SetWriteByteOrderMark(bool on) { writeByteOrderMark_ = on; }

  // A writer commits its file (false when the target could not be replaced, which then
  // stays as it was); a reader releases it. True when nothing was open.
  bool Close();
  // Bytes in the file (a writer: written so far); -1 when not open.
  long long GetLength() const;
  // Byte offset of the next read or write; -1 when not open.
  long long GetPosition() const;
  // Raw bytes with no conversion and no byte-order-mark handling. Read returns the
  // number of bytes read (fewer only at the end or on a read error, 0 when not open for
  // reading).
  size_t Read(void* buffer, size_t count);
  bool Write(const void* data, size_t count);

 private:
  class InputBuffer;

  bool OpenForReading(const std::filesystem::path& path, std::string* error);
  bool OpenForWriting(const std::filesystem::path& path, unsigned flags, std::string* error);
  void SkipByteOrderMark();
  bool ReadLine(std::string& line);
  bool WriteByteOrderMark();

  bool unicode_ = false;
  int codePage_ = kAnsiCodePage;
  char defaultChar_ = kWindows1252DefaultChar;
  bool writeByteOrderMark_ = true;
  bool firstRead_ = false;
  std::unique_ptr<InputBuffer> input_;
  std::filesystem::path inputPath_;  // for the user to be told which file failed
  std::unique_ptr<AtomicFile> output_;
  std::string rawLine_;    // a line's bytes when they span buffer refills
  std::string converted_;  // WriteString's output bytes, reused between calls
};

}  // namespace tessaro
