#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "formats/TrackLoader.h"
#include "model/CTrack.h"
#include "settings/SettingsStore.h"
#include "support/ChildProcess.h"
#include "support/ElevationServer.h"
#include "support/MessageCapture.h"
#include "support/ProgramRun.h"
#include "support/SrtmTiles.h"
#include "support/TempFolder.h"
#include "support/TrackFixtures.h"

namespace tessaro {
namespace {

const std::string kSample = std::string(TESSARO_TEST_DATA) + "/sample.plt";
const std::string kPhoto = std::string(TESSARO_TEST_DATA) + "/exif/camera.jpg";

TEST(CommandLineTest, ParsesTheOptions) {
  // With three file names after -C, the last two become the input and the output.
  const auto c = CPersonalCommandLine::Parse({"-C", "a.gpx", "b.gpx", "c.plt", "--size", "640x480"});
  EXPECT_TRUE(c.Converts());
  EXPECT_EQ(c.input, "b.gpx");
  EXPECT_EQ(c.output, "c.plt");
  ASSERT_TRUE(c.size);
  EXPECT_EQ(c.size->width, 640);
  // A single file name is not enough to convert.
  EXPECT_FALSE(CPersonalCommandLine::Parse({"-C", "only.gpx"}).Converts());
  EXPECT_TRUE(CPersonalCommandLine::Parse({"-TN"}).explorerOnly);
  // Options are matched by case: -TN is known and -tn is an error.
  EXPECT_FALSE(CPersonalCommandLine::Parse({"-tn"}).error.empty());
  // A width of 0 is refused, as is 10001 on either side, while 10000 by 10000 is accepted.
  EXPECT_FALSE(CPersonalCommandLine::Parse({"--size", "0x5"}).error.empty());
  EXPECT_FALSE(CPersonalCommandLine::Parse({"--size", "10001x600"}).error.empty());
  EXPECT_FALSE(CPersonalCommandLine::Parse({"--size", "600x10001"}).error.empty());
  EXPECT_TRUE(CPersonalCommandLine::Parse({"--size", "10000x10000"}).error.empty());
  EXPECT_TRUE(CPersonalCommandLine::Parse({"--help"}).help);
  EXPECT_TRUE(CPersonalCommandLine::Parse({"--version"}).version);
  const auto altitudes =
      CPersonalCommandLine::Parse({"-C", "a.gpx", "b.gpx", "--altitudes", "--dem", "tiles"});
  EXPECT_TRUE(altitudes.altitudes);
  EXPECT_EQ(altitudes.dem, std::optional<std::filesystem::path>("tiles"));
  EXPECT_EQ(altitudes.output, "b.gpx");
  // An option that takes a value fails when no value follows it.
  EXPECT_FALSE(CPersonalCommandLine::Parse({"--dem"}).error.empty());
}

TEST(CommandLineTest, StylePicksTheCurveOfOneImage) {
  struct Case {
    const char* name;
    CurveStyle style;
  };
  for (const Case& c :
       {Case{"line", CurveStyle::kLine}, Case{"points", CurveStyle::kLineAndPoints},
        Case{"filled", CurveStyle::kFilled}, Case{"gradient", CurveStyle::kGradient}}) {
    EXPECT_EQ(CPersonalCommandLine::Parse({"--style", c.name}).style, c.style) << c.name;
  }
  // Style names must match exactly, so a capital letter fails. Leaving out --style leaves the
  // style empty.
  EXPECT_FALSE(CPersonalCommandLine::Parse({"--style", "Gradient"}).error.empty());
  EXPECT_FALSE(CPersonalCommandLine::Parse({"--style"}).error.empty());
  EXPECT_FALSE(CPersonalCommandLine::Parse({}).style);

  testing::TempFolder dir;
  std::optional<CurveStyle> drawn;
  CommandLineServices services;
  // The replaced renderPng records the style it receives, so the test sees --style reach the PNG
  // output without drawing anything.
  services.renderPng = [&drawn](CTrack&, const std::filesystem::path&, std::optional<ImageSize>,
                                std::optional<CurveStyle> style) {
    drawn = style;
    return true;
  };
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"-C", kSample, (dir / "p.png").string(), "--style", "gradient"}, out,
                           err, services),
            std::optional<int>(0));
  EXPECT_EQ(drawn, CurveStyle::kGradient);
}

TEST(CommandLineTest, OnlyADashStartsAnOption) {
  // Arguments that start with a slash are file names, not options, even when the rest matches an
  // option.
  const auto c = CPersonalCommandLine::Parse({"-C", "/C", "/TN", "/stats"});
  EXPECT_TRUE(c.error.empty());
  EXPECT_FALSE(c.explorerOnly);
  EXPECT_FALSE(c.stats);
  EXPECT_EQ(c.files, (std::vector<std::filesystem::path>{"/C", "/TN", "/stats"}));
}

