#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/TrackLoader.h"
#include "model/CTrack.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

const std::string kSample = std::string(TESSARO_TEST_DATA) + "/sample.plt";

TEST(CommandLineTest, ParsesTheOptions) {
  const auto c = CPersonalCommandLine::Parse({"-C", "a.gpx", "b.gpx", "c.plt", "--size", "640x480"});
  EXPECT_TRUE(c.Converts());
  EXPECT_EQ(c.input, "b.gpx");
  EXPECT_EQ(c.output, "c.plt");
  ASSERT_TRUE(c.size);
  EXPECT_EQ(c.size->width, 640);
  EXPECT_FALSE(CPersonalCommandLine::Parse({"-C", "only.gpx"}).Converts());
  EXPECT_TRUE(CPersonalCommandLine::Parse({"-TN"}).explorerOnly);
  EXPECT_FALSE(CPersonalCommandLine::Parse({"-tn"}).error.empty());
  EXPECT_FALSE(CPersonalCommandLine::Parse({"--size", "0x5"}).error.empty());
}

TEST(CommandLineTest, ConvertsBetweenFormatsByTheOutputName) {
  for (const char* name : {"out.gpx", "out.KML", "out.tcx", "out.trk", "out.plt"}) {
    SCOPED_TRACE(name);
    testing::TempFolder dir;
    std::ostringstream out, err;
    const auto output = dir / name;
    EXPECT_EQ(RunCommandLine({"-C", kSample, output.string()}, out, err), std::optional<int>(0));
    CTrack back{AnalysisSettings{}};
    ASSERT_TRUE(LoadTrack(back, output));
    EXPECT_EQ(back.Count(), 300);
  }
}

TEST(CommandLineTest, FailuresSayWhyExitNonZeroAndWriteNothing) {
  struct Case {
    std::string input, output, message;
  } cases[] = {
      {"/nonexistent.gpx", "out.plt", "No puedo abrir el fichero"},
      {kSample, "out.xyz", "Tipo de fichero no reconocido"},
  };
  for (const auto& c : cases) {
    testing::TempFolder dir;
    testing::MessageCapture capture;
    std::ostringstream out, err;
    const auto output = dir / c.output;
    EXPECT_EQ(RunCommandLine({"-C", c.input, output.string()}, out, err), std::optional<int>(1));
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

TEST(CommandLineTest, AnUnknownOptionIsQuotedAsValidUtf8) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"--r\xE9sum\xE9"}, out, err), std::optional<int>(2));
  EXPECT_TRUE(err.str().starts_with("unknown option --r\xEF\xBF\xBDsum\xEF\xBF\xBD\n")) << err.str();
}

}  // namespace
}  // namespace tessaro
