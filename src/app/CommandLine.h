#pragma once
// What the program does when started from a shell with options.

#include <ostream>
#include <string>
#include <vector>

namespace tessaro {

// Runs the command line `args` (without the program name); returns the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tessaro
