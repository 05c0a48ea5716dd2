/*
 * Runs the one-shot command-line commands; when none takes the arguments, exits with status 2.
 */
#include <iostream>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
  // argv[0], the program name, is left out of the arguments.
  const auto status = tessaro::RunCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  if (status) return *status;
  std::cerr << "tessaro: the interactive program is not built yet; see --help in README.md\n";
  return 2;
}
