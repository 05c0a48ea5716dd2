/*
 * Carries out the two folder commands, the library listing and the batch conversion. Each parses
 * its type lists into TrackTypeSet values and returns status 2 on a bad list. It then normalizes
 * the typed folder and returns 1 when the path is not a readable folder. The work then goes to the
 * library scan or the batch conversion with the user's analysis settings. Listing prints the scan
 * as text; batch conversion tells each failed file on standard error and prints a summary on
 * standard output.
 */
#include "app/FolderCommands.h"

#include <optional>
#include <system_error>
#include <string>

#include "app/CommandLine.h"
#include "explorer/BatchConversion.h"
#include "explorer/ExplorerColumns.h"
#include "explorer/LibraryScan.h"
#include "model/CTrack.h"
#include "settings/SettingsStore.h"

namespace tessaro {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr std::string_view kPngName = "png";
constexpr std::string_view kNotAFolderText = "not a folder that can be read";
constexpr std::string_view kTypesHelp =
    " takes track types separated by commas: plt,trk,gpx,kml,tcx,fit";

// The library without a trailing separator, so that the cached paths match however it was typed.
std::filesystem::path LibraryFolder(const std::filesystem::path& typed) {
  // "tracks/" normalizes to a path with an empty filename and becomes "tracks"; a root such as "/"
  // is kept as it is.
  std::filesystem::path folder = typed.lexically_normal();
  return folder.has_filename() || folder == folder.root_path() ? folder : folder.parent_path();
}

// True when `folder` is one; otherwise says so on `err`.
bool IsFolder(const std::filesystem::path& folder, std::ostream& err) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  err << "tessaro: " << folder.string() << ": " << kNotAFolderText << '\n';
  return false;
}

}  // namespace

int ListLibrary(const CPersonalCommandLine& line, std::ostream& out, std::ostream& err,
                bool showProgress) {
  // The types are checked before the folder, so a bad list gives status 2 even for a missing
  // folder.
  const std::optional<TrackTypeSet> types = TrackTypeSet::Parse(line.types);
  if (!types) {
    err << "--types" << kTypesHelp << '\n';
    return kExitUsage;
  }
  LibraryScanOptions options;
  options.library = LibraryFolder(*line.library);
  options.subfolders = line.recursive;
  // --no-cache turns the scan's cache off; by default it is used.
  options.useCache = !line.noCache;
  options.types = *types;
  if (!IsFolder(options.library, err)) return kExitFailure;
  ScanProgress progress;
  if (showProgress)
    progress = [&err](std::string_view text) { err << '\r' << text << "\x1b[K" << std::flush; };
  const std::vector<ExplorerEntry> entries =
      ScanLibrary(options, AnalysisSettings::Read(SettingsStore::User()), progress);
  // Ends the overwritten progress line before the listing goes out.
  if (showProgress) err << '\n';
  out << ExportText(entries, options.library);
  return 0;
}

int ConvertFolder(const CPersonalCommandLine& line, const CommandLineServices& services,
                  std::ostream& out, std::ostream& err) {
  BatchTargets targets;
  const std::optional<TrackTypeSet> sources = TrackTypeSet::Parse(line.from);
  // png is accepted among the --to names and reported in targets.png instead of in the set.
  const std::optional<TrackTypeSet> written = TrackTypeSet::Parse(line.to, &targets.png, kPngName);
  // Sources must name at least one type, and targets may be png alone; short-circuiting keeps
  // Writable from running on a failed parse.
  if (!sources || sources->Empty() || !written || (written->Empty() && !targets.png) ||
      !written->Writable()) {
    err << "--from" << kTypesHelp << "; --to the same but fit, or png\n";
    return kExitUsage;
  }
  const std::filesystem::path folder = LibraryFolder(*line.batch);
  if (!IsFolder(folder, err)) return kExitFailure;
  targets.types = *written;
  // The renderer captures services and line by reference, so it must not outlive this call.
  targets.renderPng = [&](CTrack& track, const std::filesystem::path& png) {
    return services.renderPng && services.renderPng(track, png, line.size, line.style);
  };
  const BatchOutcome outcome =
      ConvertBatch(ListBatchFiles(folder, *sources, line.recursive), targets,
                   AnalysisSettings::Read(SettingsStore::User()));
  for (const BatchFailure& failure : outcome.failures) {
    err << "tessaro: " << failure.file.string() << ": " << failure.message << '\n';
  }
  out << outcome.Summary() << '\n';
  // Failures are told one by one, yet the summary is always printed; the status is 1 when any file
  // failed.
  return outcome.failures.empty() ? 0 : kExitFailure;
}

}  // namespace tessaro
