#pragma once
// The files opened last, newest first, kept in the settings store beside the program's own
// section (section "Recent File List", keys "File1" to "File4") so that they outlive the
// program.

#include <filesystem>
#include <vector>

namespace tessaro {

class SettingsStore;

class RecentFiles {
 public:
  static constexpr int kMostFiles = 4;

  explicit RecentFiles(SettingsStore& store);

  // Newest first, at most kMostFiles.
  const std::vector<std::filesystem::path>& Files() const { return files_; }
  // `file` becomes the newest entry (moved up when already listed), as an absolute path, and
  // the list is stored.
  void Add(const std::filesystem::path& file);
  // Drops `file` (one that no longer opens) and stores the list.
  void Remove(const std::filesystem::path& file);

 private:
  void Store();

  SettingsStore& store_;
  std::vector<std::filesystem::path> files_;
};

}  // namespace tessaro
