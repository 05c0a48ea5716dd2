/*
 * Writes each fuzz input to a scratch file named by the process id, so parallel workers never
 * share one, and mutes user messages once per process through a static initializer.
 */
#include "FuzzInput.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "model/UserMessages.h"

namespace tessaro::fuzz {

std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size,
                                 std::string_view extension) {
  std::filesystem::path path =
      "/dev/shm/tessaro-fuzz-" + std::to_string(::getpid()) + "." + std::string(extension);
  // The trunc flag lets every call reuse the same file without leftover bytes from a longer
  // earlier input.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

void QuietMessages() {
  static const bool once = [] {
    SetMessageHandler([](std::string_view) {});
    return true;
  }();
  (void)once;
}

}  // namespace tessaro::fuzz
