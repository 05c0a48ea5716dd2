// Line reading through CStdioFileEx: a million short track lines from /tmp, once as an
// ANSI (Windows-1252) file of PLT-like lines and once as a UTF-8 file with a byte-order
// mark whose lines carry accented names.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/AtomicFile.h"
#include "formats/CStdioFileEx.h"

namespace {

constexpr int kLineCount = 1'000'000;

// A generated file that is removed when the benchmark ends.
class GeneratedFile {
 public:
  GeneratedFile(const char* name, const std::string& prefix, const char* lineFormat) {
    path_ = std::filesystem::temp_directory_path() /
            ("tessaro-bench-" + std::to_string(::getpid()) + "-" + name);
    std::string content = prefix;
    char line[128];
    for (int i = 0; i < kLineCount; ++i) {
      const int length = std::snprintf(line, sizeof line, lineFormat, i % 90, i % 60);
      content.append(line, static_cast<size_t>(length));
    }
    if (!tessaro::WriteFileAtomically(path_, content)) path_.clear();
  }
  ~GeneratedFile() {
    if (!path_.empty()) std::filesystem::remove(path_);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void ReadAllLines(benchmark::State& state, const GeneratedFile& file) {
  if (file.Path().empty()) {
    state.SkipWithError("cannot write the file in /tmp");
    return;
  }
  long long lines = 0;
  for (auto _ : state) {
    tessaro::CStdioFileEx reader;
    reader.Open(file.Path(), tessaro::CStdioFileEx::modeRead);
    std::string line;
    while (reader.ReadString(line)) {
      benchmark::DoNotOptimize(line.data());
      ++lines;
    }
  }
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines),
                                                 benchmark::Counter::kIsRate);
}

void BM_ReadAnsiLines(benchmark::State& state) {
  static const GeneratedFile file(
      "ansi.plt", "",
      "  40.4%05d,  -3.70%04d,0,  2165.0,40179.5000000, 01-Jan-10, 12:00:00\r\n");
  ReadAllLines(state, file);
}

void BM_ReadUtf8Lines(benchmark::State& state) {
  static const GeneratedFile file(
      "utf8.gpx", "\xEF\xBB\xBF",
      "<trkpt lat=\"40.4%05d\" lon=\"-3.70%04d\"><name>Cami\xC3\xB1o</name></trkpt>\r\n");
  ReadAllLines(state, file);
}

}  // namespace

BENCHMARK(BM_ReadAnsiLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUtf8Lines)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
