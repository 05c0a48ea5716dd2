/*
 * Checks RouteSheet, which sorts a track's placed markers along the track and writes an HTML page
 * with one block per marker, holding an orthophoto, a track drawing and a data box, then returns
 * an OrthophotoDownloads job that fetches the orthophotos from a WMS server in the background.
 * Loopback servers make downloads succeed, fail, stall or never start, and the page must be
 * written in every case; the last test drives the same work through the document's command and its
 * close.
 */
#include "document/RouteSheet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "document/DocumentTestSupport.h"
#include "document/RouteSheetTestSupport.h"
#include "explorer/RasterCanvas.h"
#include "settings/SettingKeys.h"
#include "support/LoopbackServer.h"
#include "support/NoThreads.h"
#include "support/TempFolder.h"

namespace tessaro {
namespace {

using testing::LoopbackServer;
using testing::MarkerOnPoint;
using testing::ReadFile;
using Clock = std::chrono::steady_clock;

// The body test servers send as an orthophoto; a successful download must store exactly these
// bytes.
const std::string kFakeJpeg = "\xFF\xD8\xFF\xE0 an orthophoto";

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The drawing tool handed to the sheet: it fills a raster of the given size with the background
// and lets the sheet draw on it.
RgbImage RenderOnRaster(int width, int height, ColorRef background,
                        const std::function<void(Canvas&)>& draw) {
  RasterCanvas canvas(width, height);
  canvas.FillRect({0, 0, width, height}, background);
  draw(canvas);
  return canvas.Image();
}

// Quick limits: a stalled server is given up within a second.
HttpLimits QuickLimits() {
  HttpLimits limits;
  limits.connectMilliseconds = 2000;
  limits.lowSpeedSeconds = 1;
  return limits;
}

// Every src="..." of the page, in order.
std::vector<std::string> ImageLinks(const std::string& page) {
  std::vector<std::string> links;
  const std::regex source("src=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), source);
       it != std::sregex_iterator(); ++it) {
    links.push_back((*it)[1]);
  }
  return links;
}

// A track of 50 points 100 m apart heading north at 41.4 N 2.1 E (UTM 31T), markers added by
// each test, and a sheet written into a scratch folder from a WMS server of the test's own.
class RouteSheetTest : public ::testing::Test {
 protected:
  // The name holds angle brackets so the page title shows they are escaped.
  RouteSheetTest() { track_->name = "Vuelta <al> lago"; }

  // The sheet lives only in this call, while the returned shared job keeps downloading after it.
  // Server problems reach told_ as "file name: text", and the profile is written as a small
  // PNG-headed file.
  std::shared_ptr<OrthophotoDownloads> WriteSheet(const std::string& server,
                                                  RouteSheetTools tools = {RenderOnRaster, {}}) {
    RouteSheetSettings settings;
    settings.server = {server, "PNOA"};
    settings.colours = {0xFFFF64, 0xFF0000, 0x0000FF, 0x000000};
    settings.limits = QuickLimits();
    RouteSheet sheet(*track_, Page(), settings, std::move(tools),
                     [this](const std::filesystem::path& file, std::string_view text) {
                       told_.push_back(file.filename().string() + ": " + std::string(text));
                     });
    return sheet.Write([](const std::filesystem::path& png) {
      return WriteFileAtomically(png, "\x89PNG\r\n\x1A\n the profile");
    });
  }
  // Added out of track order, the later point first, with markup and characters outside ASCII in
  // name and comment, so sorting and escaping both show; the distances match the points, 100 m
  // apart.
  void AddTwoMarkers() {
    track_->markers.push_back(MarkerOnPoint(*track_, 37, 3700, "Cima <b>&", "Ñandú €"));
    track_->markers.push_back(MarkerOnPoint(*track_, 12, 1200, "Fuente", "Agua 'fría'"));
  }
  std::filesystem::path Page() const { return dir_ / "ruta.html"; }

