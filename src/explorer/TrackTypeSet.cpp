/*
 * Parses comma-separated lists of extension names into a TrackTypeSet and maps file names to track
 * types. Both work case-insensitively: the text is lowered, then compared with ExtensionOf for
 * each type in kListingOrder.
 */
#include "explorer/TrackTypeSet.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tessaro {
namespace {

// Each char passes through unsigned char, so bytes above 127 never reach tolower as negative
// values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Types outside kListingOrder never match, and neither does any name that is not one of its
// extensions.
TrackFileType TypeNamed(std::string_view name) {
  for (const TrackFileType type : kListingOrder) {
    if (ExtensionOf(type) == name) return type;
  }
  return TrackFileType::kUnknown;
}

}  // namespace

bool TrackTypeSet::Empty() const {
  return std::none_of(chosen_.begin(), chosen_.end(), [](bool on) { return on; });
}

std::optional<TrackTypeSet> TrackTypeSet::Parse(std::string_view list, bool* extraSeen,
                                                std::string_view extra) {
  TrackTypeSet set;
  // Reset first, so the flag is false on every return unless `extra` is met.
  if (extraSeen != nullptr) *extraSeen = false;
  while (!list.empty()) {
    // npos is clamped to the list's size, so the last name runs to the end.
    const size_t comma = std::min(list.find(','), list.size());
    const std::string name = Lower(std::string(list.substr(0, comma)));
    // Drops the name and its comma. After the last name comma + 1 passes the size and is clamped,
    // so "plt," parses as "plt" alone.
    list.remove_prefix(std::min(comma + 1, list.size()));
    // `extra` is compared with the lowered name, so it only matches if written in lower case.
    // Without `extraSeen` it is treated as an ordinary type name.
    if (!extra.empty() && name == extra && extraSeen != nullptr) {
      *extraSeen = true;
      continue;
    }
    const TrackFileType type = TypeNamed(name);
    // The first unknown name fails the whole list; no partial set is returned.
    if (type == TrackFileType::kUnknown) return std::nullopt;
    set.Set(type, true);
  }
  return set;
}

TrackFileType TypeFromExtension(const std::filesystem::path& name) {
  // extension() keeps the dot, so "a.PLT" gives ".plt" and then "plt". A name with no extension,
  // or with only a dot, is kUnknown.
  const std::string extension = Lower(name.extension().string());
  return extension.size() > 1 ? TypeNamed(std::string_view(extension).substr(1))
                              : TrackFileType::kUnknown;
}

}  // namespace tessaro
