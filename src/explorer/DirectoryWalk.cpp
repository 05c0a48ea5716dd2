/*
 * WalkFolders keeps one set of device and inode pairs per walk and recurses through Walk, visiting
 * each folder before its subfolders. ListTrackFiles reads one folder's sorted entries and groups
 * them by type.
 */
#include "explorer/DirectoryWalk.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <system_error>
#include <utility>

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using FolderId = std::pair<dev_t, ino_t>;

// The folder's entries in name order; empty when it cannot be read.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  // The error_code overloads do not throw: iteration stops at the first error and keeps the
  // entries read so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(*it);
  }
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return entries;
}

void Walk(const fs::path& folder, bool recursive, std::set<FolderId>& seen,
          const std::function<void(const fs::path&)>& visit) {
  struct stat info {};
  // stat follows links, so two paths to one folder give the same device and inode. A folder that
  // cannot be stat'ed, or was seen already, is neither visited nor entered.
  if (::stat(folder.c_str(), &info) != 0 || !seen.insert({info.st_dev, info.st_ino}).second) {
    return;
  }
  visit(folder);
  if (!recursive) return;
  for (const fs::directory_entry& entry : SortedEntries(folder)) {
    std::error_code error;
    // is_directory also follows links, so a linked folder is entered, and the seen set ends any
    // cycle. An error counts as not a folder.
    if (entry.is_directory(error)) Walk(entry.path(), recursive, seen, visit);
  }
}

}  // namespace

void WalkFolders(const fs::path& root, bool recursive,
                 const std::function<void(const fs::path& folder)>& visit) {
  std::set<FolderId> seen;
  Walk(root, recursive, seen, visit);
}

std::vector<fs::path> ListTrackFiles(const fs::path& folder, const TrackTypeSet& types) {
  const std::vector<fs::directory_entry> entries = SortedEntries(folder);
  std::vector<fs::path> files;
  // Types form the outer loop and entries the inner one, so every file of an earlier type in
  // kListingOrder comes before any file of a later type.
  for (const TrackFileType type : kListingOrder) {
    if (!types.Has(type)) continue;
    for (const fs::directory_entry& entry : entries) {
      std::error_code error;
      if (entry.is_regular_file(error) && TypeFromExtension(entry.path()) == type) {
        files.push_back(entry.path());
      }
    }
  }
  return files;
}

}  // namespace tessaro
