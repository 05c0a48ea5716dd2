#include "formats/TrackFileType.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>

#include "formats/CStdioFileEx.h"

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

// `text` may end inside a tag; the caller carries the last bytes over to the next piece.
void FindTags(std::string_view text, TagsFound& found) {
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    const std::string_view rest = text.substr(at);
    found.gpx = found.gpx || rest.starts_with(kGpxTag);
    found.kml = found.kml || rest.starts_with(kKmlTag);
    found.tcx = found.tcx || rest.starts_with(kTcxTag);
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

TagsFound ScanLines(CStdioFileEx& file, const std::string& first, const std::string& second) {
  TagsFound found;
  FindTags(first, found);
  FindTags(second, found);
  std::string line;
  while (!found.gpx && file.ReadString(line)) FindTags(line, found);
  return found;
}

bool StartsWithTrkLetter(const std::string& line) {
  return !line.empty() && kTrkLineLetters.find(line[0]) != std::string_view::npos;
}

TrackFileType Detect(CStdioFileEx& file, const std::filesystem::path& path) {
  std::string first, second;
  if (!file.ReadString(first)) return TrackFileType::kUnknown;
  if (first.find(kPltHeader) != std::string::npos) return TrackFileType::kPlt;
  const bool hasSecond = file.ReadString(second);
  const TagsFound tags = file.IsUnicode() ? ScanLines(file, first, second) : ScanBytes(path);
  if (tags.gpx) return TrackFileType::kGpx;
  if (StartsWithTrkLetter(first) || (hasSecond && StartsWithTrkLetter(second))) {
    return TrackFileType::kTrk;
  }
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

TrackFileCheck CheckTrackFileType(const std::filesystem::path& path) {
  CStdioFileEx file;
  if (!file.Open(path, CStdioFileEx::modeRead | CStdioFileEx::shareDenyWrite)) return {};
  const TrackFileType type = Detect(file, path);
  file.Close();
  TrackFileCheck result{path, type};
  if (type == TrackFileType::kUnknown) return result;
  const std::string extension = path.has_extension() ? path.extension().string().substr(1) : "";
  if (LowerCase(extension) == ExtensionOf(type)) return result;
  std::filesystem::path corrected = path;
  corrected.replace_extension(ExtensionOf(type));
  if (RenameWithoutReplacing(path, corrected)) result.path = corrected;
  return result;
}

}  // namespace tessaro
