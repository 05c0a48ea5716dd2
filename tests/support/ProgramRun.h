#pragma once
// Runs the built program through the shell, for what only a process of its own shows: its
// exit status and its standard error.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tessaro::testing {

struct ProgramOutcome {
  int status = -1;        // the exit status; -1 when it did not exit
  std::string errorText;  // standard error (standard output is dropped)
};

// `environment` ("NAME=value ..." or "env -u NAME ...") goes before the program, `arguments`
// after it, both as the shell reads them.
inline ProgramOutcome RunProgram(const std::string& environment, const std::string& arguments) {
  const std::string command =
      environment + " " + TESSARO_EXECUTABLE + " " + arguments + " 2>&1 >/dev/null";
  ProgramOutcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.errorText += buffer;
  const int raw = ::pclose(pipe);
  if (WIFEXITED(raw)) outcome.status = WEXITSTATUS(raw);
  return outcome;
}

}  // namespace tessaro::testing
