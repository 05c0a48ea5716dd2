#include <unistd.h>

#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/qt/CTessaroApp.h"
#include "app/qt/ExplorerWindow.h"
#include "app/qt/ProfilePng.h"

namespace {

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  tessaro::CommandLineServices services;
  services.renderPng = tessaro::RenderProfilePng;
  services.errIsTerminal = ::isatty(STDERR_FILENO) != 0;
  const auto status = tessaro::RunCommandLine(args, std::cout, std::cerr, services);
  if (status) return *status;
  const auto line = tessaro::CPersonalCommandLine::Parse(args);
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
