/*
 * Keeps the recent-file list in memory and mirrors it to the settings store. The constructor reads
 * keys File1 to File4, and each Add or Remove rewrites all four keys in one applied change. Listed
 * makes paths absolute and normal both when adding and when removing, so the two compare alike.
 */
#include "app/RecentFiles.h"

#include <algorithm>
#include <string>

#include "settings/SettingsStore.h"

namespace tessaro {
namespace {

constexpr char kRecentSection[] = "Recent File List";

// Keys are one-based: index 0 gives "File1".
std::string KeyOf(int index) { return "File" + std::to_string(index + 1); }

// A file named from the folder the program started in still opens from the list when the
// program starts in another one.
std::filesystem::path Listed(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  // When the absolute path cannot be formed, the path is kept as given.
  return error ? file : absolute.lexically_normal();
}

}  // namespace

RecentFiles::RecentFiles(SettingsStore& store) : store_(store) {
  for (int i = 0; i < kMostFiles; ++i) {
    const std::string file = store.GetProfileString(kRecentSection, KeyOf(i), "");
    // Empty keys are skipped, so gaps in the stored list close up.
    if (!file.empty()) files_.emplace_back(file);
  }
}

void RecentFiles::Add(const std::filesystem::path& file) {
  const std::filesystem::path listed = Listed(file);
  // Removing an equal entry first moves a reopened file to the front instead of listing it twice;
  // equality compares path components, not file identity.
  std::erase(files_, listed);
  files_.insert(files_.begin(), listed);
  if (files_.size() > kMostFiles) files_.resize(kMostFiles);
  Store();
}

void RecentFiles::Remove(const std::filesystem::path& file) {
  std::erase(files_, Listed(file));
  Store();
}

void RecentFiles::Store() {
  SettingsChanges changes;
  for (int i = 0; i < kMostFiles; ++i) {
    // Slots past the list's end are written empty, so an entry dropped from the list is cleared
    // from the store too.
    const bool listed = i < static_cast<int>(files_.size());
    changes.WriteProfileString(kRecentSection, KeyOf(i), listed ? files_[i].string() : "");
  }
  store_.Apply(changes);
}

}  // namespace tessaro
