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

// A track without times: KML has none.
constexpr std::string_view kUntimedKml =
    "<kml><Placemark><LineString><coordinates>2.1,41.4,10 2.2,41.5,20</coordinates>"
    "</LineString></Placemark></kml>";

TEST(CommandLineTest, FailuresSayWhyExitNonZeroAndWriteNothing) {
  struct Case {
    std::string input, output, message;
    std::string_view inputText;  // written to `input` in the test's folder when not empty
  } cases[] = {
      {"/nonexistent.gpx", "out.plt", "No puedo abrir el fichero", {}},
      {kSample, "out.xyz", "Tipo de fichero no reconocido", {}},
      {"untimed.kml", "out.tcx", "El formato TCX necesita las horas de los puntos", kUntimedKml},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    testing::TempFolder dir;
    testing::MessageCapture capture;
    std::ostringstream out, err;
    const auto output = dir / c.output;
    const std::string input = c.inputText.empty() ? c.input : dir.Write(c.input, std::string(c.inputText)).string();
    EXPECT_EQ(RunCommandLine({"-C", input, output.string()}, out, err), std::optional<int>(1));
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

}  // namespace
}  // namespace tessaro
