#include <unistd.h>

#include <exception>
#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "app/qt/CTessaroApp.h"
#include "app/qt/ExplorerWindow.h"
#include "app/qt/ProfilePng.h"
#include "view/qt/HeadlessGui.h"
#include "view/qt/ImageRenderer.h"
#include "view/qt/ReducedPhoto.h"

namespace {

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto line = tessaro::CPersonalCommandLine::Parse(args);
  tessaro::CommandLineServices services;
  services.renderPng = tessaro::RenderProfilePng;
  services.routeSheetTools = {tessaro::RenderToRgbImage, tessaro::WriteReducedPhoto};
  services.errIsTerminal = ::isatty(STDERR_FILENO) != 0;
  // The route sheet draws its overlays and reduces its photos with the toolkit.
  std::optional<tessaro::HeadlessGui> gui;
  if (line.routeSheet) gui.emplace();
  const auto status = tessaro::RunCommandLine(args, std::cout, std::cerr, services);
  if (status) return *status;
  if (const auto refused = tessaro::CTessaroApp::Refusal(std::cerr)) return *refused;
  if (line.explorerOnly) return tessaro::RunExplorerAlone(argc, argv);
  tessaro::CTessaroApp application(argc, argv);
  return application.Run(line.files);
}

}  // namespace

// Whatever escapes the program's own failure handling ends it with a word, not an abort.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "tessaro: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "tessaro: unexpected failure\n";
  }
  return 1;
}
