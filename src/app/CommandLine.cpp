/*
 * Runs the one-shot modes of the command line and returns their exit status. It parses the
 * arguments, reports usage errors, then dispatches to the route sheet, statistics, EXIF listing,
 * library listing, folder conversion or single-file conversion. Messages about a file go to
 * standard error through Tell. Conversion loads the input with its further tracks, can fill
 * altitudes from a tile folder or the elevation service, checks that the output type can hold the
 * track, then writes a track file or a PNG through the caller's renderer. When no mode applies it
 * returns no status.
 */
#include "app/CommandLine.h"

#include <string_view>

#include "app/FolderCommands.h"
#include "app/RouteSheetCommand.h"
#include "app/StatsReport.h"
#include "base/CodePage.h"
#include "document/DocumentTexts.h"
#include "document/exif/ExifBlock.h"
#include "formats/TrackLoader.h"
#include "formats/TrackWriter.h"
#include "model/CTrack.h"
#include "model/ElevationDownload.h"
#include "model/LoadWarningTexts.h"
#include "model/dem/SrtmTileFolder.h"
#include "model/dem/TileAltitudes.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

// Status 0 is success, 1 a command that failed on some file, 2 arguments that could not be used.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kUnknownTypeMessage = 62463;
constexpr int kNoSplitting = -1;
constexpr size_t kRouteSheetFiles = 2;  // the track and the page
constexpr std::string_view kProgramName = "tessaro";
constexpr std::string_view kOnlyFirstTrackText =
    "Solo cabe un track en este tipo de fichero: se ha escrito el primero y quedan fuera ";
constexpr std::string_view kNoAltitudeSourceText =
    "El servicio de alturas en línea no está configurado: indique una carpeta de teselas "
    "con --dem";
constexpr std::string_view kUnreadableTileFolderText = "No puedo leer la carpeta de teselas";

constexpr const char* kUsage =
    "usage: tessaro -C INPUT OUTPUT      convert a track (.plt .trk .gpx .kml .tcx) or\n"
    "                                    render its profile (.png) [--size WxH]\n"
    "                                    [--style line|points|filled|gradient]\n"
    "                   [--altitudes [--dem DIR]]\n"
    "                                    with terrain altitudes from the elevation\n"
    "                                    tiles of DIR (N41E002.hgt ...), or from the\n"
    "                                    elevation service without tiles\n"
    "       tessaro --stats FILE...      print each track's statistics as one JSON line\n"
    "       tessaro --exif PHOTO...      print each photo's EXIF tags, one Tag=value a line\n"
    "       tessaro --library DIR [--recursive] [--no-cache] [--types plt,trk,gpx,kml,tcx,fit]\n"
    "                                    list a track library as text, one line per track\n"
    "       tessaro --batch DIR --from plt,trk,gpx,kml,tcx,fit --to plt,trk,gpx,kml,tcx,png\n"
    "                   [--recursive]    convert every track of a folder\n"
    "       tessaro --route-sheet TRACK OUT.html\n"
    "                                    write the route sheet of the track's waypoints:\n"
    "                                    orthophotos from the WMS server, track overlays\n"
    "       tessaro --help | --version\n";

// One message line on standard error, naming the file it is about.
void Tell(std::ostream& err, const std::filesystem::path& file, std::string_view text) {
  err << kProgramName << ": " << file.string() << ": " << text << '\n';
}

int PrintStats(const std::vector<std::filesystem::path>& files, std::ostream& out,
               std::ostream& err) {
  bool allLoaded = true;
  // The settings are read once and shared by every report.
  const AnalysisSettings settings = AnalysisSettings::Read(SettingsStore::User());
  for (const auto& file : files) {
    bool ok = false;
    // The report line is printed even when ok comes back false, and the error follows it.
    out << StatsReport(file, settings, ok) << '\n';
    if (!ok) Tell(err, file, LoadString(kCannotOpenFileId));
    // Every file is still reported after a failure; the status is 1 when any could not be loaded.
    allLoaded = allLoaded && ok;
  }
  return allLoaded ? 0 : kExitFailure;
}

