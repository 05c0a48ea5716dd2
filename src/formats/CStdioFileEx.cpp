#include "formats/CStdioFileEx.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "base/AtomicFile.h"
#include "model/UserMessages.h"

namespace tessaro {
namespace {

constexpr size_t kReadBlockSize = 1 << 16;
constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf8Declaration = "encoding=\"UTF-8\"";

bool Fail(std::string* error, const std::filesystem::path& path, std::string_view reason) {
  if (error != nullptr) *error = path.string() + ": " + std::string(reason);
  return false;
}

bool FailWithErrno(std::string* error, const std::filesystem::path& path, int code) {
  return Fail(error, path, std::generic_category().message(code));
}

}  // namespace

// Reads a file in blocks and hands out its lines as views into the block, so that a
// line costs no system call and, unless it spans two blocks, no copy. A failed read ends
// the file until the next seek, and so does a line longer than kMaxLineBytes, which is not
// kept.
class CStdioFileEx::InputBuffer {
 public:
  explicit InputBuffer(int fd) : fd_(fd), data_(new char[kReadBlockSize]) {}
  ~InputBuffer() { ::close(fd_); }
  InputBuffer(const InputBuffer&) = delete;
  InputBuffer& operator=(const InputBuffer&) = delete;

  long long Position() const { return blockOffset_ + static_cast<long long>(cursor_); }

  ReadFailure Failure() const {
    if (readErrno_ != 0) return ReadFailure::kReadError;
    return lineTooLong_ ? ReadFailure::kLineTooLong : ReadFailure::kNone;
  }
  int ReadErrno() const { return readErrno_; }

  long long Length() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
  }

  bool Seek(long long position) {
    if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0) return false;
    blockOffset_ = position;
    cursor_ = end_ = 0;
    readErrno_ = 0;
    lineTooLong_ = false;
    return true;
  }

  // Up to `count` (at most a block) bytes from the position on, without moving it.
  std::string_view Peek(size_t count) {
    while (end_ - cursor_ < count && ReadMore()) {
    }
    return {data_.get() + cursor_, std::min(count, end_ - cursor_)};
  }

  void Skip(size_t count) { cursor_ += std::min(count, end_ - cursor_); }

  // The bytes up to the next line feed, which is consumed; a line spanning blocks is
  // gathered in `spill`, which `line` then views. False at the end of the file and on a
  // failure.
  bool ReadLine(std::string_view& line, std::string& spill) {
    spill.clear();
    bool spilled = false;
    while (cursor_ < end_ || ReadMore()) {
      const char* start = data_.get() + cursor_;
      const size_t available = end_ - cursor_;
      const auto* lineFeed = static_cast<const char*>(std::memchr(start, '\n', available));
      const size_t length = lineFeed != nullptr ? static_cast<size_t>(lineFeed - start) : available;
      if (!Fits(spill.size() + length)) return false;
      if (lineFeed != nullptr) {
        cursor_ += length + 1;
        if (!spilled) {
          line = {start, length};
          return true;
        }
        spill.append(start, length);
        line = spill;
        return true;
      }
      spill.append(start, available);
      spilled = true;
      cursor_ = end_;
    }
    line = spill;
    return spilled && Failure() == ReadFailure::kNone;
  }

  // The 16-bit units up to the next line-feed unit (consumed), as bytes; an odd byte
  // at the end of the file is included. False at the end of the file and on a failure.
  bool ReadUtf16LeLine(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
      if (end_ - cursor_ < 2 && !ReadMore()) break;
      const size_t available = end_ - cursor_;
      if (available < 2) continue;
      any = true;
      const char* start = data_.get() + cursor_;
      size_t i = 0;
      while (i + 1 < available && !(start[i] == '\n' && start[i + 1] == '\0')) i += 2;
      if (!Fits(line.size() + i)) return false;
      line.append(start, i);
      if (i + 1 < available) {
        cursor_ += i + 2;
        return true;
      }
      cursor_ += i;
    }
    const bool oddTail = cursor_ < end_;
    line.append(data_.get() + cursor_, end_ - cursor_);
    cursor_ = end_;
    return (any || oddTail) && Failure() == ReadFailure::kNone;
  }

  size_t Read(void* out, size_t count) {
    auto* to = static_cast<char*>(out);
    size_t copied = 0;
    while (copied < count) {
      if (cursor_ == end_ && count - copied >= kReadBlockSize) {
        // A large request goes straight from the file to the caller.
        const size_t got = ReadFromFile(to + copied, count - copied);
        if (got == 0) break;
        blockOffset_ += static_cast<long long>(cursor_ + got);
        cursor_ = end_ = 0;
        copied += got;
      } else if (cursor_ < end_ || ReadMore()) {
        const size_t chunk = std::min(count - copied, end_ - cursor_);
        std::memcpy(to + copied, data_.get() + cursor_, chunk);
        cursor_ += chunk;
        copied += chunk;
      } else {
        break;
      }
    }
    return copied;
  }

 private:
  // False, and the file ends until the next seek, when a line would be longer than
  // kMaxLineBytes.
  bool Fits(size_t lineBytes) {
    lineTooLong_ = lineTooLong_ || lineBytes > kMaxLineBytes;
    return !lineTooLong_;
  }

  // Keeps the unread bytes, moved to the block's start, and appends what the file
  // gives next; false when it gives nothing.
  bool ReadMore() {
    const size_t kept = end_ - cursor_;
    std::memmove(data_.get(), data_.get() + cursor_, kept);
    blockOffset_ += static_cast<long long>(cursor_);
    cursor_ = 0;
    end_ = kept;
    const size_t got = ReadFromFile(data_.get() + end_, kReadBlockSize - end_);
    end_ += got;
    return got != 0;
  }

  // Up to `size` bytes from the file; 0 at its end, on a read error (kept) and after a
  // failure.
  size_t ReadFromFile(char* to, size_t size) {
    if (Failure() != ReadFailure::kNone) return 0;
    ssize_t got;
    do {
      got = ::read(fd_, to, size);
    } while (got < 0 && errno == EINTR);
    if (got < 0) readErrno_ = errno;
    return got > 0 ? static_cast<size_t>(got) : 0;
  }

  int fd_;
  std::unique_ptr<char[]> data_;
  long long blockOffset_ = 0;  // file offset of data_[0]
  size_t cursor_ = 0;
  size_t end_ = 0;
  int readErrno_ = 0;  // of the read that failed
  bool lineTooLong_ = false;
};

