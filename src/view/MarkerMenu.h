#pragma once
// The small menu a click on markers opens: first "open" items for the photos among them,
// then a delete item for each. Each item acts on the marker it showed when the menu opened,
// whatever the marker list has become since: entries keep the markers' serials.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/CTrack.h"

namespace tessaro {

// Command numbers: entry k of the markers under the mouse opens its photo with
// kOpenPhotoCommand + k and is deleted with kDeleteMarkerCommand + k; each range holds
// kMaxMenuEntries numbers, so the menu shows at most that many entries.
inline constexpr int kOpenPhotoCommand = 33100;
inline constexpr int kDeleteMarkerCommand = 33500;
inline constexpr int kMaxMenuEntries = 400;

struct MarkerMenuItem {
  int command = 0;
  std::string text;
};

enum class MarkerAction { kOpenPhoto, kDelete };

struct MarkerCommand {
  MarkerAction action = MarkerAction::kDelete;
  // The serial of the marker the entry showed when the menu opened.
  std::uint64_t marker = 0;
};

class MarkerMenu {
 public:
  // The menu for `underPointer` (the markers under the mouse, in order); entries beyond
  // kMaxMenuEntries are left out.
  explicit MarkerMenu(std::span<const CFotos* const> underPointer);

  const std::vector<MarkerMenuItem>& Items() const { return items_; }
  // What `command` does; nothing for a number this menu did not show (out of range, or an
  // "open" number of an entry that is no photo).
  std::optional<MarkerCommand> Command(int command) const;

 private:
  // Taken when the menu opened; the markers themselves may be gone by the time of a command.
  std::vector<std::uint64_t> serials_;
  std::vector<bool> isPhoto_;
  std::vector<MarkerMenuItem> items_;
};

// The track's marker with this serial; null when it has gone.
const CFotos* FindMarker(const CTrack& track, std::uint64_t serial);

// Removes the marker with this serial from the track's list and destroys it; false, nothing
// changed, when it is no longer there.
bool RemoveMarker(CTrack& track, std::uint64_t serial);

// The photo file (the name field) of the marker with this serial, when it is still on the
// track and the name is an existing regular file; otherwise says "No puedo abrir el
// fichero" and returns nothing.
std::optional<std::filesystem::path> PhotoFile(const CTrack& track, std::uint64_t serial);

}  // namespace tessaro
