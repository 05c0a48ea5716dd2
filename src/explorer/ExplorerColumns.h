#pragma once
// The explorer's 17 list columns: what each shows of an entry, how each sorts, and the
// text export of a whole list.

#include <filesystem>
#include <string>
#include <vector>

#include "explorer/ExplorerEntry.h"

namespace tessaro {

inline constexpr int kExplorerColumnCount = 17;

enum ExplorerColumn : int {
  kColumnTrack,
  kColumnName,
  kColumnSubfolder,
  kColumnModified,
  kColumnKm,
  kColumnPoints,
  kColumnDatum,
  kColumnUtmBox,
  kColumnAscent,
  kColumnDescent,
  kColumnPosGrad,
  kColumnNegGrad,
  kColumnMaxAlt,
  kColumnMinAlt,
  kColumnMovingSpeed,
  kColumnTime,
  kColumnAltRange,
};

// The header of a column, from the string table.
std::string ColumnHeader(int column);
// Default widths in pixels, without thumbnails.
int DefaultColumnWidth(int column);
// How much wider the track column is while it shows thumbnails, pixels.
inline constexpr int kThumbnailColumnWidening = 100;

// What column `column` shows for `entry` of the library `library`. Altitude columns are
// empty for a track without altitudes, the speed and time columns for one without times.
std::string ColumnText(const ExplorerEntry& entry, int column,
                       const std::filesystem::path& library);

// The total time as whole hours and rounded minutes, "3h:00m" for 2 h 59 min 40 s.
std::string TimeText(double seconds);

// Whether `a` comes before `b` in ascending order of the column: text columns by their
// shown text (case-sensitive), the date by the file time, the UTM box by its area, the
// others by the stored values (also where the text is empty).
bool ComesBefore(const ExplorerEntry& a, const ExplorerEntry& b, int column,
                 const std::filesystem::path& library);

// The header click: the column already sorted turns its direction, another sorts ascending.
class ExplorerSort {
 public:
  void Click(int column) {
    ascending_ = column == column_ ? !ascending_ : true;
    column_ = column;
  }
  int Column() const { return column_; }
  bool Ascending() const { return ascending_; }
  // Sorts `entries` by the current column and direction; equal keys keep their order.
  void Apply(std::vector<ExplorerEntry>& entries, const std::filesystem::path& library) const;

 private:
  int column_ = -1;
  bool ascending_ = true;
};

// "Exportar datos": the 17 headers, then one line per entry with its 17 texts, each value
// followed by ", ", each line ended by a line feed.
std::string ExportText(const std::vector<ExplorerEntry>& entries,
                       const std::filesystem::path& library);

}  // namespace tessaro
