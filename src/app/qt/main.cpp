#include <unistd.h>

#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/qt/ExplorerWindow.h"
#include "app/qt/ProfilePng.h"

namespace {

int Run(int argc, char** argv) {
  tessaro::CommandLineServices services;
  services.renderPng = tessaro::RenderProfilePng;
  services.errIsTerminal = ::isatty(STDERR_FILENO) != 0;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto status = tessaro::RunCommandLine(args, std::cout, std::cerr, services);
  if (status) return *status;
  if (tessaro::CPersonalCommandLine::Parse(args).explorerOnly) {
    return tessaro::RunExplorerAlone(argc, argv);
  }
  std::cerr << "tessaro: the interactive program is not built yet; see README.md\n";
  return 2;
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
