/*
 * Runs the route-sheet command. It loads the track with the user's analysis settings, falls back
 * to the waypoints of the .wpt file beside it, and hands the track to RouteSheet, which writes the
 * page and may start downloads. Every failure, whether from loading, the sheet or the downloads,
 * passes through the local fail wrapper, which records it so the exit status shows it. Load
 * warnings go straight to tell and fail nothing.
 */
#include "app/RouteSheetCommand.h"

#include <system_error>

#include "app/CommandLine.h"
#include "formats/TrackLoader.h"
#include "formats/WptFile.h"
#include "model/CTrack.h"
#include "model/LoadWarningTexts.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr int kExitFailure = 1;
constexpr const char* kNoMarkersText = "El track no tiene waypoints";
constexpr const char* kWaypointExtension = ".wpt";

// A track file without markers of its own takes those of its .wpt file, as OziExplorer
// keeps them beside the .plt.
void ReadWaypointsBeside(CTrack& track, const std::filesystem::path& file) {
  if (!track.markers.empty()) return;
  std::filesystem::path waypoints = file;
  waypoints.replace_extension(kWaypointExtension);
  std::error_code error;
  // For an input already named .wpt, replace_extension gives the same path, so the comparison
  // keeps the file from being read a second time as its own waypoint file.
  if (waypoints != file && std::filesystem::is_regular_file(waypoints, error)) {
    ReadWaypointFile(track, waypoints);
  }
}

}  // namespace

int WriteRouteSheet(const CPersonalCommandLine& line, const CommandLineServices& services,
                    const RouteSheetTeller& tell) {
  // Both files are read without a size check, so the caller must supply at least two.
  const std::filesystem::path& input = line.files[0];
  const std::filesystem::path& page = line.files[1];
  bool failed = false;
  // fail is also handed to RouteSheet, so failures the sheet reports while writing set `failed` as
  // well.
  const RouteSheetTeller fail = [&](const std::filesystem::path& file, std::string_view text) {
    failed = true;
    tell(file, text);
  };
  CTrack track{AnalysisSettings::Read(SettingsStore::User())};
  if (!LoadTrack(track, input)) {
    fail(input, LoadString(kCannotOpenFileId));
    return kExitFailure;
  }
  for (const std::string& text : LoadWarningTexts(track)) tell(input, text);
  ReadWaypointsBeside(track, input);
  if (track.markers.empty()) {
    fail(input, kNoMarkersText);
    return kExitFailure;
  }
  RouteSheet sheet(track, page, RouteSheetSettings::Read(SettingsStore::User()),
                   services.routeSheetTools, fail);
  const auto downloads = sheet.Write([&](const std::filesystem::path& png) {
    // The callback renders each PNG the sheet asks for and reports false when no renderer was
    // supplied.
    return services.renderPng && services.renderPng(track, png, std::nullopt, std::nullopt);
  });
  if (downloads) {
    // Waiting first means every download has finished before its failures are read and the exit
    // status is chosen.
    downloads->Wait();
    for (const auto& failure : downloads->Failures()) fail(failure.file, failure.text);
  }
  return failed ? kExitFailure : 0;
}

}  // namespace tessaro
