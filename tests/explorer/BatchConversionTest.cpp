/*
 * Tests batch conversion of track files: ListBatchFiles picks files by type and orders them, and
 * ConvertBatch writes each target type beside each source under the source's full name plus the
 * new extension, reports each failure with its message, calls the progress callback per file and
 * stops when its cancel token is set.
 */
#include "explorer/BatchConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explorer/ExplorerTestSupport.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using testing::RideGpx;
using testing::TempFolder;

TrackTypeSet Types(std::string_view list) { return *TrackTypeSet::Parse(list); }

TEST(BatchConversionTest, ListsTypeByTypeInNameOrderFolderBeforeSubfolders) {
  TempFolder folder;
  fs::create_directories(folder / "sub");
  for (const char* name : {"b.tcx", "a.kml", "c.kml", "sub/d.kml", "x.plt", "n.txt", "r.FIT"}) {
    folder.Write(name, "x");
  }
  std::vector<std::string> names;
  for (const fs::path& p : ListBatchFiles(folder.Path(), Types("fit,tcx,kml"), true)) {
    names.push_back(p.lexically_relative(folder.Path()).string());
  }
  // Files come grouped by type (kml, then tcx, then fit here), by name within a type, with the
  // subfolder's files after the folder's own; the upper-case .FIT matches fit, while x.plt and
  // n.txt are left out.
  EXPECT_EQ(names, (std::vector<std::string>{"a.kml", "c.kml", "b.tcx", "r.FIT", "sub/d.kml"}));
}

TEST(BatchConversionTest, WritesEachTargetBesideItsSourceAndReportsTheBrokenFile) {
  TempFolder folder;
  // A valid PLT header followed by junk cannot be loaded, so this file is the one failure.
  folder.Write("a.plt", "OziExplorer Track Point File Version 2.1\r\nbroken");
  folder.Write("b.gpx", RideGpx("B"));
  folder.Write("c.gpx", RideGpx("C", 3));
  BatchTargets targets;
  targets.types = Types("plt,gpx");
  targets.png = true;
  std::vector<fs::path> pngs;
  targets.renderPng = [&](CTrack&, const fs::path& png) {
    pngs.push_back(png);
    return true;
  };
  std::vector<int> steps;
  const BatchOutcome outcome =
      ConvertBatch(ListBatchFiles(folder.Path(), Types("plt,gpx"), false), targets,
                   AnalysisSettings{}, [&](int done) { steps.push_back(done); });
  EXPECT_EQ(outcome.Summary(), "2 converted, 1 failed");
  ASSERT_EQ(outcome.failures.size(), 1u);
  EXPECT_EQ(outcome.failures[0].file, folder / "a.plt");
  EXPECT_EQ(outcome.failures[0].message, "No puedo abrir el fichero");
  // A failed source leaves no target file behind.
  EXPECT_FALSE(fs::exists(folder / "a.plt.plt"));
  EXPECT_FALSE(fs::exists(folder / "a.plt.gpx"));
  for (const char* written : {"b.gpx.plt", "b.gpx.gpx", "c.gpx.plt", "c.gpx.gpx"}) {
    EXPECT_TRUE(fs::exists(folder / written)) << written;
  }
  EXPECT_EQ(pngs, (std::vector<fs::path>{folder / "b.gpx.png", folder / "c.gpx.png"}));
  // Progress is reported once per file, the failed one included, with the count done so far.
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
}

TEST(BatchConversionTest, ACancelledRunStopsWithoutCountingFailures) {
  TempFolder folder;
  for (const char* name : {"a.gpx", "b.gpx", "c.gpx"}) folder.Write(name, RideGpx(name));
  BatchTargets targets;
  targets.types = Types("kml");
  CancelToken cancel;
  const BatchOutcome outcome =
      ConvertBatch(ListBatchFiles(folder.Path(), Types("gpx"), false), targets, AnalysisSettings{},
                   [&](int) { cancel.Cancel(); }, &cancel);
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(outcome.converted, 1);
  EXPECT_TRUE(outcome.failures.empty());
  EXPECT_FALSE(fs::exists(folder / "b.gpx.kml"));
}

}  // namespace
}  // namespace tessaro
