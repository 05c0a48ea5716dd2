/*
 * Builds the menu for the markers under the pointer and maps its command numbers back to the
 * serials kept in serials_ and isPhoto_, both indexed by the entry's position k. The free
 * functions look each serial up again in the track's current list, so a marker removed since the
 * menu opened yields null, false or the message.
 */
#include "view/MarkerMenu.h"

#include <algorithm>
#include <system_error>

#include "model/UserMessages.h"

namespace tessaro {
namespace {

constexpr char kDeletePrefix[] = "Eliminar ";
constexpr char kCannotOpenFile[] = "No puedo abrir el fichero";

// The entry a command number names within its range; nothing outside it.
std::optional<size_t> EntryOf(int command, int first, size_t entries) {
  // Rejects numbers outside this range first; e.g. first 33500 and command 33503 give entry 3,
  // which is kept only when at least four entries were taken.
  if (command < first || command >= first + kMaxMenuEntries) return std::nullopt;
  const auto k = static_cast<size_t>(command - first);
  return k < entries ? std::optional<size_t>(k) : std::nullopt;
}

auto FindIn(const MarkerList& markers, std::uint64_t serial) {
  return std::find_if(markers.begin(), markers.end(),
                      [serial](const auto& m) { return m->serial == serial; });
}

}  // namespace

MarkerMenu::MarkerMenu(std::span<const CFotos* const> underPointer) {
  const size_t count = std::min(underPointer.size(), static_cast<size_t>(kMaxMenuEntries));
  const auto entries = underPointer.first(count);
  for (const CFotos* marker : entries) {
    serials_.push_back(marker->serial);
    isPhoto_.push_back(!marker->isWaypoint);
  }
  for (size_t k = 0; k < count; ++k) {
    // An open item is numbered by the entry's position among all markers, not among the photos, so
    // the open numbers skip the waypoints' positions.
    if (isPhoto_[k])
      items_.push_back({kOpenPhotoCommand + static_cast<int>(k), entries[k]->comment});
  }
  for (size_t k = 0; k < count; ++k) {
    items_.push_back(
        {kDeleteMarkerCommand + static_cast<int>(k), kDeletePrefix + entries[k]->comment});
  }
}

std::optional<MarkerCommand> MarkerMenu::Command(int command) const {
  if (const auto k = EntryOf(command, kOpenPhotoCommand, serials_.size())) {
    if (!isPhoto_[*k]) return std::nullopt;
    return MarkerCommand{MarkerAction::kOpenPhoto, serials_[*k]};
  }
  if (const auto k = EntryOf(command, kDeleteMarkerCommand, serials_.size())) {
    return MarkerCommand{MarkerAction::kDelete, serials_[*k]};
  }
  return std::nullopt;
}

const CFotos* FindMarker(const CTrack& track, std::uint64_t serial) {
  const auto found = FindIn(track.markers, serial);
  return found == track.markers.end() ? nullptr : found->get();
}

bool RemoveMarker(CTrack& track, std::uint64_t serial) {
  const auto found = FindIn(track.markers, serial);
  if (found == track.markers.end()) return false;
  track.markers.erase(found);
  return true;
}

std::optional<std::filesystem::path> PhotoFile(const CTrack& track, std::uint64_t serial) {
  const CFotos* photo = FindMarker(track, serial);
  // A missing marker, an empty name, a path that is no regular file or a failed check all reach
  // the message; the error_code overload keeps the check from throwing.
  if (photo != nullptr && !photo->name.empty()) {
    const std::filesystem::path path(photo->name);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  ReportMessage(kCannotOpenFile);
  return std::nullopt;
}

}  // namespace tessaro
