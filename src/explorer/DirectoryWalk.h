#pragma once
// Listing the track files of a folder tree the same way every time: by type, in name order
// within a type, folder before subfolders, subfolders in name order, depth first.

#include <filesystem>
#include <functional>
#include <vector>

#include "explorer/TrackTypeSet.h"

namespace tessaro {

// Calls `visit` with `root`, then (when `recursive`) with each folder below it, depth first
// in name order. A folder reached a second time (a link back up the tree, or two links to
// one place) is not visited again, so a cycle of links ends the walk instead of looping.
// Unreadable folders are skipped.
void WalkFolders(const std::filesystem::path& root, bool recursive,
                 const std::function<void(const std::filesystem::path& folder)>& visit);

// The regular files of `folder` (not its subfolders) of the chosen types: all files of the
// first type of kListingOrder in name order, then the next type's, and so on. The type is
// told by the extension in any case.
std::vector<std::filesystem::path> ListTrackFiles(const std::filesystem::path& folder,
                                                  const TrackTypeSet& types);

}  // namespace tessaro
