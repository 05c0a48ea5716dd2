#pragma once
// "TrackExplorer.cache": the summaries of one directory's tracks, so that opening the
// explorer on an unchanged library loads no track file. A serialised object archive,
// little-endian: the record count, the class "CTrack" named before the first record and
// referred to (0x8001) before every further one, then per track its path, name, file time,
// 3D distance, point count, datum, UTM box, no-altitude flag, ascent, descent, mean
// gradients, highest and lowest altitude, moving speed, no-time flag, total time, first
// zone and thumbnail (see ExplorerEntry for units).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "explorer/ExplorerEntry.h"

namespace tessaro {

inline constexpr std::string_view kCacheFileName = "TrackExplorer.cache";

// The records of an archive of `size` bytes read from `file`, when it holds exactly
// `expectedCount` well-formed records (the count is checked before any record is read);
// none otherwise. The entries are flagged as coming from a cache.
std::optional<std::vector<ExplorerEntry>> ReadCacheRecords(std::FILE* file, std::uint64_t size,
                                                           std::uint32_t expectedCount);

// The cached summaries of `listed` (one directory's listing, in order), when the cache file
// of that directory can be read and matches it record for record in path and file time;
// none when it is not to be trusted.
std::optional<std::vector<ExplorerEntry>> ReadTrustedCache(const std::filesystem::path& cacheFile,
                                                           std::span<const ExplorerEntry> listed);

// Replaces `cacheFile` with the records of `entries` in one step; false (file untouched)
// when it cannot be written.
bool WriteCache(const std::filesystem::path& cacheFile, std::span<const ExplorerEntry> entries);

}  // namespace tessaro