TEST(CommandLineTest, HelpAndVersionGoToStandardOutput) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({option}, out, err), std::optional<int>(0));
    EXPECT_TRUE(err.str().empty());
    // --help begins with the usage line and --version with the program name, both on standard
    // output with status 0.
    EXPECT_TRUE(out.str().starts_with(option == std::string("--help") ? "usage: tessaro" : "tessaro 0."));
  }
}

TEST(CommandLineTest, ConvertsBetweenFormatsByTheOutputName) {
  // The output's extension picks the writer in either case (out.KML). Reading each file back must
  // give 300 points.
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

TEST(CommandLineTest, FailuresSayWhyAboutWhichFileExitNonZeroAndWriteNothing) {
  struct Case {
    std::string input, output, message;
    bool aboutInput;
    std::string_view inputText;  // written to `input` in the test's folder when not empty
  } cases[] = {
      {"/nonexistent.gpx", "out.plt", "No puedo abrir el fichero", true, {}},
      {kSample, "out.xyz", "Tipo de fichero no reconocido", false, {}},
      {"untimed.kml", "out.tcx", "El formato TCX necesita las horas de los puntos", false,
       kUntimedKml},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    testing::TempFolder dir;
    testing::MessageCapture capture;
    std::ostringstream out, err;
    const auto output = dir / c.output;
    // An empty inputText uses the path as given. Otherwise the text is written into the test's
    // folder and that new path is used.
    const std::string input =
        c.inputText.empty() ? c.input : dir.Write(c.input, std::string(c.inputText)).string();
    EXPECT_EQ(RunCommandLine({"-C", input, output.string()}, out, err), std::optional<int>(1));
    // An input that cannot be opened is named in the message. An unknown output type and a format
    // that needs times both name the output instead.
    const std::string about = c.aboutInput ? input : output.string();
    EXPECT_EQ(err.str(), "tessaro: " + about + ": " + c.message + "\n");
    // Nothing reaches the captured messages, so these failures are reported only on the error
    // stream.
    EXPECT_TRUE(capture.Messages().empty());
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

TEST(CommandLineTest, AMisnamedInputConvertedOntoItsCorrectNameSurvives) {
  testing::TempFolder dir;
  const std::string gpx = testing::ReadFile(std::string(TESSARO_TEST_DATA) + "/sample.gpx");
  const auto input = dir.Write("ride.plt", gpx);
  const auto output = dir / "ride.gpx";
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"-C", input.string(), output.string()}, out, err), std::optional<int>(0));
  // The misnamed input is still read, and it is left byte for byte as it was.
  EXPECT_EQ(testing::ReadFile(input), gpx);
  CTrack back{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(back, output));
  CTrack original{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(original, input));
  EXPECT_EQ(back.Count(), original.Count());
}

TEST(CommandLineTest, FurtherTracksGoWhereTheyFitAndAreCountedWhereNot) {
  struct Case {
    const char* output;
    int tracksBack;
    std::string message;
  } cases[] = {
      {"all.gpx", 3, ""},
      {"all.kml", 3, ""},
      {"first.plt", 1, ": Solo cabe un track en este tipo de fichero: se ha escrito el primero y "
                       "quedan fuera 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    testing::TempFolder dir;
    const auto input = dir.Write("three.gpx", testing::ThreeTrackGpx());
    const auto output = dir / c.output;
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"-C", input.string(), output.string()}, out, err), std::optional<int>(0));
    // Formats that hold several tracks keep all three without a word. The single-track format
    // keeps the first, says how many were left out, and still exits with 0.
    EXPECT_EQ(err.str(), c.message.empty() ? "" : "tessaro: " + output.string() + c.message);
    CTrack back{AnalysisSettings{}};
    TrackList further;
    LoadOptions options;
    options.furtherTracks = &further;
    ASSERT_TRUE(LoadTrack(back, output, nullptr, options));
    EXPECT_EQ(1 + static_cast<int>(further.size()), c.tracksBack);
    // Count is taken from the first track, which has three points in this fixture.
    EXPECT_EQ(back.Count(), 3);
  }
}

