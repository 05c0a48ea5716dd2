// The route sheet as a browser shows it: every image of the page loads from disk and the
// texts read right, in headless Chromium.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <cstdio>
#include <memory>
#include <string>

#include "base/AtomicFile.h"
#include "document/RouteSheet.h"
#include "document/RouteSheetTestSupport.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "view/qt/ImageRenderer.h"
#include "view/qt/ReducedPhoto.h"

namespace tessaro {
namespace {

using testing::LoopbackServer;

constexpr const char* kBrowser = "/usr/bin/chromium";

// Marks each image of the page loaded or broken, once the page has loaded.
constexpr const char* kImageCheck =
    "<script>window.addEventListener('load', function () {"
    "  var lines = [];"
    "  for (var image of document.images)"
    "    lines.push((image.naturalWidth > 0 ? 'LOADED ' : 'BROKEN ') + image.getAttribute('src'));"
    "  var result = document.createElement('pre');"
    "  result.id = 'images';"
    "  result.textContent = lines.join('\\n');"
    "  document.body.appendChild(result);"
    "});</script>";

// Encodes a solid image of the given size as JPEG bytes, used both as the server's orthophoto and
// as the photo on disk.
std::string JpegBytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes.toStdString();
}

// Reads the command's whole standard output until end of file; if popen fails the result is empty,
// and the search for the results block then fails.
std::string OutputOf(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char block[4096];
    for (size_t n; (n = std::fread(block, 1, sizeof block, pipe)) > 0;) output.append(block, n);
    ::pclose(pipe);
  }
  return output;
}

TEST(RouteSheetBrowserTest, EveryImageLoadsAndTheTextsReadRight) {
  // Without the browser at that path the test is skipped, not failed.
  if (!std::filesystem::exists(kBrowser)) GTEST_SKIP() << "no Chromium at " << kBrowser;
  const std::string orthophoto = JpegBytes(kOrthophotoWidth, kOrthophotoHeight);
  // Every request to the loopback server gets the same orthophoto, whatever its path or query.
  LoopbackServer server([&](int socket, const std::string&) {
    LoopbackServer::Send(socket, LoopbackServer::Answer("200 OK", orthophoto));
  });
  testing::TempFolder dir;
  // The file name holds a space and '#', which the page must percent-encode in its link, checked
  // below as foto%20%231_s.jpg.
  const auto photo = dir.Write("foto #1.jpg", JpegBytes(1200, 800));
  const auto track = testing::NorthwardTrack();
  track->name = "Vuelta al lago";
  // Marker texts with non-ASCII letters, the euro sign, angle brackets and quotes check how the
  // page encodes and escapes text.
  track->markers.push_back(testing::MarkerOnPoint(*track, 37, 3700, "Ñandú €", "Cima <alta>"));
  track->markers.push_back(testing::MarkerOnPoint(*track, 12, 1200, "Fuente", "Agua 'fría'"));
  track->markers.push_back(testing::MarkerOnPoint(*track, 20, 2000, photo.string(), "foto #1.jpg"));
  // This marker carries the photo's path and is not a waypoint; the sheet writes a reduced copy
  // into sheet/fotos, checked by its width below.
  track->markers.back()->isWaypoint = false;

  const auto page = dir / "sheet" / "ruta.html";
  RouteSheetSettings settings;
  settings.server = {server.Url("/wms"), "PNOA"};
  settings.colours = {0xFFFF64, 0xFF0000, 0x0000FF, 0x000000};
  std::string told;
  RouteSheet sheet(*track, page, settings, {RenderToRgbImage, WriteReducedPhoto},
                   [&](const std::filesystem::path& file, std::string_view text) {
                     told += file.string() + ": " + std::string(text) + "\n";
                   });
  // The callback writes a 200 by 100 PNG at each path the sheet asks for and reports whether
  // saving worked.
  const auto downloads = sheet.Write([](const std::filesystem::path& png) {
    return QImage(200, 100, QImage::Format_RGB888).save(QString::fromStdString(png.string()));
  });
  ASSERT_TRUE(downloads);
  // Waits for the orthophoto downloads to end so their files exist before the browser opens the
  // page.
  downloads->Wait();
  // The sheet's message callback must not have been called for any file.
  EXPECT_EQ(told, "");
  EXPECT_TRUE(downloads->Failures().empty());
  EXPECT_EQ(QImage(QString::fromStdString((dir / "sheet/fotos/foto #1_s.jpg").string())).width(),
            kReducedPhotoWidth);

  const auto checked = dir / "sheet" / "checked.html";
  // The check script is appended after the page's own text, so it runs in the same document and
  // adds its pre block to the body.
  ASSERT_TRUE(WriteFileAtomically(checked, testing::ReadFile(page) + kImageCheck));
  // The virtual time budget lets the load event fire before the DOM is dumped; the user data
  // folder sits in the temporary folder, and error output is discarded.
  const std::string dom =
      OutputOf(std::string(kBrowser) + " --headless --disable-gpu --no-sandbox --user-data-dir=" +
               (dir / "browser").string() + " --virtual-time-budget=10000 --dump-dom 'file://" +
               checked.string() + "' 2>/dev/null");

  const size_t results = dom.find("<pre id=\"images\">");
  ASSERT_NE(results, std::string::npos) << dom;
  const std::string images = dom.substr(results);
  // An image the browser could not find or decode has zero natural width and is reported BROKEN.
  EXPECT_EQ(images.find("BROKEN"), std::string::npos) << images;
  // The profile, three orthophoto and track image pairs, and the reduced photo must all be
  // reported loaded.
  for (const char* image : {"imatges/Perfil.png", "imatges/orto_000.jpg", "imatges/track_000.png",
                            "imatges/orto_001.jpg", "imatges/track_001.png", "imatges/orto_002.jpg",
                            "imatges/track_002.png", "fotos/foto%20%231_s.jpg"}) {
    EXPECT_NE(images.find(std::string("LOADED ") + image), std::string::npos) << image;
  }
  // The page's Latin-1 and character references come back as the texts they stand for.
  EXPECT_NE(dom.find("<b>Ñandú €</b>"), std::string::npos);
  // The angle brackets stay escaped in the dump because they are text inside the bold element.
  EXPECT_NE(dom.find("<b>Cima &lt;alta&gt;</b>"), std::string::npos);
  EXPECT_NE(dom.find("<b>Agua 'fría'</b>"), std::string::npos);
  EXPECT_NE(dom.find("Vuelta al lago"), std::string::npos);
}

}  // namespace
}  // namespace tessaro
