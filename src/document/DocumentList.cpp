/*
 * Owns the open documents as unique pointers in a vector, and a document's index is the position
 * the menus use. New appends; Open and Add build on it, and Open closes the new document again
 * when loading fails, leaving the list as before. Close takes a document out of the vector, then
 * lets each remaining one forget it while the pointer still keeps it alive.
 */
#include "document/DocumentList.h"

#include <algorithm>
#include <utility>

namespace tessaro {

DocumentList::DocumentList(SettingsStore& store, DocumentUi& ui, DocumentServices services)
    : store_(store), ui_(ui), services_(std::move(services)) {}

DocumentList::~DocumentList() {
  while (!documents_.empty()) Close(*documents_.front());
}

CTessaroDoc& DocumentList::New() {
  documents_.push_back(std::make_unique<CTessaroDoc>(*this));
  return *documents_.back();
}

CTessaroDoc* DocumentList::Open(const std::filesystem::path& path, OpenMode mode) {
  CTessaroDoc& document = New();
  if (document.OnOpenDocument(path, mode)) return &document;
  Close(document);
  return nullptr;
}

CTessaroDoc& DocumentList::Add(std::unique_ptr<CTrack> track, std::string title, OpenMode mode) {
  CTessaroDoc& document = New();
  document.TakeTrack(std::move(track), std::move(title), mode);
  return document;
}

void DocumentList::Close(const CTessaroDoc& document) {
  const int position = PositionOf(document);
  if (position < 0) return;
  // The moved-out pointer keeps the document alive until every other document has forgotten it.
  std::unique_ptr<CTessaroDoc> closing = std::move(documents_[static_cast<size_t>(position)]);
  documents_.erase(documents_.begin() + position);
  for (const auto& other : documents_) other->ForgetDocument(*closing);
}

CTessaroDoc* DocumentList::At(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return documents_[static_cast<size_t>(position)].get();
}

int DocumentList::PositionOf(const CTessaroDoc& document) const {
  const auto it = std::find_if(documents_.begin(), documents_.end(),
                               [&](const auto& d) { return d.get() == &document; });
  // -1 marks a document not in the list; Close returns early on it.
  return it == documents_.end() ? -1 : static_cast<int>(it - documents_.begin());
}

}  // namespace tessaro
