#include "formats/xml/XmlSourceText.h"

#include <array>
#include <cstring>
#include <string>

#include "base/ReadOnlyFile.h"
#include "formats/xml/XmlParseResult.h"
#include "formats/xml/XmlUtf8.h"

namespace tessaro {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr size_t kDeclarationReach = XmlSourceText::kDeclarationReach;

using CodePage = std::array<char32_t, 256>;

struct Bytes {
  std::unique_ptr<char[]> data;
  size_t size = 0;
};

std::unique_ptr<char[]> AllocateBytes(size_t size) {
  return std::make_unique_for_overwrite<char[]>(size == 0 ? 1 : size);
}

// Reads the whole regular file; the size is what could be read (a file may shrink meanwhile).
XmlSourceStatus ReadWholeFile(const std::filesystem::path& path, Bytes& bytes) {
  ReadOnlyFile file(path);
  if (!file.IsOpen()) return XmlSourceStatus::NotFound;
  if (file.Size() > XmlSourceText::kMaxSize) return XmlSourceStatus::TooLarge;
  Bytes read{AllocateBytes(file.Size()), 0};
  const std::optional<size_t> size = file.Read(read.data.get(), file.Size());
  if (!size) return XmlSourceStatus::ReadError;
  read.size = *size;
  bytes = std::move(read);
  return XmlSourceStatus::Loaded;
}

bool StartsWith(const Bytes& bytes, std::string_view prefix) {
  return std::string_view(bytes.data.get(), bytes.size).starts_with(prefix);
}

// UTF-16 (after its byte-order mark) to UTF-8; unpaired surrogates become U+FFFD and an odd
// last byte is dropped.
Bytes ConvertUtf16(const Bytes& source, bool bigEndian) {
  const auto* units = reinterpret_cast<const unsigned char*>(source.data.get());
  const size_t count = (source.size - kUtf16LittleEndianMark.size()) / 2;
  auto unitAt = [&](size_t i) -> char32_t {
    const unsigned char first = units[2 + 2 * i], second = units[3 + 2 * i];
    return bigEndian ? (char32_t{first} << 8 | second) : (char32_t{second} << 8 | first);
  };
  // Every unit gives at most 3 bytes, a surrogate pair 4 for its two units.
  Bytes result{AllocateBytes(count * 3), 0};
  char* out = result.data.get();
  for (size_t i = 0; i < count; ++i) {
    char32_t codePoint = unitAt(i);
    if (IsSurrogate(codePoint)) {
      const bool paired = codePoint < 0xDC00 && i + 1 < count && unitAt(i + 1) >= 0xDC00 &&
                          unitAt(i + 1) <= 0xDFFF;
      codePoint = paired ? 0x10000 + ((codePoint - 0xD800) << 10) + (unitAt(++i) - 0xDC00)
                         : kReplacementCharacter;
    }
    out += EncodeUtf8(codePoint, out);
  }
  result.size = static_cast<size_t>(out - result.data.get());
  return result;
}

// Windows-1252, which is also what ISO-8859-1 texts hold in practice (its C1 controls are
// never meant); its five unassigned bytes keep their C1 code points.
CodePage Windows1252() {
  CodePage page{};
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<char32_t>(i);
  constexpr std::array<char32_t, 32> kHighControls = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (size_t i = 0; i < kHighControls.size(); ++i) page[0x80 + i] = kHighControls[i];
  return page;
}

// ISO-8859-15: ISO-8859-1 with eight letters and the euro sign replaced.
CodePage Latin9() {
  CodePage page{};
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<char32_t>(i);
  page[0xA4] = 0x20AC;
  page[0xA6] = 0x0160;
  page[0xA8] = 0x0161;
  page[0xB4] = 0x017D;
  page[0xB8] = 0x017E;
  page[0xBC] = 0x0152;
  page[0xBD] = 0x0153;
  page[0xBE] = 0x0178;
  return page;
}

Bytes ConvertSingleByte(const Bytes& source, const CodePage& page) {
  char encoded[kMaxUtf8Length];
  size_t size = 0;
  for (size_t i = 0; i < source.size; ++i) {
    size += EncodeUtf8(page[static_cast<unsigned char>(source.data[i])], encoded);
  }
  Bytes result{AllocateBytes(size), size};
  char* out = result.data.get();
  for (size_t i = 0; i < source.size; ++i) {
    out += EncodeUtf8(page[static_cast<unsigned char>(source.data[i])], out);
  }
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
  const std::string_view declaration = head.substr(0, head.find("?>"));
  size_t p = declaration.find("encoding");
  if (p == std::string_view::npos) return {};
  p += std::string_view("encoding").size();
  while (p < declaration.size() && IsBlank(declaration[p])) ++p;
  if (p >= declaration.size() || declaration[p] != '=') return {};
  ++p;
  while (p < declaration.size() && IsBlank(declaration[p])) ++p;
  if (p >= declaration.size() || (declaration[p] != '"' && declaration[p] != '\'')) return {};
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

// The code page to convert from, or none when the text is to be taken as UTF-8.
const CodePage* DeclaredCodePage(std::string_view text) {
  static const CodePage kWindows1252 = Windows1252();
  static const CodePage kLatin9 = Latin9();
  const std::string name = DeclaredEncoding(text);
  if (IsOneOf(name, {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1", "l1",
                     "windows-1252", "cp1252", "x-cp1252", "us-ascii", "ascii"})) {
    return &kWindows1252;
  }
  if (IsOneOf(name, {"iso-8859-15", "iso8859-15", "iso_8859-15", "latin9", "latin-9", "l9"})) {
    return &kLatin9;
  }
  return nullptr;
}

bool HasHighBytes(const Bytes& bytes) {
  for (size_t i = 0; i < bytes.size; ++i) {
    if (static_cast<unsigned char>(bytes.data[i]) >= 0x80) return true;
  }
  return false;
}

}  // namespace

size_t JoinCrLf(char* data, size_t size) {
  char* const end = data + size;
  char* out = static_cast<char*>(std::memchr(data, '\r', size));
  if (out == nullptr) return size;
  const char* in = out;
  while (in < end) {  // here *in is a carriage return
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
  if (head.starts_with(kUtf16LittleEndianMark) || head.starts_with(kUtf16BigEndianMark)) return true;
  return !head.starts_with(kUtf8Mark) && DeclaredCodePage(head) != nullptr;
}

size_t XmlSourceText::StartOf(std::string_view text) {
  return text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
}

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
  size_t start = 0;
  if (StartsWith(bytes, kUtf16LittleEndianMark) || StartsWith(bytes, kUtf16BigEndianMark)) {
    bytes = ConvertUtf16(bytes, StartsWith(bytes, kUtf16BigEndianMark));
  } else if (StartsWith(bytes, kUtf8Mark)) {
    start = kUtf8Mark.size();
  } else if (const CodePage* page = DeclaredCodePage({bytes.data.get(), bytes.size});
             page != nullptr && HasHighBytes(bytes)) {
    bytes = ConvertSingleByte(bytes, *page);
  }
  if (bytes.size > kMaxSize) return XmlSourceStatus::TooLarge;
  size_ = JoinCrLf(bytes.data.get(), bytes.size);
  bytes_ = std::move(bytes.data);
  start_ = start;
  return XmlSourceStatus::Loaded;
}

}  // namespace tessaro
