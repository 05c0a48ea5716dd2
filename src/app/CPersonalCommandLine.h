#pragma once
// The program's command line: "-C" converts or renders one file, "-TN" runs the track
// explorer alone, "--stats" prints statistics; option names are case-sensitive.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

struct ImageSize {
  int width = 0, height = 0;
};

struct CPersonalCommandLine {
  bool explorerOnly = false;                 // -TN
  bool conversion = false;                   // -C
  std::filesystem::path input;               // -C: every file but the last, the last wins
  std::filesystem::path output;              // -C: the last file
  std::vector<std::filesystem::path> files;  // every file argument, in order
  bool stats = false;                        // --stats FILE...
  std::optional<ImageSize> size;             // --size WxH
  std::string error;                         // what was wrong with the arguments

  // Conversion needs both ends; with a single file the program just opens it.
  bool Converts() const { return conversion && !input.empty() && !output.empty(); }

  static CPersonalCommandLine Parse(const std::vector<std::string>& args);
};

}  // namespace tessaro