TEST(CommandLineTest, WhatTheLoadMendedIsSaidAndTheOutputWritten) {
  testing::TempFolder dir;
  std::string plt = testing::ReadFile(kSample);
  // The appended point line is discarded by the load. That is counted on the error stream, while
  // the conversion still succeeds.
  plt += "1000, 2.1, 0, 328, 45000.3, , \r\n";
  const auto input = dir.Write("mended.plt", plt);
  const auto output = dir / "out.gpx";
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"-C", input.string(), output.string()}, out, err), std::optional<int>(0));
  EXPECT_EQ(err.str(), "tessaro: " + input.string() +
                           ": Puntos descartados por una latitud o longitud imposible: 1\n");
  EXPECT_TRUE(std::filesystem::exists(output));
}

// The exit statuses as a shell sees them, from the built program itself.
TEST(CommandLineTest, TheProgramsExitStatuses) {
  struct Case {
    std::string arguments;
    int status;
  } cases[] = {
      {"--stats " + kSample, 0},
      {"--stats /nonexistent.gpx", 1},
      {"--exif " + kPhoto, 0},
      {"--exif " + kPhoto + " " + kSample, 1},
      {"--exif", 2},
      {"--no-such-option", 2},
      {"--help", 0},
      {"--version", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    // Output goes to /dev/null so that only the status is checked. WIFEXITED fails the case if the
    // program ended by a signal.
    const std::string command =
        std::string(TESSARO_EXECUTABLE) + " " + c.arguments + " >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), c.status);
  }
}

TEST(CommandLineTest, ExifPrintsEveryTagOfEachPhotoWithABlankLineBetween) {
  std::ostringstream out, err;
  // The middle file has no EXIF. Its failure makes the status 1, but the photo after it is still
  // printed.
  EXPECT_EQ(RunCommandLine({"--exif", kPhoto, kSample, kPhoto}, out, err), std::optional<int>(1));
  const std::string tags =
      "Make=Acme\nModel=Trail 7\nOrientation=Rotate 90 CW\nDateTime=2024:05:06 07:08:09\n"
      "FNumber=2.8\nExifOffset=74\nDateTimeOriginal=2024:05:06 07:08:09\n";
  EXPECT_EQ(out.str(), tags + "\n" + tags);
  EXPECT_EQ(err.str(),
            "tessaro: " + kSample + ": No puedo encontrar información EXIF en la imagen\n");
}

TEST(CommandLineTest, AnUnknownOptionIsQuotedAsValidUtf8) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"--r\xE9sum\xE9"}, out, err), std::optional<int>(2));
  // Each byte of the option that is not valid UTF-8 is quoted as the UTF-8 replacement character,
  // so the message stays valid text.
  EXPECT_TRUE(err.str().starts_with("unknown option --r\xEF\xBF\xBDsum\xEF\xBF\xBD\n")) << err.str();
}

