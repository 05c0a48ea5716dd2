#pragma once
// The text of the route sheet's HTML page, a table of the track's name and profile followed
// by one block per marker: its orthophoto, the track drawn over it, its distances and texts,
// and the photo itself for photos. The page declares ISO-8859-1, so every text of ours goes
// in as Latin-1 bytes, with what Latin-1 cannot hold as numeric character references.

#include <string>
#include <string_view>

namespace tessaro {

// The images' file names in the page's "imatges" folder, after the marker's position in
// the sorted list: "orto_007.jpg", "track_007.png".
std::string OrthophotoName(int position);
std::string OverlayName(int position);

// `text` (UTF-8) for HTML content or attributes: & < > " ' as entities, characters of
// U+00A0 to U+00FF as Latin-1 bytes, other non-ASCII characters and controls as "&#N;".
std::string HtmlText(std::string_view text);

// One marker's block.
struct PageEntry {
  int position = 0;          // in the sorted marker list: names its images
  double distance = 0;       // metres along the track
  double partial = 0;        // metres since the previous entry
  std::string name;          // UTF-8
  std::string comment;       // UTF-8
  bool withOverlay = false;  // its track image was written
};

class RouteSheetPage {
 public:
  explicit RouteSheetPage(std::string_view trackName);

  void AddEntry(const PageEntry& entry);
  // The photo under the folder "fotos": `fileName` is its name there (UTF-8).
  void AddPhoto(std::string_view fileName);
  // The whole page, closed.
  std::string Text() const;

 private:
  // The track drawn over the orthophoto, in the entry numbered `k` ("007").
  void AddOverlay(const std::string& k, int position);
  // The table of distances and texts over the orthophoto's foot.
  void AddData(const std::string& k, const PageEntry& entry);

  std::string text_;
  int entries_ = 0;
};

}  // namespace tessaro
