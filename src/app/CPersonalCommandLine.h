#pragma once
// The program's command line: "-C" converts or renders one file, "-TN" runs the track
// explorer alone, "--stats" prints statistics, "--exif" the EXIF tags of photos, "--library"
// lists a track library, "--batch" converts a folder, "--route-sheet" writes a route
// sheet, "--altitudes" ("--dem DIR") gives the converted track its terrain altitudes,
// "--help" and "--version" say what the program is; option names are case-sensitive. Only "-" starts an option: "/C" is a file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "view/ProfileSettings.h"

namespace tessaro {

struct ImageSize {
  int width = 0, height = 0;  // pixels
};

// The largest image side the program draws, as for the configured image size.
inline constexpr int kLargestImageSide = 10000;

struct CPersonalCommandLine {
  bool explorerOnly = false;                 // -TN
  bool conversion = false;                   // -C
  std::filesystem::path input;               // -C: every file but the last, the last wins
  std::filesystem::path output;              // -C: the last file
  std::vector<std::filesystem::path> files;  // every file argument, in order
  bool stats = false;                        // --stats FILE...
  bool exif = false;                         // --exif PHOTO...
  bool routeSheet = false;                   // --route-sheet TRACK OUT.html
  std::optional<ImageSize> size;             // --size WxH, each side at most kLargestImageSide
  std::optional<CurveStyle> style;           // --style line|points|filled|gradient
  std::optional<std::filesystem::path> library;  // --library DIR
  std::optional<std::filesystem::path> batch;    // --batch DIR
  bool recursive = false;                        // --recursive: subfolders too
  bool noCache = false;                          // --no-cache
  std::string types = "plt,trk,gpx";             // --types: what --library lists
  std::string from, to;                          // --from, --to: what --batch converts
  bool altitudes = false;                        // --altitudes: -C fills them first
  std::optional<std::filesystem::path> dem;      // --dem DIR: the elevation tiles' folder
  bool help = false;                         // --help
  bool version = false;                      // --version
  std::string error;                         // what was wrong with the arguments

  // Conversion needs both ends; with a single file the program just opens it.
  bool Converts() const { return conversion && !input.empty() && !output.empty(); }

  static CPersonalCommandLine Parse(const std::vector<std::string>& args);
};

}  // namespace tessaro