CStdioFileEx::CStdioFileEx() = default;
CStdioFileEx::~CStdioFileEx() = default;

bool CStdioFileEx::Open(const std::filesystem::path& path, unsigned flags, std::string* error) {
  if (IsOpen()) return Fail(error, path, "the file object is already open");
  const bool ok = (flags & (modeCreate | modeWrite)) != 0 ? OpenForWriting(path, flags, error)
                                                         : OpenForReading(path, error);
  if (ok) firstRead_ = true;
  return ok;
}

bool CStdioFileEx::OpenForReading(const std::filesystem::path& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FailWithErrno(error, path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int code = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(fd);
    return FailWithErrno(error, path, code);
  }
  input_ = std::make_unique<InputBuffer>(fd);
  inputPath_ = path;
  unicode_ = input_->Peek(kUtf16LeByteOrderMark.size()) == kUtf16LeByteOrderMark;
  return true;
}

bool CStdioFileEx::OpenForWriting(const std::filesystem::path& path, unsigned flags,
                                  std::string* error) {
  if ((flags & modeCreate) == 0)
    return Fail(error, path, "files are only written whole: modeCreate is required");
  auto output = std::make_unique<AtomicFile>(path);
  if (!output->Open()) return FailWithErrno(error, path, errno);
  output_ = std::move(output);
  unicode_ = (flags & modeWriteUnicode) != 0;
  return true;
}

bool CStdioFileEx::ReadString(std::string& line) {
  line.clear();
  if (input_ == nullptr) return false;
  if (firstRead_ && input_->Position() == 0) SkipByteOrderMark();
  if (!ReadLine(line)) return false;
  // The line that carries the declaration was decoded before it was seen.
  if (firstRead_ && line.find(kUtf8Declaration) != std::string::npos) codePage_ = kUtf8CodePage;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  firstRead_ = false;
  return true;
}

