/*
 * Runs `--stats` in-process through RunCommandLine, with string streams standing in for stdout and
 * stderr. Each input file gives one JSON line on `out`, in argument order. The exit status is 0
 * when every file loads, 1 when any fails and 2 when no file is given; with no arguments at all
 * RunCommandLine returns no status. Helpers build a synthetic climbing GPX and pull numbers out of
 * the JSON text. Further cases cover files whose extension lies, load warnings and UTF-8 output.
 * One case runs a child process under an address-space limit to check that a huge line-less file
 * fails on its own.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <fstream>
#include <sstream>

#include "base/CodePage.h"
#include "support/ChildProcess.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

// The address space this process takes already (threads that have come and gone leave
// their memory pools reserved), in bytes.
rlim_t AddressSpaceInUse() {
  // The first field of /proc/self/statm is the total program size in pages. If the read fails,
  // `pages` stays 0 and so does the result.
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

TEST(StatsReportTest, OneJsonLinePerFileAndFailureInTheExitStatus) {
  testing::TempFolder dir;
  const auto sample = std::string(TESSARO_TEST_DATA) + "/sample.plt";
  std::ostringstream out, err;
  // One readable file and one that does not exist, so the status is 1 while the good file still
  // gets its line.
  const std::optional<int> status =
      RunCommandLine({"--stats", sample, (dir / "missing.gpx").string()}, out, err);
  EXPECT_EQ(status, std::optional<int>(1));
  std::istringstream lines(out.str());
  std::string good, bad;
  std::getline(lines, good);
  std::getline(lines, bad);
  for (const char* field : {"\"type\":\"plt\"", "\"point_count\":", "\"ascent\":", "\"max_speed_index\":",
                            "\"moving_speed\":", "\"heart_rate\":{", "\"markers\":0",
                            "\"warnings\":[]", "\"ok\":true"}) {
    EXPECT_NE(good.find(field), std::string::npos) << field;
  }
  // The failed file's line still closes as JSON, with `ok` false as its last field.
  EXPECT_TRUE(bad.ends_with("\"ok\":false}"));
  EXPECT_NE(bad.find("No puedo abrir el fichero"), std::string::npos);

  std::ostringstream out2;
  EXPECT_EQ(RunCommandLine({"--stats", sample}, out2, err), std::optional<int>(0));
  // `--stats` without files is a usage error (2). An empty argument list yields no status at all.
  EXPECT_EQ(RunCommandLine({"--stats"}, out2, err), std::optional<int>(2));
  EXPECT_EQ(RunCommandLine({}, out2, err), std::nullopt);
}

// 3 km northwards in 100 m steps: 500 m flat, 1.5 km at 8 %, 1 km flat.
std::string ClimbingGpx() {
  std::string gpx = "<?xml version=\"1.0\"?><gpx version=\"1.1\" creator=\"t\"><trk><trkseg>";
  // There are 111195 m per degree of latitude on a sphere of radius 6371 km, so this is 100 m
  // expressed in degrees.
  constexpr double kDegreesPer100m = 100.0 / 111195.0;
  for (int i = 0; i <= 30; ++i) {
    // `rising` is 0 for i ≤ 5, climbs by one per step up to 15 at i = 20, then stays there.
    // Elevation goes 500 → 620 m, a gain of 15 × 8 = 120 m over 1500 m.
    const int rising = std::clamp(i - 5, 0, 15);
    gpx += "<trkpt lat=\"" + std::to_string(41.0 + i * kDegreesPer100m) + "\" lon=\"2.0\"><ele>" +
           std::to_string(500 + 8 * rising) + "</ele></trkpt>";
  }
  return gpx + "</trkseg></trk></gpx>";
}

// The number after the first `key` in `line`; NaN when there is none.
double NumberAfter(const std::string& line, std::string_view key) {
  double value = std::numeric_limits<double>::quiet_NaN();
  const size_t at = line.find(key);
  if (at != std::string::npos) {
    // from_chars reads a double that starts right after the key. On a parse failure it leaves
    // `value` untouched, so the result stays NaN.
    std::from_chars(line.data() + at + key.size(), line.data() + line.size(), value);
  }
  return value;
}

TEST(StatsReportTest, ClimbsAreListedWithTheirMeasures) {
  testing::TempFolder dir;
  const auto gpx = dir.Write("climb.gpx", ClimbingGpx());
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"--stats", gpx.string()}, out, err), std::optional<int>(0));
  const std::string line = out.str();
  const size_t climbs = line.find("\"climbs\":[{");
  ASSERT_NE(climbs, std::string::npos) << line;
  // `"climbs":[{` is 11 characters, so the first `"start_km"` starts at climbs+11. Searching from
  // climbs+20 can only find a second climb object, provided start_km is each object's first key.
  EXPECT_EQ(line.find("\"start_km\"", climbs + 20), std::string::npos) << "one climb only";
  // The text up to the first ']' after the key, which is the whole climbs array.
  const std::string climb = line.substr(climbs, line.find(']', climbs) - climbs);
  EXPECT_NEAR(NumberAfter(climb, "\"start_km\":"), 0.5, 0.01);
  EXPECT_NEAR(NumberAfter(climb, "\"length_m\":"), 1500, 10);
  // The gain is exact: 15 rising steps of 8 m each.
  EXPECT_NEAR(NumberAfter(climb, "\"gain_m\":"), 120, 1e-9);
  // Every rising step is 8 m per 100 m, so the mean and maximum gradients are both 8 %.
  EXPECT_NEAR(NumberAfter(climb, "\"mean_grad\":"), 8, 0.1);
  EXPECT_NEAR(NumberAfter(climb, "\"max_grad\":"), 8, 0.1);
  EXPECT_NE(climb.find("\"category\":\"4\"}"), std::string::npos) << climb;
}

// Asking is no change: a misnamed file is read where it is, as often as asked.
TEST(StatsReportTest, AMisnamedFileIsReportedAndLeftWhereItIs) {
  testing::TempFolder dir;
  const std::string data = TESSARO_TEST_DATA;
  // Each format's content is written under another format's extension, so the type must come from
  // the bytes, not the name.
  const auto pltAsGpx = dir.Write("t.gpx", testing::ReadFile(data + "/sample.plt"));
  const auto gpxAsText = dir.Write("track.txt", testing::ReadFile(data + "/sample.gpx"));
  const auto fitAsBin = dir.Write("ride.bin", testing::ReadFile(data + "/sample.fit"));
  std::ostringstream out, err;
  // The same misnamed file is passed twice. Status 0 on the second read shows the first read left
  // it in place.
  EXPECT_EQ(RunCommandLine({"--stats", pltAsGpx, pltAsGpx, gpxAsText, fitAsBin}, out, err),
            std::optional<int>(0));
  std::istringstream lines(out.str());
  for (const auto& [path, type] : {std::pair{pltAsGpx, "plt"}, {pltAsGpx, "plt"}, {gpxAsText, "gpx"},
                                   {fitAsBin, "fit"}}) {
    std::string line;
    std::getline(lines, line);
    EXPECT_NE(line.find("\"loaded_path\":\"" + path.string() + "\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"type\":\"" + std::string(type) + "\""), std::string::npos) << line;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  // Sorted by name: ride.bin, t.gpx, track.txt. Nothing has been renamed or added.
  EXPECT_EQ(files, (std::vector<std::filesystem::path>{fitAsBin, pltAsGpx, gpxAsText}));
}

TEST(StatsReportTest, WhatTheLoadMendedIsListed) {
  testing::TempFolder dir;
  std::string plt = testing::ReadFile(std::string(TESSARO_TEST_DATA) + "/sample.plt");
  // Appends a point whose latitude is `inf`. The load drops it and reports that as one warning,
  // yet the file still counts as loaded.
  plt += "inf, 2.1, 0, 328, 45000.3, , \r\n";
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"--stats", dir.Write("a.plt", plt)}, out, err), std::optional<int>(0));
  EXPECT_NE(out.str().find("\"warnings\":[\"Puntos descartados por una latitud o longitud "
                           "imposible: 1\"]"),
            std::string::npos)
      << out.str();
}

// A two-point track called `name`, with `head` (an XML declaration or nothing) in front.
std::string Gpx(std::string_view head, std::string_view name) {
  return std::string(head) + "<gpx><trk><name>" + std::string(name) +
         "</name><trkseg><trkpt lat=\"41.5\" lon=\"2.1\"><ele>500</ele></trkpt>"
         "<trkpt lat=\"41.6\" lon=\"2.2\"><ele>600</ele></trkpt></trkseg></trk></gpx>\n";
}

TEST(StatsReportTest, JsonIsValidUtf8WhateverTheBytesOfANameOrAFileName) {
  constexpr std::string_view kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const struct {
    const char* what;
    std::string fileName;
    std::string content;
    std::string expected;  // in the JSON line
  } cases[] = {
      {"Windows-1252 name, no declaration", "montseny.gpx", Gpx("", "Subida al Montseny \x96 cumbre"),
       "\"name\":\"Subida al Montseny – cumbre\""},
      {"declared UTF-8 with invalid bytes", "bad.gpx", Gpx(kUtf8Declaration, "Ruta \xFF\xC3 fin"),
       "\"name\":\"Ruta \xEF\xBF\xBD\xEF\xBF\xBD fin\""},
      {"file name not UTF-8", "ruta\xE9.gpx", Gpx("", "x"), "ruta\xEF\xBF\xBD.gpx\""},
      {"missing file whose name is not UTF-8", "", "", "falta\xEF\xBF\xBD.gpx\""},
  };
  testing::TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty `fileName` picks a path that is never written, so the report of a missing file must
    // also carry a valid name.
    const auto path = c.fileName.empty() ? dir / "falta\xE9.gpx" : dir.Write(c.fileName, c.content);
    std::ostringstream out, err;
    // The status is ignored here: only the encoding of the output matters.
    RunCommandLine({"--stats", path.string()}, out, err);
    EXPECT_TRUE(IsValidUtf8(out.str()));
    EXPECT_NE(out.str().find(c.expected), std::string::npos) << out.str();
  }
}

TEST(StatsReportTest, AHugeFileWithoutLineEndsFailsAloneUnderAMemoryLimit) {
  // Sparse files, all but their head a hole: no disk is used. Holding the whole line, as
  // its text and then decoded, would take more than the limit. A file of unknown type is
  // read to its end for the tags of the XML formats, so that one is kept smaller.
  constexpr rlim_t kMemoryAllowed = rlim_t{512} << 20;
  // A valid PLT header followed by nothing but zero bytes, so the first data line never ends.
  const std::string pltHead =
      "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\n"
      "Reserved 3\r\n0,3,65535,Ruta,0,0,2,8421376\r\n3\r\n";
  const auto sample = std::string(TESSARO_TEST_DATA) + "/sample.plt";
  struct Case {
    const char* name;
    std::string head;
    std::uintmax_t bytes;
  } cases[] = {{"plt", pltHead, std::uintmax_t{2} << 30}, {"gpx", "", std::uintmax_t{320} << 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder dir;
    const auto huge = dir.Write(std::string("huge.") + c.name, c.head);
    // Growing the file with resize_file leaves a hole where the file system supports it, so no
    // blocks are written.
    std::filesystem::resize_file(huge, c.bytes);
    // The run happens in a child under RLIMIT_AS. Its JSON lines and then the captured messages go
    // back through the pipe as one text.
    testing::ChildProcess child(
        [&](int pipe) {
          testing::MessageCapture messages;
          std::ostringstream out, err;
          RunCommandLine({"--stats", huge.string(), sample}, out, err);
          for (const auto& m : messages.Messages()) out << m << '\n';
          testing::ChildProcess::Tell(pipe, out.str());
        },
        testing::ResourceLimit{RLIMIT_AS, AddressSpaceInUse() + kMemoryAllowed});
    std::istringstream lines(child.Read());
    // Succeeded shows the child was not killed or crashed by the memory cap.
    EXPECT_TRUE(child.Succeeded());
    std::string refused, next, message;
    std::getline(lines, refused);
    std::getline(lines, next);
    std::getline(lines, message);
    // Huge file first and refused, then the sample loaded normally, then the message naming the
    // cap and the path.
    EXPECT_TRUE(refused.ends_with("\"ok\":false}")) << refused;
    EXPECT_TRUE(next.ends_with("\"ok\":true}")) << next;
    EXPECT_EQ(message, "Línea demasiado larga (más de 64 MB): " + huge.string());
  }
}

}  // namespace
}  // namespace tessaro
