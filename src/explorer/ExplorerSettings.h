#pragma once
// What the explorer remembers between openings: the library, the scan options, the window
// rectangle and the list's columns.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "explorer/ExplorerColumns.h"
#include "explorer/TrackTypeSet.h"
#include "settings/SettingKeys.h"

namespace tessaro {

class SettingsStore;

// The list's columns as the user left them.
struct ColumnState {
  struct Column {
    bool shown = true;
    int width = 0;     // pixels
    int position = 0;  // place on screen, from 0
  };
  int sortColumn = -1;
  std::array<Column, kExplorerColumnCount> columns{};

  static ColumnState Defaults();
  // Stored form: 32-bit column count, 32-bit sort column, then per column a byte "shown", a
  // 32-bit width and a 32-bit position, little-endian.
  std::vector<std::uint8_t> Encode() const;
  // None unless `bytes` is exactly a record of kExplorerColumnCount columns.
  static std::optional<ColumnState> Decode(std::span<const std::uint8_t> bytes);
};

struct ExplorerSettings {
  struct Rect {
    int left = 0, top = 0, right = 10, bottom = 10;  // screen pixels
  };

  std::string directory;
  bool subfolders = true;
  bool thumbnails = true;
  bool useCache = false;
  TrackTypeSet types;  // GPX is not kept: on at every opening
  Rect window;
  ColumnState columns = ColumnState::Defaults();

  static ExplorerSettings Read(const SettingsStore& store);
  void Write(SettingsStore& store) const;
};

}  // namespace tessaro
