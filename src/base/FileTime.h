#pragma once

#include <cstdint>
#include <filesystem>

namespace tessaro {

// The file's last modification, seconds since 1970; 0 when it cannot be read.
std::int64_t FileModificationTime(const std::filesystem::path& path);

// When the file was made, seconds since 1970: its birth time where the file system keeps
// one, else its last modification; 0 when it cannot be read.
std::int64_t FileCreationTime(const std::filesystem::path& path);

}  // namespace tessaro