// What "Ver EXIF..." shows for each photo, with a blank line between photos.
int PrintExif(const std::vector<std::filesystem::path>& photos, std::ostream& out,
              std::ostream& err) {
  bool allRead = true;
  bool first = true;
  for (const auto& photo : photos) {
    const auto block = ExifBlock::Read(photo);
    // A photo whose block describes nothing is treated like one with no block.
    const std::string description = block ? block->Describe() : std::string();
    if (description.empty()) {
      Tell(err, photo, LoadString(kNoExifMessage));
      allRead = false;
      continue;
    }
    // The separator goes before each photo but the first, so no blank line precedes the first one.
    out << (first ? "" : "\n") << description;
    first = false;
  }
  return allRead ? 0 : kExitFailure;
}

bool IsPng(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  // Shorter names cannot end in png. The test reads the name's last three letters, in any case, so
  // "Profile.PNG" counts.
  if (name.size() < 3) return false;
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name.ends_with("png");
}

std::vector<const CTrack*> Pointers(const TrackList& tracks) {
  std::vector<const CTrack*> pointers;
  for (const auto& track : tracks) pointers.push_back(track.get());
  return pointers;
}

// Writes the loaded track and, where the output holds several, the file's further tracks;
// says how many were left out where it holds one.
bool WriteOutput(const CPersonalCommandLine& line, CTrack& track, const TrackList& further,
                 const CommandLineServices& services, std::ostream& err) {
  const TrackFileType type = TypeFromFileName(line.output);
  // A PNG is drawn from the loaded track alone; without a renderPng service it counts as not
  // written.
  const bool written =
      IsPng(line.output)
          ? services.renderPng && services.renderPng(track, line.output, line.size, line.style)
          : WriteTrackFile(track, line.output, type, kNoSplitting, Pointers(further));
  // The notice comes only after a successful write to a one-track type; three further tracks end
  // it with 3.
  if (written && !HoldsSeveralTracks(type) && !further.empty()) {
    Tell(err, line.output, std::string(kOnlyFirstTrackText) + std::to_string(further.size()));
  }
  return written;
}

// The folder of elevation tiles: --dem, else the setting; empty when neither names one.
std::filesystem::path TileFolder(const CPersonalCommandLine& line) {
  // An unset setting gives an empty path, which sends AddAltitudes to the elevation service.
  return line.dem ? *line.dem
                  : std::filesystem::path(SettingsStore::User().Get(keys::Carpeta_Alturas));
}

// Gives `each` of the tracks its altitudes with `add`, which says what it could not do; false
// when any track was left without.
template <typename AddTo>
bool AddToEveryTrack(CTrack& track, const TrackList& further, AddTo add) {
  bool complete = add(track);
  // The call comes before &&, so every further track is still tried after a failure and each
  // failure is told.
  for (const auto& other : further) complete = add(*other) && complete;
  return complete;
}

bool AddFolderAltitudes(const CPersonalCommandLine& line, const std::filesystem::path& folder,
                      CTrack& track, const TrackList& further, std::ostream& err) {
  std::error_code error;
  // The error_code overload does not throw; a path that cannot be checked counts as not a folder.
  if (!std::filesystem::is_directory(folder, error)) {
    Tell(err, folder, kUnreadableTileFolderText);
    return false;
  }
  // One tile folder serves every track.
  SrtmTileFolder tiles(folder);
  return AddToEveryTrack(track, further, [&](CTrack& each) {
    // A returned gap describes what the tiles lacked; the message names the input file.
    const auto gap = AddTileAltitudes(each, tiles);
    if (gap) Tell(err, line.input, TileGapText(*gap));
    return !gap;
  });
}

// Blocks while the service answers. A track left incomplete is said and nothing is written:
// a file with some heights missing would pass for a finished one.
bool AddServiceAltitudes(const CPersonalCommandLine& line, CTrack& track,
                         const TrackList& further, std::ostream& err) {
  const ElevationService service = ElevationService::Read(SettingsStore::User());
  // Without a configured service nothing is downloaded and the conversion fails.
  if (!service.Configured()) {
    Tell(err, line.input, kNoAltitudeSourceText);
    return false;
  }
  return AddToEveryTrack(track, further, [&](CTrack& each) {
    const ElevationResult result = DownloadTrackAltitudes(each, service);
    // Any outcome other than complete fails that track.
    const bool complete = result.outcome == ElevationOutcome::kComplete;
    if (!complete) Tell(err, line.input, ElevationIncompleteText(result));
    return complete;
  });
}