TEST(CommandLineTest, AFullDiskFailsTheWriteAndKeepsThePreviousFile) {
  // A file size limit stands for the full disk: past it every write fails.
  constexpr rlim_t kRoomLeft = 4096;
  for (const char* name : {"out.gpx", "out.plt", "out.trk"}) {
    SCOPED_TRACE(name);
    testing::TempFolder dir;
    const auto output = dir.Write(name, "the previous file");
    // The conversion runs in a forked child so that the file size limit applies to it alone. The
    // child reports its status and error text through the pipe.
    testing::ChildProcess child(
        [&](int pipe) {
          std::ostringstream out, err;
          const auto status = RunCommandLine({"-C", kSample, output.string()}, out, err);
          // A status with no value shows as -1, which never matches the expected 1.
          testing::ChildProcess::Tell(pipe, std::to_string(status.value_or(-1)) + "\n" + err.str());
        },
        testing::ResourceLimit{RLIMIT_FSIZE, kRoomLeft});
    EXPECT_EQ(child.Read(), "1\ntessaro: " + output.string() + ": No puedo escribir el fichero\n");
    EXPECT_TRUE(child.Succeeded());
    EXPECT_EQ(testing::ReadFile(output), "the previous file");
    // The earlier file survives unchanged and is the folder's only entry, so no partial or
    // temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  }
}

// Three points without altitudes in the middle of tile N41E002.
constexpr std::string_view kFlatGpx =
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>\n"
    "<trkpt lat=\"41.5\" lon=\"2.5\"/><trkpt lat=\"41.5\" lon=\"2.5005\"/>"
    "<trkpt lat=\"41.5\" lon=\"2.501\"/>\n</trkseg></trk></gpx>\n";

// A scratch folder holding the flat track and, in tiles/, the slope tile N41E002.
class AltitudesCommandTest : public ::testing::Test {
 protected:
  // Members are built in declaration order before this body runs. So dir_ exists when tiles_,
  // input_ and output_ are derived from it and the flat track is written.
  AltitudesCommandTest() {
    std::filesystem::create_directory(tiles_);
    std::ofstream(tiles_ / "N41E002.hgt", std::ios::binary)
        << testing::SrtmTileBytes(testing::kThreeSecondSide, testing::Slope);
  }
  testing::TempFolder dir_;
  const std::filesystem::path tiles_ = dir_ / "tiles";
  const std::string input_ = dir_.Write("flat.gpx", std::string(kFlatGpx)).string();
  const std::filesystem::path output_ = dir_ / "out.gpx";
};

TEST_F(AltitudesCommandTest, AltitudesComeFromTheTileFolderBeforeTheOutputIsWritten) {
  std::ostringstream out, err;
  const std::vector<std::string> args = {"-C",         input_,   output_.string(),
                                         "--altitudes", "--dem", tiles_.string()};
  EXPECT_EQ(RunCommandLine(args, out, err), std::optional<int>(0));
  EXPECT_EQ(err.str(), "");
  CTrack track{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(track, output_));
  ASSERT_EQ(track.Count(), 3);
  EXPECT_FALSE(track.noAltitude);
  // The slope tile gives 1600 at the first point and 1.2 more at each point after it. The
  // tolerance of 0.01 allows for rounding.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(track.points.altitude[i], 1600 + 1.2 * i, 0.01) << i;
}

TEST_F(AltitudesCommandTest, WithoutUsableTilesTheCommandSaysWhyAndWritesNothing) {
  const struct {
    std::vector<std::string> options;
    std::string about, message;
  } cases[] = {
      {{"--dem", (dir_ / "none").string()}, (dir_ / "none").string(),
       "No puedo leer la carpeta de teselas"},
      {{"--dem", dir_.Path().string()}, input_,
       "Sin altura en la carpeta de teselas para 3 puntos; el primero necesita N41E002.hgt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> args = {"-C", input_, output_.string(), "--altitudes"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine(args, out, err), std::optional<int>(1));
    EXPECT_EQ(err.str(), "tessaro: " + c.about + ": " + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(output_));
  }
}

// The program run on its own, with a settings file of the test's: the elevation service
// named there, no tile folder.
class OnlineAltitudesCommandTest : public AltitudesCommandTest {
 protected:
  testing::ProgramOutcome Run(const std::string& host) {
    SettingsStore settings(dir_ / "Tessaro.conf");
    settings.Set(keys::Servidor_Alturas, host);
    // The paths are single-quoted for the shell, and the program finds its settings through
    // TESSARO_CONFIG.
    return testing::RunProgram("TESSARO_CONFIG='" + settings.File().string() + "'",
                               "-C '" + input_ + "' '" + output_.string() + "' --altitudes");
  }
};

TEST_F(OnlineAltitudesCommandTest, WithoutTilesTheServiceGivesTheAltitudes) {
  testing::ElevationServer server([](int, int positions) {
    return testing::ElevationReply{"200 OK", testing::ElevationServer::Heights(positions, 700)};
  });
  const testing::ProgramOutcome outcome = Run(server.Host());
  EXPECT_EQ(outcome.status, 0) << outcome.errorText;
  // All three points go in one request, each coordinate written with six decimals and a trailing
  // comma.
  EXPECT_EQ(server.Paths(),
            std::vector<std::string>{"/astergdem?lats=41.500000,41.500000,41.500000,&lngs=2.500000,"
                                     "2.500500,2.501000,&username=kelbrin_ops"});
  CTrack track{AnalysisSettings{}};
  ASSERT_TRUE(LoadTrack(track, output_));
  EXPECT_FALSE(track.noAltitude);
  // Heights(positions, 700) answers 700, 701 and 702 for the three points, and the output holds
  // them as given.
  EXPECT_EQ(track.points.altitude, (std::vector<double>{700, 701, 702}));
}

TEST_F(OnlineAltitudesCommandTest, AServiceMissingOrFailingIsSaidAndNothingWritten) {
  testing::ElevationServer quota([](int, int) {
    return testing::ElevationReply{"200 OK", "the daily limit of 20000 credits has been exceeded"};
  });
  const struct {
    std::string host, message;
  } cases[] = {
      {"",
       "El servicio de alturas en línea no está configurado: indique una carpeta de teselas con "
       "--dem"},
      {quota.Host(),
       "La descarga de alturas está incompleta: el servidor no ha dado la altura de 3 de 3 "
       "puntos"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    const testing::ProgramOutcome outcome = Run(c.host);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errorText, "tessaro: " + input_ + ": " + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(output_));
  }
}

}  // namespace
}  // namespace tessaro
