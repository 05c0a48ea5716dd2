#pragma once
// What the program does when started from a shell with a one-shot command line.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CPersonalCommandLine.h"
#include "document/RouteSheet.h"

namespace tessaro {

class CTrack;

// Services the core cannot give itself (they need the user interface toolkit).
struct CommandLineServices {
  // Renders the loaded track's profile to a PNG file of the given size and curve style
  // (none: the configured ones); false when it could not be written.
  std::function<bool(CTrack& track, const std::filesystem::path& png,
                     std::optional<ImageSize> size, std::optional<CurveStyle> style)>
      renderPng;
  // The route sheet's overlays and reduced photos; the toolkit must be ready while it runs.
  RouteSheetTools routeSheetTools;
  // Standard error is a terminal: long commands show their progress there.
  bool errIsTerminal = false;
};

// Runs a one-shot command line and returns the exit status; std::nullopt when the
// arguments ask for the interactive program instead.
std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err, const CommandLineServices& services = {});

}  // namespace tessaro
