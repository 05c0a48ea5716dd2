/*
 * Runs the --library and --batch commands through RunCommandLine on scratch folders filled from
 * the test data. --library prints a comma-separated table of the tracks it finds and leaves a
 * cache file in the folders it read. --batch converts each file of the --from types into each --to
 * type next to its source, then prints the numbers converted and failed. Bad type lists and a
 * missing folder argument give 2; a missing folder or any failed file gives 1.
 */
#include "app/FolderCommands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "explorer/ExplorerCache.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

const fs::path kData = TESSARO_TEST_DATA;

TEST(FolderCommandsTest, LibraryPrintsTheExportTextAndKeepsACache) {
  TempFolder folder;
  fs::create_directories(folder / "sub");
  fs::copy_file(kData / "sample.gpx", folder / "sub" / "r.gpx");
  fs::copy_file(kData / "sample.kml", folder / "k.kml");
  std::ostringstream out, err;
  // The folder is given with a trailing separator. With --recursive, the subfolder's file is
  // listed together with its relative folder.
  EXPECT_EQ(RunCommandLine({"--library", (folder / "").string(), "--recursive"}, out, err), 0);
  const std::string text = out.str();
  EXPECT_TRUE(text.starts_with("Track, Nombre, "));
  EXPECT_NE(text.find("\nr.gpx, Ruta & Vuelta, sub, "), std::string::npos) << text;
  EXPECT_EQ(text.find("k.kml"), std::string::npos);  // not among the default types
  EXPECT_TRUE(fs::exists(folder / "sub" / std::string(kCacheFileName)));
  EXPECT_EQ(err.str(), "");  // no progress unless standard error is a terminal
}

TEST(FolderCommandsTest, BatchSaysEachFailureAndTheSummaryAndFailsWithIt) {
  TempFolder folder;
  fs::copy_file(kData / "sample.gpx", folder / "a.gpx");
  folder.Write("b.gpx", "<gpx>");
  std::ostringstream out, err;
  // The broken b.gpx fails while a.gpx goes to both types, so the status is 1 even though one file
  // converted.
  EXPECT_EQ(RunCommandLine({"--batch", folder.Path().string(), "--from", "gpx", "--to", "trk,kml"},
                           out, err),
            1);
  EXPECT_EQ(out.str(), "1 converted, 1 failed\n");
  EXPECT_EQ(err.str(), "tessaro: " + (folder / "b.gpx").string() + ": No puedo abrir el fichero\n");
  // Each output name is the whole source name with the new extension added.
  EXPECT_TRUE(fs::exists(folder / "a.gpx.trk") && fs::exists(folder / "a.gpx.kml"));
}

TEST(FolderCommandsTest, BatchReadsFitFiles) {
  TempFolder folder;
  fs::copy_file(kData / "sample.fit", folder / "ride.fit");
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"--batch", folder.Path().string(), "--from", "fit", "--to", "gpx"},
                           out, err),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "1 converted, 0 failed\n");
  EXPECT_TRUE(fs::exists(folder / "ride.fit.gpx"));
}

TEST(FolderCommandsTest, WrongTypeListsAreUsageErrors) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--library", "x", "--types", "plt,doc"},
        std::vector<std::string>{"--batch", "x", "--from", "gpx"},
        std::vector<std::string>{"--batch", "x", "--from", "png", "--to", "gpx"},
        std::vector<std::string>{"--batch", "x", "--from", "gpx", "--to", "fit"},
        std::vector<std::string>{"--batch"}}) {
    std::ostringstream out, err;
    // The cases are an unknown type, a missing --to, png as a source, fit as a target, and no
    // folder at all.
    EXPECT_EQ(RunCommandLine(args, out, err), 2) << args.back();
  }
}

TEST(FolderCommandsTest, AMissingFolderIsSaidAndFails) {
  TempFolder folder;
  const std::string missing = (folder / "missing").string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--library", missing},
        std::vector<std::string>{"--batch", missing, "--from", "gpx", "--to", "plt"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine(args, out, err), 1) << args[0];
    // The same message and status come from both commands, and nothing goes to standard output.
    EXPECT_EQ(err.str(), "tessaro: " + missing + ": not a folder that can be read\n");
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace tessaro
