#include "formats/TrackFileType.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <vector>

#include "formats/CStdioFileEx.h"
#include "formats/PltFile.h"
#include "formats/xml/XmlBlock16.h"

namespace tessaro {
namespace {

constexpr std::string_view kPltHeader = "OziExplorer Track Point File";
constexpr std::string_view kGpxTag = "<gpx";
constexpr std::string_view kKmlTag = "<kml";
constexpr std::string_view kTcxTag = "<TrainingCenterDatabase";
constexpr std::string_view kTrkLineLetters = "GDMT";
constexpr size_t kScanBlockBytes = 1 << 20;

// Which of the XML root tags occur anywhere in the file.
struct TagsFound {
  bool gpx = false, kml = false, tcx = false;
};

// `rest` starts with a "<".
void NoteTag(std::string_view rest, TagsFound& found) {
  found.gpx = found.gpx || rest.starts_with(kGpxTag);
  found.kml = found.kml || rest.starts_with(kKmlTag);
  found.tcx = found.tcx || rest.starts_with(kTcxTag);
}

// `text` may end inside a tag; the caller carries the last bytes over to the next piece.
// A KML or TCX file is searched to its end for a GPX tag, and every tenth byte of one is a
// "<": a block at a time, only a "<" followed by a tag's first letter is looked at (or one
// at the block's end, whose next byte is in the next block).
void FindTags(std::string_view text, TagsFound& found) {
  constexpr uint32_t kLastInBlock = 1u << (XmlBlock16::kSize - 1);
  size_t block = 0;
  for (; text.size() - block >= XmlBlock16::kSize; block += XmlBlock16::kSize) {
    const XmlBlock16 bytes(text.data() + block);
    const uint32_t letters = bytes.Equal(kGpxTag[1]) | bytes.Equal(kKmlTag[1]) | bytes.Equal(kTcxTag[1]);
    for (uint32_t tags = bytes.Equal('<') & (letters >> 1 | kLastInBlock); tags != 0; tags &= tags - 1) {
      NoteTag(text.substr(block + static_cast<size_t>(std::countr_zero(tags))), found);
    }
  }
  for (size_t at = block; at < text.size(); ++at) {
    if (text[at] == '<') NoteTag(text.substr(at), found);
  }
}

// The tags are ASCII, so in any file but a UTF-16 one they can be sought in the raw bytes,
// which is many times faster than decoding every line of a large file.
TagsFound ScanBytes(const std::filesystem::path& path) {
  TagsFound found;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return found;
  std::vector<char> buffer(kScanBlockBytes + kTcxTag.size());
  size_t carried = 0;
  while (!found.gpx) {
    const size_t got = std::fread(buffer.data() + carried, 1, kScanBlockBytes, f);
    if (got == 0) break;
    const size_t length = carried + got;
    FindTags(std::string_view(buffer.data(), length), found);
    carried = std::min(length, kTcxTag.size() - 1);
    std::memmove(buffer.data(), buffer.data() + length - carried, carried);
  }
  std::fclose(f);
  return found;
}

// The lines read before the scan: enough for the PLT and CompeGPS headers.
using HeadLines = std::array<std::string, 4>;

TagsFound ScanLines(CStdioFileEx& file, const HeadLines& head) {
  TagsFound found;
  for (const std::string& line : head) FindTags(line, found);
  std::string line;
  while (!found.gpx && file.ReadString(line)) FindTags(line, found);
  return found;
}

bool StartsWithTrkLetter(const std::string& line) {
  return !line.empty() && kTrkLineLetters.find(line[0]) != std::string_view::npos;
}

// As many of the first lines as the file has; nothing when it has none.
std::optional<HeadLines> ReadHead(CStdioFileEx& file) {
  HeadLines head;
  if (!file.ReadString(head[0])) return std::nullopt;
  for (size_t i = 1; i < head.size(); ++i) {
    if (!file.ReadString(head[i])) break;
  }
  return head;
}

TrackFileType Detect(CStdioFileEx& file, const std::filesystem::path& path) {
  const std::optional<HeadLines> read = ReadHead(file);
  if (!read) return TrackFileType::kUnknown;
  const HeadLines& head = *read;
  if (head[0].find(kPltHeader) != std::string::npos || HasPltLayout(head[2], head[3])) {
    return TrackFileType::kPlt;
  }
  const TagsFound tags = file.IsUnicode() ? ScanLines(file, head) : ScanBytes(path);
  if (tags.gpx) return TrackFileType::kGpx;
  if (StartsWithTrkLetter(head[0]) || StartsWithTrkLetter(head[1])) return TrackFileType::kTrk;
  if (tags.kml) return TrackFileType::kKml;
  if (tags.tcx) return TrackFileType::kTcx;
  return TrackFileType::kUnknown;
}

std::string LowerCase(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// Never replaces an existing file: another file of that name is the user's too.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

std::string_view ExtensionOf(TrackFileType type) {
  switch (type) {
    case TrackFileType::kPlt: return "plt";
    case TrackFileType::kGpx: return "gpx";
    case TrackFileType::kTrk: return "trk";
    case TrackFileType::kKml: return "kml";
    case TrackFileType::kTcx: return "tcx";
    case TrackFileType::kUnknown: break;
  }
  return {};
}

TrackFileCheck DetectTrackFileType(const std::filesystem::path& path) {
  CStdioFileEx file;
  if (!file.Open(path, CStdioFileEx::modeRead | CStdioFileEx::shareDenyWrite)) return {};
  const TrackFileType type = Detect(file, path);
  file.Close();
  return {path, type};
}

std::filesystem::path CorrectExtension(const std::filesystem::path& path, TrackFileType type) {
  if (type == TrackFileType::kUnknown) return path;
  const std::string extension = path.has_extension() ? path.extension().string().substr(1) : "";
  if (LowerCase(extension) == ExtensionOf(type)) return path;
  std::filesystem::path corrected = path;
  corrected.replace_extension(ExtensionOf(type));
  return RenameWithoutReplacing(path, corrected) ? corrected : path;
}

TrackFileCheck CheckTrackFileType(const std::filesystem::path& path) {
  TrackFileCheck check = DetectTrackFileType(path);
  if (!check.path.empty()) check.path = CorrectExtension(check.path, check.type);
  return check;
}

}  // namespace tessaro