// Gives the loaded track and the file's further tracks their altitudes: from the tile folder
// when one is named, else from the elevation service. False, each failure said, when any
// track is left without (the output is then not written).
bool AddAltitudes(const CPersonalCommandLine& line, CTrack& track, const TrackList& further,
                  std::ostream& err) {
  const std::filesystem::path folder = TileFolder(line);
  return folder.empty() ? AddServiceAltitudes(line, track, further, err)
                        : AddFolderAltitudes(line, folder, track, further, err);
}

int Convert(const CPersonalCommandLine& line, const CommandLineServices& services,
            std::ostream& err) {
  const TrackFileType type = TypeFromFileName(line.output);
  // PNG outputs have no track type, so only track outputs must name a known one, and this is
  // checked before anything is loaded.
  if (!IsPng(line.output) && type == TrackFileType::kUnknown) {
    Tell(err, line.output, LoadString(kUnknownTypeMessage));
    return kExitFailure;
  }
  CTrack track{AnalysisSettings::Read(SettingsStore::User())};
  TrackList further;
  // The input's other tracks are gathered here instead of being dropped.
  LoadOptions options;
  options.furtherTracks = &further;
  if (!LoadTrack(track, line.input, nullptr, options)) {
    Tell(err, line.input, LoadString(kCannotOpenFileId));
    return kExitFailure;
  }
  // Load warnings are told but do not stop the conversion.
  for (const std::string& text : LoadWarningTexts(track)) Tell(err, line.input, text);
  // Altitudes come before the fitness check and the write, so both see the filled track.
  if (line.altitudes && !AddAltitudes(line, track, further, err)) return kExitFailure;
  // A non-empty reason means the output type cannot take this track; it is told against the output
  // file.
  if (const std::string_view unfit = WhyTrackUnfitFor(track, type); !unfit.empty()) {
    Tell(err, line.output, unfit);
    return kExitFailure;
  }
  if (!WriteOutput(line, track, further, services, err)) {
    Tell(err, line.output, kCannotWriteText);
    return kExitFailure;
  }
  return 0;
}

}  // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err, const CommandLineServices& services) {
  const CPersonalCommandLine line = CPersonalCommandLine::Parse(args);
  // A parse error wins over every other option, --help included.
  if (!line.error.empty()) {
    std::string error;  // may quote an argument in any bytes
    AppendValidUtf8(line.error, error);
    // The usage follows the message on standard error, and the status is 2.
    err << error << '\n' << kUsage;
    return kExitUsage;
  }
  // --help is answered before --version when both are given.
  if (line.help) {
    out << kUsage;
    return 0;
  }
  if (line.version) {
    out << kProgramName << ' ' << TESSARO_VERSION << '\n';
    return 0;
  }
  // These modes need at least one file; the route sheet needs exactly the track and the page.
  if ((line.stats || line.exif) && line.files.empty()) {
    err << kUsage;
    return kExitUsage;
  }
  if (line.routeSheet && line.files.size() != kRouteSheetFiles) {
    err << kUsage;
    return kExitUsage;
  }
  // Modes are tried in this order, so --stats together with --library prints statistics only.
  if (line.routeSheet) {
    return WriteRouteSheet(line, services, [&err](const std::filesystem::path& file,
                                                  std::string_view text) { Tell(err, file, text); });
  }
  if (line.stats) return PrintStats(line.files, out, err);
  if (line.exif) return PrintExif(line.files, out, err);
  if (line.library) return ListLibrary(line, out, err, services.errIsTerminal);
  if (line.batch) return ConvertFolder(line, services, out, err);
  // -C with fewer than two files falls through, leaving the interactive program to open the file.
  if (line.Converts()) return Convert(line, services, err);
  // No mode applies, and the caller starts the interactive program.
  return std::nullopt;
}

}  // namespace tessaro
