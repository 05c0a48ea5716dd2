#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/TrackLoader.h"
#include "model/CTrack.h"
#include "support/ChildProcess.h"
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

TEST(CommandLineTest, AFullDiskFailsTheWriteAndKeepsThePreviousFile) {
  // A file size limit stands for the full disk: past it every write fails.
  constexpr rlim_t kRoomLeft = 4096;
  for (const char* name : {"out.gpx", "out.plt", "out.trk"}) {
    SCOPED_TRACE(name);
    testing::TempFolder dir;
    const auto output = dir.Write(name, "the previous file");
    testing::ChildProcess child(
        [&](int pipe) {
          testing::MessageCapture messages;
          std::ostringstream out, err;
          const auto status = RunCommandLine({"-C", kSample, output.string()}, out, err);
          testing::ChildProcess::Tell(pipe, std::to_string(status.value_or(-1)) + "\n");
          for (const auto& m : messages.Messages()) testing::ChildProcess::Tell(pipe, m + "\n");
        },
        testing::ResourceLimit{RLIMIT_FSIZE, kRoomLeft});
    EXPECT_EQ(child.Read(), "1\nNo puedo escribir el fichero " + output.string() + "\n");
    EXPECT_TRUE(child.Succeeded());
    EXPECT_EQ(testing::ReadFile(output), "the previous file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  }
}

}  // namespace
}  // namespace tessaro
