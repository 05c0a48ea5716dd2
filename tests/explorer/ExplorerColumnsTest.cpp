/*
 * Tests how the explorer turns entries into column text and order: TimeText, a sort toggled by
 * clicking columns and applied to a list, the subfolder column taken relative to the library
 * folder, and the comma-separated export.
 */
#include "explorer/ExplorerColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

TEST(ExplorerColumnsTest, TimeShowsWholeHoursAndRoundedMinutes) {
  // Minutes round to the nearest one, so 2:59:40 carries into 3h:00m and 1:05:29 gives 1h:05m;
  // hours go past 24 without wrapping.
  const std::vector<std::pair<double, std::string>> cases = {{2 * 3600 + 59 * 60 + 40, "3h:00m"},
                                                             {0, "0h:00m"},
                                                             {3600 + 5 * 60 + 29, "1h:05m"},
                                                             {25 * 3600 + 40, "25h:01m"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeText(seconds), text) << seconds;
}

ExplorerEntry Entry(const std::string& path, double ascent) {
  ExplorerEntry e = ListedEntry(path, 0);
  e.ascent = ascent;
  return e;
}

std::vector<std::string> Files(const std::vector<ExplorerEntry>& entries) {
  std::vector<std::string> files;
  for (const auto& e : entries) files.push_back(e.path.filename().string());
  return files;
}

TEST(ExplorerColumnsTest, SecondClickOnAColumnReversesTheOrder) {
  std::vector<ExplorerEntry> entries = {Entry("/l/b.plt", 10), Entry("/l/c.plt", 30),
                                        Entry("/l/a.plt", 20)};
  ExplorerSort sort;
  // The first click on a column sorts ascending, a second click on it reverses, and clicking
  // another column starts ascending on that one.
  sort.Click(kColumnAscent);
  sort.Apply(entries, "/l");
  EXPECT_EQ(Files(entries), (std::vector<std::string>{"b.plt", "a.plt", "c.plt"}));
  sort.Click(kColumnAscent);
  sort.Apply(entries, "/l");
  EXPECT_EQ(Files(entries), (std::vector<std::string>{"c.plt", "a.plt", "b.plt"}));
  sort.Click(kColumnTrack);
  sort.Apply(entries, "/l");
  EXPECT_EQ(Files(entries), (std::vector<std::string>{"a.plt", "b.plt", "c.plt"}));
}

TEST(ExplorerColumnsTest, SubfolderIsRelativeToTheLibraryAndDotAtItsTop) {
  EXPECT_EQ(ColumnText(Entry("/l/a.plt", 0), kColumnSubfolder, "/l"), ".");
  EXPECT_EQ(ColumnText(Entry("/l/x/y/a.plt", 0), kColumnSubfolder, "/l"), "x/y");
}

TEST(ExplorerColumnsTest, ExportOfATrackWithoutTimesLeavesItsTwoValuesEmpty) {
  ExplorerEntry e = Entry("/l/s/a.gpx", 12.5);
  e.name = "Ruta";
  e.dist3d = 12345;
  e.pointCount = 7;
  e.datum = "WGS 84";
  e.utmBox = {400000, 4500000, 401000, 4502000};
  e.descent = 3;
  e.meanPosGrad = 1.25;
  e.meanNegGrad = 2;
  e.maxAlt = 300;
  e.minAlt = 100.004;
  e.noTime = true;
  e.fileTime = 36 * 3600;  // noon on 2 January 1970 in UTC: that day in every time zone
  const std::string text = ExportText({e}, "/l");
  const std::string line = text.substr(text.find('\n') + 1);
  // After the first ", " come the name, subfolder, date and the distance 12345 shown as 12.35,
  // then numbers with two decimals; the two empty fields are the time values left blank for
  // noTime.
  EXPECT_EQ(line.substr(line.find(", ") + 2),
            "Ruta, s, 02/01/1970, 12.35, 7, WGS 84, [400000 - 4500000]-[401000 - 4502000], "
            "12.50, 3.00, 1.25, 2.00, 300.00, 100.00, , , 200.00, \n");
  EXPECT_TRUE(text.starts_with("Track, Nombre, Subdirectorio, Modificado, Km, "));
}

}  // namespace
}  // namespace tessaro
