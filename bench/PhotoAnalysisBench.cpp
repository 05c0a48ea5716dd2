// How long the analysis of a folder of 400 photos of 8 MB each takes, warm: only each
// file's segment headers up to its image data are read, never the whole file.
//
// Inputs: /tmp/bench-data/photos/, 400 sparse files made by this benchmark when missing
// (an EXIF header dated inside the track, then zeros up to 8 MB).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/PhotoAnalysis.h"
#include "document/exif/ExifFixture.h"
#include "document/MarkerTrackFixture.h"
#include "model/CFotos.h"

namespace {

const std::filesystem::path kFolder = "/tmp/bench-data/photos";
constexpr int kPhotos = 400;
constexpr std::uintmax_t kPhotoBytes = 8u << 20;
constexpr int kTrackPoints = 2000;
constexpr int kSecondsBetweenPoints = 10;

void MakePhotos() {
  std::filesystem::create_directories(kFolder);
  for (int i = 0; i < kPhotos; ++i) {
    const auto name = "IMG_" + std::to_string(1000 + i) + ".JPG";
    if (std::filesystem::exists(kFolder / name)) continue;
    const auto path = tessaro::testing::WritePhoto(kFolder, name,
                                                   tessaro::testing::TrackStart() + 30 + i * 40);
    std::filesystem::resize_file(path, kPhotoBytes);
  }
}

void BM_AnalysePhotoFolder(benchmark::State& state) {
  MakePhotos();
  auto track = tessaro::testing::StraightTrack(kTrackPoints, tessaro::testing::TrackStart(),
                                               kSecondsBetweenPoints);
  tessaro::PhotoAnalysisResult result;
  for (auto _ : state) {
    track->markers.clear();
    result = tessaro::AnalysePhotos(*track, kFolder, 0);
    benchmark::DoNotOptimize(result);
  }
  state.counters["placed"] = result.byTime;
  state.counters["analysed"] = result.analysed;
}
BENCHMARK(BM_AnalysePhotoFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
