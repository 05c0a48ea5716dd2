#include "app/CommandLine.h"

#include "app/StatsReport.h"
#include "formats/TrackLoader.h"
#include "formats/TrackWriter.h"
#include "model/CTrack.h"
#include "model/UserMessages.h"
#include "settings/SettingsStore.h"

namespace tessaro {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kCannotOpenMessage = 62461;
constexpr int kUnknownTypeMessage = 62463;
constexpr int kNoSplitting = -1;

constexpr const char* kUsage =
    "usage: tessaro -C INPUT OUTPUT      convert a track (.plt .trk .gpx .kml .tcx) or\n"
    "                                    render its profile (.png) [--size WxH]\n"
    "       tessaro --stats FILE...      print each track's statistics as one JSON line\n";

int PrintStats(const std::vector<std::filesystem::path>& files, std::ostream& out) {
  bool allLoaded = true;
  const AnalysisSettings settings = AnalysisSettings::Read(SettingsStore::User());
  for (const auto& file : files) {
    bool ok = false;
    out << StatsReport(file, settings, ok) << '\n';
    allLoaded = allLoaded && ok;
  }
  return allLoaded ? 0 : kExitFailure;
}

bool IsPng(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  if (name.size() < 3) return false;
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name.ends_with("png");
}

int Convert(const CPersonalCommandLine& line, const CommandLineServices& services) {
  const bool png = IsPng(line.output);
  const TrackFileType type = TypeFromFileName(line.output);
  if (!png && type == TrackFileType::kUnknown) {
    ReportMessage(kUnknownTypeMessage);
    return kExitFailure;
  }
  CTrack track{AnalysisSettings::Read(SettingsStore::User())};
  if (!LoadTrack(track, line.input)) {
    ReportMessage(kCannotOpenMessage);
    return kExitFailure;
  }
  if (const std::string_view unfit = WhyTrackUnfitFor(track, type); !unfit.empty()) {
    ReportMessage(unfit);
    return kExitFailure;
  }
  const bool written = png ? services.renderPng && services.renderPng(track, line.output, line.size)
                           : WriteTrackFile(track, line.output, type, kNoSplitting);
  if (!written) {
    ReportMessage("No puedo escribir el fichero " + line.output.string());
    return kExitFailure;
  }
  return 0;
}

}  // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err, const CommandLineServices& services) {
  const CPersonalCommandLine line = CPersonalCommandLine::Parse(args);
  if (!line.error.empty()) {
    err << line.error << '\n' << kUsage;
    return kExitUsage;
  }
  if (line.stats) {
    if (line.files.empty()) {
      err << kUsage;
      return kExitUsage;
    }
    return PrintStats(line.files, out);
  }
  if (line.Converts()) return Convert(line, services);
  return std::nullopt;
}

}  // namespace tessaro