  testing::TempFolder dir_;
  std::unique_ptr<CTrack> track_ = testing::NorthwardTrack();
  std::vector<std::string> told_;
};

// A marker without a place moves to the end and gets no block or download, so Total is 2. Parcial
// is the distance since the previous marker: 3.70 - 1.20 = 2.50 km.
TEST_F(RouteSheetTest, TwoMarkersGiveAPageInTheirOrderAlongTheTrack) {
  LoopbackServer server([](int socket, const std::string&) {
    LoopbackServer::Send(socket, LoopbackServer::Answer("200 OK", kFakeJpeg));
  });
  auto unplaced = std::make_unique<CFotos>();
  unplaced->name = "Sin sitio";
  track_->markers.push_back(std::move(unplaced));
  AddTwoMarkers();
  const auto downloads = WriteSheet(server.Url("/wms"));
  ASSERT_TRUE(downloads);
  downloads->Wait();
  EXPECT_EQ(downloads->Total(), 2);
  EXPECT_EQ(track_->markers[2]->name, "Sin sitio");  // last, and left out of the page
  EXPECT_TRUE(downloads->Failures().empty());
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(track_->markers[0]->name, "Fuente");

  const std::string page = ReadFile(Page());
  EXPECT_TRUE(page.starts_with(
      "<html><head><title>Rutometro generado por Tessaro</title><meta http-equiv=\"Content-Type\""
      " content=\"text/html; charset=iso-8859-1\">\r\n</head><body bgcolor=\"#FFFFDF\" "
      "text=\"#0000F0\"><table><tr><td><center><h1><font face=\"Arial, Helvetica, sans-serif\">"
      "Vuelta &lt;al&gt; lago</font></h1></center></td></tr>"));
  EXPECT_TRUE(page.ends_with("</div></div><br>\r\n</body></html>"));
  EXPECT_EQ(page.find("img002"), std::string::npos);
  EXPECT_EQ(page.find("Sin sitio"), std::string::npos);
  // Apostrophes become &#39;, and characters outside the page's charset become numeric entities,
  // as the euro sign in the second marker's comment does.
  const std::string first =
      "\r\n<div id=\"img000\" style=\"position:relative; width:800; height:412; z-index:2\">\r\n"
      "<img src=\"imatges/orto_000.jpg\">\r\n"
      "<div id=\"png000\" style=\"position:absolute; top: 0; left: 0; width:618; height:412; "
      "z-index:3\">\r\n<img src=\"imatges/track_000.png\"></td>\r\n</div>\r\n"
      "<div id=\"datos000\" style=\"position:absolute; top: 300; left: 20; width:578; z-index:4; "
      "layer-background-color: #FFFFFF; background-color: #FFFFFF; filter:alpha(opacity=50); "
      "-moz-opacity:.50; opacity:.50;\">\r\n"
      "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" align=\"left\">\r\n"
      "<tr><td>Distancia:</td><td><b>1.20 km</b></td></tr>\r\n"
      "<tr><td>Parcial:</td><td><b>1.20 km</b></td></tr>\r\n"
      "<tr><td>Waypoint:</td><td><b>Fuente</b></td></tr>\r\n"
      "<tr><td>Comentario:</td><td><b>Agua &#39;fr\xED"
      "a&#39;</b></td></tr></table>\r\n"
      "</div></div><br>\r\n";
  const size_t second = page.find("<div id=\"img001\"");
  EXPECT_NE(page.find(first), std::string::npos);
  EXPECT_LT(page.find(first), second);
  const std::string rest = page.substr(second);
  EXPECT_NE(rest.find("<img src=\"imatges/orto_001.jpg\">"), std::string::npos);
  EXPECT_NE(rest.find("Distancia:</td><td><b>3.70 km</b>"), std::string::npos);
  EXPECT_NE(rest.find("Parcial:</td><td><b>2.50 km</b>"), std::string::npos);
  EXPECT_NE(rest.find("<b>Cima &lt;b&gt;&amp;</b>"), std::string::npos);
  EXPECT_NE(rest.find("<b>\xD1\x61nd\xFA &#8364;</b>"), std::string::npos);

  // Every image link in the page points at a file that exists beside it.
  const auto links = ImageLinks(page);
  EXPECT_EQ(links.size(), 5u);
  for (const std::string& link : links) {
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_.Path() / link)) << link;
  }
  // The orthophoto is stored byte for byte, and the request is a WMS GetMap with the layer from
  // the settings and the sheet's own user agent.
  EXPECT_EQ(ReadFile(dir_ / "imatges/orto_001.jpg"), kFakeJpeg);
  EXPECT_TRUE(
      server.LastRequest().starts_with("GET /wms?Service=WMS&Version=1.1.1&Request=GetMap&BBox="));
  EXPECT_NE(server.LastRequest().find(
                "&SRS=EPSG:23031&Width=618&Height=421&Layers=PNOA&Format=image/jpeg HTTP/1.1\r\n"),
            std::string::npos);
  EXPECT_NE(server.LastRequest().find("\r\nUser-Agent: ORTOFOTOS\r\n"), std::string::npos);
}

