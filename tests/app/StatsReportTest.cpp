#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/TempFolder.h"

namespace tessaro {
namespace {

TEST(StatsReportTest, OneJsonLinePerFileAndFailureInTheExitStatus) {
  testing::TempFolder dir;
  const auto sample = std::string(TESSARO_TEST_DATA) + "/sample.plt";
  std::ostringstream out, err;
  const std::optional<int> status =
      RunCommandLine({"--stats", sample, (dir / "missing.gpx").string()}, out, err);
  EXPECT_EQ(status, std::optional<int>(1));
  std::istringstream lines(out.str());
  std::string good, bad;
  std::getline(lines, good);
  std::getline(lines, bad);
  for (const char* field : {"\"type\":\"plt\"", "\"point_count\":", "\"ascent\":", "\"max_speed_index\":",
                            "\"moving_speed\":", "\"heart_rate\":{", "\"markers\":0", "\"ok\":true"}) {
    EXPECT_NE(good.find(field), std::string::npos) << field;
  }
  EXPECT_TRUE(bad.ends_with("\"ok\":false}"));
  EXPECT_NE(bad.find("No puedo abrir el fichero"), std::string::npos);

  std::ostringstream out2;
  EXPECT_EQ(RunCommandLine({"--stats", sample}, out2, err), std::optional<int>(0));
  EXPECT_EQ(RunCommandLine({"--stats"}, out2, err), std::optional<int>(2));
  EXPECT_EQ(RunCommandLine({}, out2, err), std::nullopt);
}

}  // namespace
}  // namespace tessaro
