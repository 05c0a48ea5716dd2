#pragma once
// Which track formats a library scan or a batch run takes, and the order in which they are
// listed.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "formats/TrackFileType.h"

namespace tessaro {

// Files of several types are listed type by type in this order.
inline constexpr std::array<TrackFileType, 6> kListingOrder = {
    TrackFileType::kPlt, TrackFileType::kTrk, TrackFileType::kGpx,
    TrackFileType::kKml, TrackFileType::kTcx, TrackFileType::kFit};

// The types a track can be written as: all listed ones but FIT, which is only read.
inline constexpr std::array<TrackFileType, 5> kWritableOrder = {
    TrackFileType::kPlt, TrackFileType::kTrk, TrackFileType::kGpx, TrackFileType::kKml,
    TrackFileType::kTcx};

class TrackTypeSet {
 public:
  bool Has(TrackFileType type) const { return chosen_[Index(type)]; }
  void Set(TrackFileType type, bool on) { chosen_[Index(type)] = on; }
  bool Empty() const;
  // True when every type of the set can be written.
  bool Writable() const { return !Has(TrackFileType::kFit); }

  // "plt,trk,gpx": the extensions of kListingOrder separated by commas; none when a name is
  // none of them (`extra`, e.g. "png", is accepted and left out of the set).
  static std::optional<TrackTypeSet> Parse(std::string_view list, bool* extraSeen = nullptr,
                                           std::string_view extra = {});

 private:
  static size_t Index(TrackFileType type) { return static_cast<size_t>(type); }
  std::array<bool, static_cast<size_t>(TrackFileType::kFit) + 1> chosen_{};  // by Index
};

// The type whose extension `name` ends with ("a.PLT" is a PLT file), in any case; kUnknown
// for a name of none of kListingOrder.
TrackFileType TypeFromExtension(const std::filesystem::path& name);

}  // namespace tessaro