// Every failure names its file in imatges, leaves no file there, and carries one text per cause: a
// body that is no image, or the connection text for both a closed connection and an error status.
// The page and the track drawings are written anyway.
TEST_F(RouteSheetTest, AServerThatFailsLosesOnlyItsImagesAndIsSaid) {
  struct Case {
    const char* what;
    LoopbackServer::Handler handler;
    const char* text;
  };
  const Case cases[] = {
      {"an error text",
       [](int socket, const std::string&) {
         LoopbackServer::Send(socket, LoopbackServer::Answer("200 OK", "<ServiceException/>"));
       },
       "El servidor WMS no ha devuelto una imagen"},
      {"a closed connection", [](int, const std::string&) {}, "Error de conexión"},
      {"an error status",
       [](int socket, const std::string&) {
         LoopbackServer::Send(socket, LoopbackServer::Answer("500 Oops", kFakeJpeg));
       },
       "Error de conexión"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackServer server(c.handler);
    track_->markers.clear();
    AddTwoMarkers();
    const auto downloads = WriteSheet(server.Url("/wms"));
    downloads->Wait();
    const auto failures = downloads->Failures();
    ASSERT_FALSE(failures.empty());
    for (const auto& failure : failures) {
      EXPECT_EQ(failure.text, c.text);
      EXPECT_EQ(failure.file.parent_path(), dir_ / "imatges");
      EXPECT_FALSE(std::filesystem::exists(failure.file));
    }
    const std::string page = ReadFile(Page());
    EXPECT_NE(page.find("3.70 km"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "imatges/track_001.png"));
  }
}

TEST_F(RouteSheetTest, ImagesNoWorkerReachedAreSaidOnceEveryWorkerHasFailed) {
  LoopbackServer server([](int socket, const std::string&) {
    LoopbackServer::Send(socket, LoopbackServer::Answer("500 Oops", ""));
  });
  // Two more markers than workers, with every request failing: each marker gets one failure, and
  // the two no worker reached are reported as never tried once every worker has failed.
  constexpr int kMarkers = OrthophotoDownloads::kMostWorkers + 2;
  for (int i = 0; i < kMarkers; ++i) {
    track_->markers.push_back(MarkerOnPoint(*track_, i * 4, i * 400.0, "M", "m"));
  }
  const auto downloads = WriteSheet(server.Url("/wms"));
  downloads->Wait();
  int notTried = 0;
  for (const auto& failure : downloads->Failures()) {
    // The comparison adds 1 for each matching text.
    notTried += failure.text == "No se ha descargado: fallaron las descargas anteriores";
  }
  EXPECT_EQ(downloads->Failures().size(), static_cast<size_t>(kMarkers));
  EXPECT_EQ(notTried, 2);
}

// The server never answers; Cancel then Wait must end within 2.5 s, report no failures for the
// cancelled images, and leave the page already written.
TEST_F(RouteSheetTest, CancellingAStalledDownloadReturnsPromptly) {
  LoopbackServer server([&](int, const std::string&) { server.Stall(); });
  AddTwoMarkers();
  const auto downloads = WriteSheet(server.Url("/wms"));
  ASSERT_TRUE(downloads->Running());
  const auto start = Clock::now();
  downloads->Cancel();
  downloads->Wait();
  EXPECT_LT(SecondsSince(start), 2.5);
  EXPECT_FALSE(downloads->Running());
  EXPECT_TRUE(downloads->Failures().empty());
  EXPECT_TRUE(std::filesystem::exists(Page()));
}

// Without threads no download starts: a single failure names the images folder itself, and the
// page is written regardless.
TEST_F(RouteSheetTest, WithoutThreadsTheDownloadsFailAndThePageIsStillWritten) {
  AddTwoMarkers();
  std::shared_ptr<OrthophotoDownloads> downloads;
  {
    testing::NoThreads none;
    downloads = WriteSheet("http://127.0.0.1:9/wms");
  }
  EXPECT_FALSE(downloads->Running());
  ASSERT_EQ(downloads->Failures().size(), 1u);
  EXPECT_EQ(downloads->Failures()[0].file, dir_ / "imatges");
  EXPECT_EQ(downloads->Failures()[0].text, "No puedo arrancar la descarga");
  EXPECT_NE(ReadFile(Page()).find("Distancia:"), std::string::npos);
}

// A server that is not HTTP is refused before any download; told_ shows the last part of the
// server URL's path before the text.
TEST_F(RouteSheetTest, AnFtpServerIsRefusedAndThePageStillWritten) {
  AddTwoMarkers();
  const auto downloads = WriteSheet("ftp://127.0.0.1/wms");
  EXPECT_EQ(downloads->Total(), 0);
  EXPECT_EQ(told_, std::vector<std::string>{"wms: Solo protocolo HTTP"});
  EXPECT_NE(ReadFile(Page()).find("Distancia:"), std::string::npos);
}

TEST_F(RouteSheetTest, APhotoIsCopiedOnceAndShownReducedWhenItCanBe) {
  struct Case {
    bool reducer;
    const char* link;
  };
  for (const Case c : {Case{true, "fotos/foto%201_s.jpg"}, Case{false, "fotos/foto%201.jpg"}}) {
    SCOPED_TRACE(c.link);
    // The photo already lies where its copy goes: it must survive being its own copy.
    std::filesystem::create_directories(dir_ / "fotos");
    const auto photo = dir_.Write("fotos/foto 1.jpg", kFakeJpeg);
    track_->markers.clear();
    track_->markers.push_back(MarkerOnPoint(*track_, 20, 2000, photo.string(), "foto 1.jpg"));
    track_->markers.back()->isWaypoint = false;
    PhotoReducer reducer;
    if (c.reducer) {
      // Accepts only kReducedPhotoWidth and writes the source plus a suffix, so the test can tell
      // which file was made.
      reducer = [](const std::filesystem::path& from, const std::filesystem::path& to, int width) {
        return width == kReducedPhotoWidth && WriteFileAtomically(to, ReadFile(from) + " reduced");
      };
    }
    WriteSheet("ftp://nowhere", {RenderOnRaster, reducer});
    const std::string page = ReadFile(Page());
    EXPECT_NE(page.find(std::string("<br><br><img src=\"") + c.link + "\"><br><br>\r\n"),
              std::string::npos);
    EXPECT_EQ(ReadFile(photo), kFakeJpeg);
    EXPECT_EQ(std::filesystem::exists(dir_ / "fotos/foto 1_s.jpg"), c.reducer);
    // Clears fotos so the reduced copy from the first case cannot satisfy the second case's check.
    std::filesystem::remove_all(dir_ / "fotos");
  }
}

// The document's command, with a server that never answers: closing the document cancels
// and waits for the downloads, promptly.
class RouteSheetDocumentTest : public testing::DocumentFixture {};

// The command is enabled by the one waypoint and disabled on an empty document. Running it shows a
// notice first, saves to the path the UI returns, writes the page and renders the profile into
// imatges/Perfil.png, leaving a job running against the stalled server; closing must stop it
// within 2.5 s.
TEST_F(RouteSheetDocumentTest, TheCommandWantsMarkersAndClosingTheDocumentStopsItsDownloads) {
  LoopbackServer server([&](int, const std::string&) { server.Stall(); });
  store.Set(keys::ServidorWMS, server.Url("/wms"));
  const auto gpx = dir.Write("ruta.gpx", testing::Gpx(testing::GpxWaypoint("Fuente", 41.4005) +
                                                      testing::GpxTrack("Ruta", 41.4, 20)));
  CTessaroDoc* document = List().Open(gpx);
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(document->Track().markers.size(), 1u);
  EXPECT_TRUE(document->State(CommandId::kRouteSheet).enabled);
  ui.savePath = dir / "ruta.html";
  document->Execute(CommandId::kRouteSheet);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_TRUE(ui.messages[0].starts_with("Esta opción esta en fase de pruebas"));
  ASSERT_TRUE(document->RouteSheetJob());
  EXPECT_TRUE(document->RouteSheetJob()->Running());
  EXPECT_EQ(document->RouteSheetPage(), dir / "ruta.html");
  EXPECT_TRUE(std::filesystem::exists(dir / "ruta.html"));
  EXPECT_EQ(renderedPngs, std::vector<std::filesystem::path>{dir / "imatges" / "Perfil.png"});

  const auto start = Clock::now();
  List().Close(*document);
  EXPECT_LT(SecondsSince(start), 2.5);

  CTessaroDoc& empty = List().New();
  EXPECT_FALSE(empty.State(CommandId::kRouteSheet).enabled);
}

}  // namespace
}  // namespace tessaro
