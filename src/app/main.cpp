#include <iostream>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
  return tessaro::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                 std::cerr);
}
