#include "app/CommandLine.h"

#include "app/StatsReport.h"

namespace tessaro {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: tessaro --stats FILE...   print each track's statistics as one JSON line\n";

int PrintStats(const std::vector<std::string>& files, std::ostream& out) {
  bool allLoaded = true;
  for (const auto& file : files) {
    bool ok = false;
    out << StatsReport(file, ok) << '\n';
    allLoaded = allLoaded && ok;
  }
  return allLoaded ? 0 : kExitFailure;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() >= 2 && args[0] == "--stats") {
    return PrintStats(std::vector<std::string>(args.begin() + 1, args.end()), out);
  }
  err << kUsage;
  return kExitUsage;
}

}  // namespace tessaro
