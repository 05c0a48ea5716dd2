#include <iostream>

#include "app/CommandLine.h"
#include "app/qt/ProfilePng.h"

int main(int argc, char** argv) {
  tessaro::CommandLineServices services;
  services.renderPng = tessaro::RenderProfilePng;
  const auto status = tessaro::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                              std::cout, std::cerr, services);
  if (status) return *status;
  std::cerr << "tessaro: the interactive program is not built yet; see README.md\n";
  return 2;
}