CStdioFileEx::ReadFailure CStdioFileEx::Failure() const {
  return input_ != nullptr ? input_->Failure() : ReadFailure::kNone;
}

bool CStdioFileEx::ReportReadFailure() const {
  switch (Failure()) {
    case ReadFailure::kNone:
      return false;
    case ReadFailure::kReadError:
      ReportMessage("Error de lectura: " + inputPath_.string() + ": " +
                    std::generic_category().message(input_->ReadErrno()));
      return true;
    case ReadFailure::kLineTooLong:
      ReportMessage("Línea demasiado larga (más de " + std::to_string(kMaxLineBytes >> 20) +
                    " MB): " + inputPath_.string());
      return true;
  }
  return false;
}

void CStdioFileEx::SkipByteOrderMark() {
  const std::string_view head = input_->Peek(kUtf8ByteOrderMark.size());
  if (head.starts_with(kUtf16LeByteOrderMark)) {
    unicode_ = true;
    input_->Skip(kUtf16LeByteOrderMark.size());
  } else if (head == kUtf8ByteOrderMark) {
    codePage_ = kUtf8CodePage;
    input_->Skip(kUtf8ByteOrderMark.size());
  }
}

bool CStdioFileEx::ReadLine(std::string& line) {
  if (unicode_) {
    if (!input_->ReadUtf16LeLine(rawLine_)) return false;
    AppendUtf16AsUtf8(rawLine_, ByteOrder::kLittleEndian, line);
    return true;
  }
  std::string_view raw;
  if (!input_->ReadLine(raw, rawLine_)) return false;
  if (codePage_ == kUtf8CodePage)
    AppendValidUtf8(raw, line);
  else
    AppendWindows1252AsUtf8(raw, line);
  return true;
}

bool CStdioFileEx::WriteString(std::string_view utf8) {
  if (output_ == nullptr) return false;
  if (writeByteOrderMark_ && output_->Position() == 0 && !WriteByteOrderMark()) return false;
  converted_.clear();
  if (unicode_)
    AppendUtf8AsUtf16Le(utf8, converted_);
  else if (IsAscii(utf8))
    return output_->Write(utf8);
  else if (codePage_ == kUtf8CodePage)
    AppendValidUtf8(utf8, converted_);
  else
    AppendUtf8AsWindows1252(utf8, defaultChar_, converted_);
  return output_->Write(converted_);
}

bool CStdioFileEx::WriteByteOrderMark() {
  if (unicode_) return output_->Write(kUtf16LeByteOrderMark);
  if (codePage_ == kUtf8CodePage) return output_->Write(kUtf8ByteOrderMark);
  return true;
}

long long CStdioFileEx::Seek(long long offset, SeekOrigin origin) {
  if (input_ == nullptr) return -1;
  long long base = 0;
  if (origin == current) base = input_->Position();
  if (origin == end) base = input_->Length();
  if (base < 0 || offset < -base || !input_->Seek(base + offset)) return -1;
  firstRead_ = true;
  return base + offset;
}

bool CStdioFileEx::SelectCodePage(int codePage) {
  if (codePage != kAnsiCodePage && codePage != kWindows1252CodePage && codePage != kUtf8CodePage)
    return false;
  codePage_ = codePage;
  return true;
}

bool CStdioFileEx::Close() {
  input_.reset();
  if (output_ == nullptr) return true;
  const bool committed = output_->Commit();
  output_.reset();
  return committed;
}

long long CStdioFileEx::GetLength() const {
  if (input_ != nullptr) return input_->Length();
  return output_ != nullptr ? output_->Position() : -1;
}

long long CStdioFileEx::GetPosition() const {
  if (input_ != nullptr) return input_->Position();
  return output_ != nullptr ? output_->Position() : -1;
}

size_t CStdioFileEx::Read(void* buffer, size_t count) {
  return input_ != nullptr ? input_->Read(buffer, count) : 0;
}

bool CStdioFileEx::Write(const void* data, size_t count) {
  return output_ != nullptr && output_->Write(data, count);
}

}  // namespace tessaro
