/*
 * Finds translation packs by file name across an ordered list of folders and maps their
 * three-letter code to a shown name through a fixed table. IsLanguagePackFile gates both the
 * folder scan and the lookup by name, so a name that fails it is never listed or located.
 * LanguageCode and LanguageName together turn a file name into the shown name. Opening folders and
 * testing files use error_code overloads, so a missing folder or an entry that cannot be examined
 * counts as absent.
 */
#include "app/LanguagePack.h"

#include <array>
#include <cctype>
#include <set>
#include <system_error>

namespace tessaro {
namespace {

constexpr std::string_view kPackPrefix = "Tessaro";
constexpr std::string_view kPackSuffix = ".qm";
constexpr std::size_t kCodeLength = 3;

struct LanguageTableEntry {
  std::string_view code;
  std::string_view name;
};

constexpr std::array<LanguageTableEntry, 3> kLanguageTable{{
    {"ENU", "English US"},
    {"ESN", "Spanish Modern"},
    {"CAT", "Català"},
}};

// An entry whose status cannot be read counts as not a regular file.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool IsLanguagePackFile(std::string_view fileName) {
  // The shortest accepted name is 7 + 3 + 3 = 13 characters, as in "TessaroENU.qm". The code
  // characters themselves are not checked. Rejecting '/' keeps a name from reaching another folder
  // when LocateLanguagePack joins it to a folder.
  return fileName.size() >= kPackPrefix.size() + kCodeLength + kPackSuffix.size() &&
         fileName.starts_with(kPackPrefix) && fileName.ends_with(kPackSuffix) &&
         fileName.find('/') == std::string_view::npos;
}

std::string LanguageCode(std::string_view fileName) {
  // For "TessaroENU.qm" (13 characters) the substring starts at 13 - 3 - 3 = 7 and gives "ENU".
  if (fileName.size() < kCodeLength + kPackSuffix.size()) return {};
  std::string code(
      fileName.substr(fileName.size() - kPackSuffix.size() - kCodeLength, kCodeLength));
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

std::string_view LanguageName(std::string_view code) {
  for (const LanguageTableEntry& entry : kLanguageTable) {
    if (entry.code == code) return entry.name;
  }
  return {};
}

std::vector<LanguagePack> FindLanguagePacks(const std::vector<std::filesystem::path>& folders) {
  // The set drops a name seen in a later folder and keeps the names sorted.
  std::set<std::string> fileNames;
  for (const auto& folder : folders) {
    std::error_code error;
    // A folder that cannot be opened leaves the iterator at its end, so the loop skips it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const std::string fileName = entry.path().filename().string();
      if (IsLanguagePackFile(fileName) && IsRegularFile(entry.path())) fileNames.insert(fileName);
    }
  }
  std::vector<LanguagePack> packs;
  for (const std::string& fileName : fileNames) {
    // An unknown code gives a pack with an empty name, and the pack is still listed.
    packs.push_back({fileName, std::string(LanguageName(LanguageCode(fileName)))});
  }
  return packs;
}

std::filesystem::path LocateLanguagePack(const std::vector<std::filesystem::path>& folders,
                                         std::string_view fileName) {
  if (!IsLanguagePackFile(fileName)) return {};
  for (const auto& folder : folders) {
    // Folders are tried in order and the first hit wins, the same folder order FindLanguagePacks
    // uses.
    if (IsRegularFile(folder / fileName)) return folder / fileName;
  }
  return {};
}

}  // namespace tessaro
