#pragma once
// Names of our temporary files: ".tessaro-<host>-<pid>-<n>.tmp" in the folder of the file they
// will become. A writer killed before it finishes leaves such a file behind; its name tells
// which process made it, so that the next writer can tell a stale one from one in use.

#include <filesystem>

namespace tessaro {

// A temporary name in `folder`, different from every earlier one this process asked for (a
// stale file of an earlier process with the same id may still hold it: create with O_EXCL).
std::filesystem::path NewTemporaryPath(const std::filesystem::path& folder);

// Removes the temporary files in `folder` that processes of this machine left behind and
// that no longer run. Nothing else is touched; a folder that cannot be read is left alone.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace tessaro
