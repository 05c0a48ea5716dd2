/*
 * Loads an XML file into one buffer as UTF-8. ReadWholeFile reads the raw bytes, then a byte-order
 * mark or a leading declaration picks the encoding: UTF-16 and the listed single-byte code pages
 * are converted, and other text is kept as it is. JoinCrLf then shortens line endings in place.
 * NeedsConversion and IsUndeclared apply the same mark and declaration tests to a file's head
 * alone. Load changes its members only after every step has succeeded.
 */
#include "formats/xml/XmlSourceText.h"

#include <cstring>
#include <optional>
#include <string>

#include "base/CodePage.h"
#include "base/ReadOnlyFile.h"
#include "formats/xml/XmlParseResult.h"

namespace tessaro {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr size_t kDeclarationReach = XmlSourceText::kDeclarationReach;

struct Bytes {
  std::unique_ptr<char[]> data;
  size_t size = 0;
};

// A zero size still allocates one byte, so an empty file's data pointer is never null.
std::unique_ptr<char[]> AllocateBytes(size_t size) {
  return std::make_unique_for_overwrite<char[]>(size == 0 ? 1 : size);
}

// Reads the whole regular file; the size is what could be read (a file may shrink meanwhile).
XmlSourceStatus ReadWholeFile(const std::filesystem::path& path, Bytes& bytes) {
  ReadOnlyFile file(path);
  if (!file.IsOpen()) return XmlSourceStatus::NotFound;
  if (file.Size() > XmlSourceText::kMaxSize) return XmlSourceStatus::TooLarge;
  // The size starts at 0 and becomes the count Read returns, which may be less than the size asked
  // for.
  Bytes read{AllocateBytes(file.Size()), 0};
  const std::optional<size_t> size = file.Read(read.data.get(), file.Size());
  if (!size) return XmlSourceStatus::ReadError;
  read.size = *size;
  bytes = std::move(read);
  return XmlSourceStatus::Loaded;
}

std::string_view View(const Bytes& bytes) { return {bytes.data.get(), bytes.size}; }

// The UTF-16 text after its byte-order mark, as UTF-8.
Bytes ConvertUtf16(const Bytes& source, ByteOrder order) {
  // Both UTF-16 marks are two bytes, so the little-endian mark's size skips either of them.
  const std::string_view units = View(source).substr(kUtf16LittleEndianMark.size());
  Bytes result{AllocateBytes(Utf8CapacityOfUtf16(units.size())), 0};
  // The buffer is sized by an upper bound; the true length is where the writer stopped.
  result.size = static_cast<size_t>(WriteUtf16AsUtf8(units, order, result.data.get()) - result.data.get());
  return result;
}

Bytes ConvertSingleByte(const Bytes& source, SingleByteCodePage page) {
  const size_t size = Utf8LengthOfSingleByte(View(source), page);
  // The size recorded is the exact UTF-8 length, while the allocation holds kSingleByteWriteSpare
  // bytes beyond it for the writer.
  Bytes result{AllocateBytes(size + kSingleByteWriteSpare), size};
  WriteSingleByteAsUtf8(View(source), page, result.data.get());
  return result;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The encoding named by a leading XML declaration, in lower case; empty without one.
std::string DeclaredEncoding(std::string_view text) {
  const std::string_view head = text.substr(0, kDeclarationReach);
  if (!head.starts_with("<?xml")) return {};
  // Without "?>" the find yields npos, so the whole head is searched.
  const std::string_view declaration = head.substr(0, head.find("?>"));
  size_t p = declaration.find("encoding");
  if (p == std::string_view::npos) return {};
  p += std::string_view("encoding").size();
  while (p < declaration.size() && IsBlank(declaration[p])) ++p;
  if (p >= declaration.size() || declaration[p] != '=') return {};
  ++p;
  while (p < declaration.size() && IsBlank(declaration[p])) ++p;
  if (p >= declaration.size() || (declaration[p] != '"' && declaration[p] != '\'')) return {};
  // The value ends at the next copy of its opening quote, so encoding='utf-8' closes at the
  // following single quote.
  const size_t close = declaration.find(declaration[p], p + 1);
  if (close == std::string_view::npos) return {};
  return ToLower(declaration.substr(p + 1, close - p - 1));
}

bool IsOneOf(const std::string& name, std::initializer_list<std::string_view> aliases) {
  for (std::string_view alias : aliases) {
    if (name == alias) return true;
  }
  return false;
}

// The code page a declaration names, or none when the text is to be taken as UTF-8.
// ISO-8859-1 texts hold Windows-1252 in practice (its C1 controls are never meant).
std::optional<SingleByteCodePage> DeclaredCodePage(const std::string& name) {
  // For example "latin1" gives kWindows1252, while "utf-8" or any unlisted name gives nullopt and
  // the bytes stay as they are.
  if (IsOneOf(name, {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1", "l1",
                     "windows-1252", "cp1252", "x-cp1252", "us-ascii", "ascii"})) {
    return SingleByteCodePage::kWindows1252;
  }
  if (IsOneOf(name, {"iso-8859-15", "iso8859-15", "iso_8859-15", "latin9", "latin-9", "l9"})) {
    return SingleByteCodePage::kLatin9;
  }
  return std::nullopt;
}

bool HasUtf16Mark(std::string_view head) {
  return head.starts_with(kUtf16LittleEndianMark) || head.starts_with(kUtf16BigEndianMark);
}

bool HasMark(std::string_view head) { return HasUtf16Mark(head) || head.starts_with(kUtf8Mark); }

// The single-byte code page the text is converted from, if any.
std::optional<SingleByteCodePage> SingleByteCodePageOf(std::string_view text) {
  if (HasMark(text)) return std::nullopt;
  const std::string declared = DeclaredEncoding(text);
  // A declaration decides even when the bytes are not valid UTF-8; only text with no declaration
  // falls through to the validity test.
  if (!declared.empty()) return DeclaredCodePage(declared);
  if (IsValidUtf8(text)) return std::nullopt;
  return SingleByteCodePage::kWindows1252;
}

}  // namespace

size_t JoinCrLf(char* data, size_t size) {
  char* const end = data + size;
  // Bytes before the first carriage return stay where they are.
  char* out = static_cast<char*>(std::memchr(data, '\r', size));
  if (out == nullptr) return size;
  const char* in = out;
  while (in < end) {  // here *in is a carriage return
    // For a CR LF pair only the carriage return is dropped, and the line feed is copied with the
    // run that follows. For "a\r\nb", the run "\nb" moves to offset 1, giving "a\nb" of size 3. A
    // lone carriage return is kept.
    if (in + 1 < end && in[1] == '\n') {
      ++in;
    } else {
      *out++ = *in++;
    }
    const auto* next = static_cast<const char*>(std::memchr(in, '\r', static_cast<size_t>(end - in)));
    const char* stop = next != nullptr ? next : end;
    std::memmove(out, in, static_cast<size_t>(stop - in));
    out += stop - in;
    in = stop;
  }
  return static_cast<size_t>(out - data);
}

bool XmlSourceText::NeedsConversion(std::string_view head) {
  return HasUtf16Mark(head) || (!HasMark(head) && DeclaredCodePage(DeclaredEncoding(head)).has_value());
}

bool XmlSourceText::IsUndeclared(std::string_view head) {
  return !HasMark(head) && DeclaredEncoding(head).empty();
}

size_t XmlSourceText::StartOf(std::string_view text) {
  return text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
}

// Loaded and NotFound both end at the not-found message.
std::string_view XmlSourceFailure(XmlSourceStatus status) {
  switch (status) {
    case XmlSourceStatus::TooLarge:
      return kXmlFileTooLarge;
    case XmlSourceStatus::ReadError:
      return kXmlReadError;
    case XmlSourceStatus::Loaded:
    case XmlSourceStatus::NotFound:
      break;
  }
  return kXmlFileNotFound;
}

XmlSourceStatus XmlSourceText::Load(const std::filesystem::path& path) {
  Bytes bytes;
  const XmlSourceStatus status = ReadWholeFile(path, bytes);
  if (status != XmlSourceStatus::Loaded) return status;
  // The mark is looked for in the raw bytes. A UTF-16 file gives 0, and ConvertUtf16 drops its own
  // mark.
  const size_t start = StartOf(View(bytes));
  if (HasUtf16Mark(View(bytes))) {
    const bool bigEndian = View(bytes).starts_with(kUtf16BigEndianMark);
    bytes = ConvertUtf16(bytes, bigEndian ? ByteOrder::kBigEndian : ByteOrder::kLittleEndian);
  } else if (const auto page = SingleByteCodePageOf(View(bytes)); page && !IsAscii(View(bytes))) {
    bytes = ConvertSingleByte(bytes, *page);
  }
  // Conversion can grow a file that fit past kMaxSize. Returning here leaves the previous text
  // untouched.
  if (bytes.size > kMaxSize) return XmlSourceStatus::TooLarge;
  start_ = start;
  // The line endings are joined after conversion, so this works on UTF-8, where a carriage return
  // is a single byte.
  size_ = JoinCrLf(bytes.data.get(), bytes.size);
  bytes_ = std::move(bytes.data);
  return XmlSourceStatus::Loaded;
}

}  // namespace tessaro
