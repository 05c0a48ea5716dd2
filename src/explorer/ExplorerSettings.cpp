/*
 * Reads and writes the explorer's remembered state through SettingsStore. The cache flag and five
 * track types share one integer mask, bit 0 for the cache. The column layout is stored as a
 * fixed-size little-endian byte record, which Decode rejects unless its size and column count
 * match exactly. Read falls back to the default layout when the record is missing or rejected.
 */
#include "explorer/ExplorerSettings.h"

#include "settings/SettingsStore.h"

namespace tessaro {
namespace {

constexpr int kCacheBit = 1 << 0;
// The listing flags kept in `Cache`, by bit.
constexpr std::array<std::pair<TrackFileType, int>, 5> kTypeBits = {{
    {TrackFileType::kTrk, 1 << 1},
    {TrackFileType::kPlt, 1 << 2},
    {TrackFileType::kKml, 1 << 3},
    {TrackFileType::kTcx, 1 << 4},
    {TrackFileType::kFit, 1 << 5},
}};
// Per column: the shown byte, then width and position as 32-bit values. With the 8-byte header, 17
// columns make 8 + 17 × 9 = 161 bytes.
constexpr size_t kColumnRecordBytes = 1 + 4 + 4;
constexpr size_t kHeaderBytes = 4 + 4;

void Put32(std::vector<std::uint8_t>& out, std::int32_t value) {
  // Converting to unsigned keeps the shifts defined for negative values, such as a sortColumn of
  // -1.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

std::int32_t Get32(std::span<const std::uint8_t> bytes, size_t at) {
  // The top byte is widened to unsigned before shifting by 24, so a byte of 0x80 or more does not
  // shift into the sign bit of an int.
  return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                   static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

}  // namespace

ColumnState ColumnState::Defaults() {
  ColumnState state;
  for (int c = 0; c < kExplorerColumnCount; ++c) {
    // Each column starts shown, with its default width, at the position equal to its own number.
    state.columns[static_cast<size_t>(c)] = {true, DefaultColumnWidth(c), c};
  }
  return state;
}

std::vector<std::uint8_t> ColumnState::Encode() const {
  std::vector<std::uint8_t> bytes;
  Put32(bytes, kExplorerColumnCount);
  Put32(bytes, sortColumn);
  for (const Column& c : columns) {
    bytes.push_back(c.shown ? 1 : 0);
    Put32(bytes, c.width);
    Put32(bytes, c.position);
  }
  return bytes;
}

std::optional<ColumnState> ColumnState::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kHeaderBytes + kColumnRecordBytes * kExplorerColumnCount ||
      Get32(bytes, 0) != kExplorerColumnCount) {
    return std::nullopt;
  }
  ColumnState state;
  state.sortColumn = Get32(bytes, 4);
  for (size_t c = 0; c < state.columns.size(); ++c) {
    const size_t at = kHeaderBytes + c * kColumnRecordBytes;
    // Width and position are taken as stored, with no range check.
    state.columns[c] = {bytes[at] != 0, Get32(bytes, at + 1), Get32(bytes, at + 5)};
  }
  return state;
}

ExplorerSettings ExplorerSettings::Read(const SettingsStore& store) {
  ExplorerSettings s;
  s.directory = store.Get(keys::TracksExplorer_Dir);
  s.subfolders = store.Get(keys::Subdir_Tracks);
  s.thumbnails = store.Get(keys::Miniatures);
  const int mask = store.Get(keys::Cache);
  s.useCache = (mask & kCacheBit) != 0;
  // GPX has no bit of its own and is switched on after the loop, so it is on at every opening.
  for (const auto& [type, bit] : kTypeBits) s.types.Set(type, (mask & bit) != 0);
  s.types.Set(TrackFileType::kGpx, true);
  s.window = {store.Get(keys::TN_l), store.Get(keys::TN_t), store.Get(keys::TN_r),
              store.Get(keys::TN_b)};
  const auto bytes = store.Get(keys::Columnes);
  // A missing or rejected record keeps the defaults from the member initializer.
  if (const auto columns = bytes ? ColumnState::Decode(*bytes) : std::nullopt) {
    s.columns = *columns;
  } else if (s.thumbnails) {
    // The default layout leaves room for the thumbnails too, as switching them on does: the
    // track's name is not squeezed out by them.
    s.columns.columns[kColumnTrack].width += kThumbnailColumnWidening;
  }
  return s;
}

void ExplorerSettings::Write(SettingsStore& store) const {
  // Types without a bit in kTypeBits, GPX among them, are not stored.
  int mask = useCache ? kCacheBit : 0;
  for (const auto& [type, bit] : kTypeBits) mask |= types.Has(type) ? bit : 0;
  store.Set(keys::TracksExplorer_Dir, directory);
  store.Set(keys::Subdir_Tracks, subfolders);
  store.Set(keys::Miniatures, thumbnails);
  store.Set(keys::Cache, mask);
  store.Set(keys::TN_l, window.left);
  store.Set(keys::TN_t, window.top);
  store.Set(keys::TN_r, window.right);
  store.Set(keys::TN_b, window.bottom);
  store.Set(keys::Columnes, columns.Encode());
}

}  // namespace tessaro
