#pragma once
// The open documents in the order the menus list them ("Unir Track", the document
// overlays), and the one place documents are created and closed. The windowed program keeps
// one list; tests make their own.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/CTessaroDoc.h"
#include "document/ReportChannel.h"
#include "document/RouteSheet.h"

namespace tessaro {

class DocumentDialogs;
class DocumentUi;
class OziLink;
class SettingsStore;

// What documents cannot do without the user interface toolkit.
struct DocumentServices {
  // Draws the document's profile (CTessaroDoc::Draw) into the PNG file `png`, at the fixed
  // image size or else at its view's size; false when it could not be made or written.
  std::function<bool(const CTessaroDoc& document, const std::filesystem::path& png)> renderPng;
  // Queues a task onto the documents' thread, from any thread: how the documents' workers
  // (the altitude download, the route-difficulty upload) report. Unset, no such worker
  // starts: altitudes come only from a tile folder, and [IB] shows "....".
  PostToDocuments post;
  // The photo, waypoint and timing dialogs; without them those commands do nothing.
  DocumentDialogs* dialogs = nullptr;
  // The link to the moving-map program; without it, or before it connects, the commands
  // that send to it are disabled.
  OziLink* ozi = nullptr;
  // The route sheet's overlays and reduced photos.
  RouteSheetTools routeSheetTools;
  // Shows the progress of the route sheet the document has just started (RouteSheetJob) and
  // finishes it when its downloads end; unset, the downloads run unwatched.
  std::function<void(CTessaroDoc& document)> followRouteSheet;
};

class DocumentList {
 public:
  DocumentList(SettingsStore& store, DocumentUi& ui, DocumentServices services = {});
  // Closes every document, first to last.
  ~DocumentList();
  DocumentList(const DocumentList&) = delete;
  DocumentList& operator=(const DocumentList&) = delete;

  // An empty document at the end of the list.
  CTessaroDoc& New();
  // A document for `path` at the end of the list (a multi-track file adds one per further
  // track after it); null, the list as it was, when the file cannot be opened.
  CTessaroDoc* Open(const std::filesystem::path& path, OpenMode mode = OpenMode::kInteractive);
  // A document for a track already loaded, titled `title`, at the end of the list.
  CTessaroDoc& Add(std::unique_ptr<CTrack> track, std::string title, OpenMode mode);
  // Destroys `document`; the overlays that followed it go back to none.
  void Close(const CTessaroDoc& document);

  int Count() const { return static_cast<int>(documents_.size()); }
  // The document at `position` (0-based); null beyond the list.
  CTessaroDoc* At(int position) const;
  // -1 for a document not in the list.
  int PositionOf(const CTessaroDoc& document) const;

  SettingsStore& Store() const { return store_; }
  DocumentUi& Ui() const { return ui_; }
  const DocumentServices& Services() const { return services_; }

 private:
  SettingsStore& store_;
  DocumentUi& ui_;
  DocumentServices services_;
  std::vector<std::unique_ptr<CTessaroDoc>> documents_;
};

}  // namespace tessaro
