#pragma once
// The readers take file names, so each input is written to a file in memory-backed /dev/shm,
// one per process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tessaro::fuzz {

// Writes the input to this process's scratch file with `extension` and returns its path.
std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size,
                                 std::string_view extension);

// Silences the reports the readers would show the user.
void QuietMessages();

}  // namespace tessaro::fuzz
