/*
 * Helpers for closing and reopening every document from its file: they report whether that would
 * lose work, collect the paths, then close everything and reopen it in quiet mode.
 */
#include "document/DocumentReopen.h"

namespace tessaro {

bool ReopenLosesWork(const DocumentList& documents) {
  for (int i = 0; i < documents.Count(); ++i) {
    const CTessaroDoc& document = *documents.At(i);
    // Unexported changes or a load still running both count as work that would be lost.
    if (document.HasUnexportedChanges() || document.IsLoading()) return true;
  }
  return false;
}

std::vector<std::filesystem::path> PathsToReopen(const DocumentList& documents) {
  std::vector<std::filesystem::path> paths;
  for (int i = 0; i < documents.Count(); ++i) {
    const std::filesystem::path& path = documents.At(i)->PathName();
    // Documents with no path cannot be reopened and are skipped.
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

std::vector<std::filesystem::path> ReopenAll(DocumentList& documents) {
  // Paths are collected before closing, while the documents still exist.
  const std::vector<std::filesystem::path> paths = PathsToReopen(documents);
  while (documents.Count() > 0) documents.Close(*documents.At(0));
  std::vector<std::filesystem::path> reopened;
  for (const std::filesystem::path& path : paths) {
    // Only paths that open again are returned, and quiet mode keeps the reopening from asking the
    // user anything.
    if (documents.Open(path, OpenMode::kQuiet) != nullptr) reopened.push_back(path);
  }
  return reopened;
}

}  // namespace tessaro
