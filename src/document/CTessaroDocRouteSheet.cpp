// The document's route sheet: the page is written at once, its orthophotos arrive on workers
// that the windowed program follows (DocumentServices::followRouteSheet).

#include <string>
#include <vector>

#include "document/CTessaroDoc.h"
#include "document/DocumentList.h"
#include "document/DocumentUi.h"
#include "document/RouteSheet.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr int kExperimentalNotice = 62465;
constexpr const char* kAnyHtml = "*.html";
constexpr const char* kHtmlExtension = "html";

}  // namespace

void CTessaroDoc::MakeRouteSheet() {
  Tell(LoadString(kExperimentalNotice));
  if (track_->markers.empty()) return;
  const auto page = list_.Ui().AskSavePath(DialogFolder() / kAnyHtml, kHtmlExtension);
  if (!page) return;
  // One sheet at a time: the last one's downloads, cancelled, end within about a second.
  StopRouteSheet();
  const DocumentServices& services = list_.Services();
  std::string problems;
  RouteSheet sheet(*track_, *page, RouteSheetSettings::Read(list_.Store()),
                   services.routeSheetTools,
                   [&problems](const std::filesystem::path& file, std::string_view text) {
                     problems += (problems.empty() ? "" : "\n") + file.string() + ": ";
                     problems += text;
                   });
  routeSheet_ = sheet.Write([this, &services](const std::filesystem::path& png) {
    return services.renderPng && services.renderPng(*this, png);
  });
  routeSheetPage_ = *page;
  if (!problems.empty()) Tell(problems);
  Redraw();  // the markers are in their new order
  if (routeSheet_ && services.followRouteSheet) services.followRouteSheet(*this);
}

void CTessaroDoc::StopRouteSheet() {
  if (!routeSheet_) return;
  routeSheet_->Cancel();
  routeSheet_->Wait();
}

}  // namespace tessaro
