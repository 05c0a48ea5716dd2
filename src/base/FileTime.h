#pragma once

#include <cstdint>
#include <filesystem>

namespace tessaro {

// The file's last modification, seconds since 1970; 0 when it cannot be read.
std::int64_t FileModificationTime(const std::filesystem::path& path);

}  // namespace tessaro
