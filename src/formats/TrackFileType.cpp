#include "formats/TrackFileType.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <vector>

#include "base/CancelToken.h"
#include "base/CodePage.h"
#include "base/ReadOnlyFile.h"
#include "formats/CStdioFileEx.h"
#include "formats/FitDecoder.h"
#include "formats/PltFile.h"
#include "formats/xml/XmlBlock16.h"

namespace tessaro {
namespace {

constexpr std::string_view kPltHeader = "OziExplorer Track Point File";
constexpr std::string_view kGpxTag = "<gpx";
constexpr std::string_view kKmlTag = "<kml";
constexpr std::string_view kTcxTag = "<TrainingCenterDatabase";
constexpr std::string_view kTrkLineLetters = "GDMT";
constexpr size_t kFitHeadBytes = 12;  // up to the end of the FIT signature
constexpr size_t kScanBlockBytes = 1 << 20;  // even: a UTF-16 file is read in whole units
// A tag that begins in one block ends in the next within this many bytes.
constexpr size_t kCarriedBytes = kTcxTag.size() - 1;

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

// The tags in `block`, and those that begin in the last bytes of the block before, which
// `carried` holds and then receives this block's last bytes.
void FindTagsAcross(std::string& carried, std::string_view block, TagsFound& found) {
  carried.append(block.substr(0, kCarriedBytes));
  FindTags(carried, found);
  FindTags(block, found);
  carried.assign(block.substr(block.size() - std::min(block.size(), kCarriedBytes)));
}

// The lines read before the scan: enough for the PLT and CompeGPS headers.
using HeadLines = std::array<std::string, 4>;

// The tags are ASCII, so they can be sought in the raw bytes (a UTF-16 file's decoded a
// block at a time): many times faster than decoding every line of a large file, and no
// line, however long, is held. Nothing, reported, when the file cannot be read to its end;
// nothing, unreported, once `cancel` is set.
std::optional<TagsFound> ScanForTags(const std::filesystem::path& path, const CancelToken* cancel) {
  TagsFound found;
  CStdioFileEx file;
  if (!file.Open(path, CStdioFileEx::modeRead)) return found;
  std::vector<char> block(kScanBlockBytes);
  std::string carried, decoded;
  while (!found.gpx) {
    if (IsCancelled(cancel)) return std::nullopt;
    const size_t got = file.Read(block.data(), block.size());
    if (got == 0) break;
    std::string_view bytes(block.data(), got);
    if (file.IsUnicode()) {
      decoded.clear();
      AppendUtf16AsUtf8(bytes, ByteOrder::kLittleEndian, decoded);
      bytes = decoded;
    }
    FindTagsAcross(carried, bytes, found);
  }
  if (file.ReportReadFailure()) return std::nullopt;
  return found;
}

// A binary file could pass for text of no format, so its signature is checked first.
bool IsFitFile(const std::filesystem::path& path) {
  ReadOnlyFile file(path);
  std::string head(kFitHeadBytes, '\0');
  if (!file.IsOpen()) return false;
  const std::optional<size_t> got = file.Read(head.data(), head.size());
  return got && HasFitSignature(std::string_view(head.data(), *got));
}

bool StartsWithTrkLetter(const std::string& line) {
  return !line.empty() && kTrkLineLetters.find(line[0]) != std::string_view::npos;
}

// Nothing, reported, when the file cannot be read; nothing, unreported, once `cancel` is
// set. A line too long to be read belongs to no line-based format, but an XML file may have
// one: it is reported only when nothing else is recognised.
std::optional<TrackFileType> Detect(CStdioFileEx& file, const std::filesystem::path& path,
                                    const CancelToken* cancel) {
  HeadLines head;
  for (std::string& line : head) {
    if (!file.ReadString(line)) break;
  }
  if (file.Failure() == CStdioFileEx::ReadFailure::kReadError) {
    file.ReportReadFailure();
    return std::nullopt;
  }
  if (head[0].find(kPltHeader) != std::string::npos || HasPltLayout(head[2], head[3])) {
    return TrackFileType::kPlt;
  }
  const std::optional<TagsFound> tags = ScanForTags(path, cancel);
  if (!tags) return std::nullopt;
  if (tags->gpx) return TrackFileType::kGpx;
  if (StartsWithTrkLetter(head[0]) || StartsWithTrkLetter(head[1])) return TrackFileType::kTrk;
  if (tags->kml) return TrackFileType::kKml;
  if (tags->tcx) return TrackFileType::kTcx;
  file.ReportReadFailure();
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
    case TrackFileType::kFit: return "fit";
    case TrackFileType::kUnknown: break;
  }
  return {};
}

TrackFileCheck DetectTrackFileType(const std::filesystem::path& path, const CancelToken* cancel) {
  CStdioFileEx file;
  if (!file.Open(path, CStdioFileEx::modeRead | CStdioFileEx::shareDenyWrite)) return {};
  if (IsFitFile(path)) return {path, TrackFileType::kFit};
  const std::optional<TrackFileType> detected = Detect(file, path, cancel);
  file.Close();
  if (!detected) return {};
  return {path, *detected};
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
