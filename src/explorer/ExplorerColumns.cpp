/*
 * Turns an ExplorerEntry into the text and the sort key of each of the 17 list columns, and builds
 * the export text from them. ColumnText gives what a column shows. NumericKey gives the number a
 * column sorts by, and ComesBefore uses it so numeric columns sort by value, not by their
 * formatted text. ExplorerSort keeps the clicked column and direction and applies ComesBefore in a
 * stable sort. Column numbers index kDefaultWidths and the string table, so they must stay in
 * ExplorerColumn order.
 */
#include "explorer/ExplorerColumns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "base/NumberText.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kMinutesPerHour = 60.0;
constexpr double kMetresPerKm = 1000.0;
constexpr int kDecimals = 2;
constexpr std::string_view kValueEnd = ", ";
// One width per column in enum order, indexed with no range check, so a column number must lie
// from 0 to 16.
constexpr std::array<int, kExplorerColumnCount> kDefaultWidths = {
    150, 150, 100, 80, 50, 50, 50, 200, 50, 50, 50, 50, 50, 50, 50, 50, 50};

std::string Fixed(double value) { return FormatFixed(value, kDecimals); }

std::string UtmBoxText(const UtmBox& b) {
  return "[" + std::to_string(b.minEasting) + " - " + std::to_string(b.minNorthing) + "]-[" +
         std::to_string(b.maxEasting) + " - " + std::to_string(b.maxNorthing) + "]";
}

// The sort key of the UTM box column: a box 200 wide and 300 high sorts as 60000.
double BoxArea(const UtmBox& b) {
  return (static_cast<double>(b.maxNorthing) - b.minNorthing) *
         (static_cast<double>(b.maxEasting) - b.minEasting);
}

std::string DateText(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  // A time localtime_r cannot convert gives an empty cell, and so does a strftime that returns 0.
  if (::localtime_r(&t, &local) == nullptr) return {};
  char text[32];
  const size_t n = std::strftime(text, sizeof text, "%d/%m/%Y", &local);
  return std::string(text, n);
}

std::string SubfolderText(const ExplorerEntry& entry, const std::filesystem::path& library) {
  const std::filesystem::path relative = entry.directory.lexically_relative(library);
  // An entry directly in the library gives an empty relative path, shown as "."; one in
  // library/2020/alps shows "2020/alps".
  return relative.empty() ? "." : relative.string();
}

// The value a column sorts by when it is a number; none for the text columns.
std::optional<double> NumericKey(const ExplorerEntry& e, int column) {
  switch (column) {
    case kColumnModified: return static_cast<double>(e.fileTime);
    case kColumnKm: return e.dist3d;
    case kColumnPoints: return e.pointCount;
    case kColumnUtmBox: return BoxArea(e.utmBox);
    case kColumnAscent: return e.ascent;
    case kColumnDescent: return e.descent;
    case kColumnPosGrad: return e.meanPosGrad;
    case kColumnNegGrad: return e.meanNegGrad;
    case kColumnMaxAlt: return e.maxAlt;
    case kColumnMinAlt: return e.minAlt;
    case kColumnMovingSpeed: return e.movingSpeed;
    case kColumnTime: return e.totalTime;
    // The range is derived, not stored: maxAlt 1200 and minAlt 800 sort and show as 400.00.
    case kColumnAltRange: return e.maxAlt - e.minAlt;
    default: return std::nullopt;
  }
}

// Ascent, descent, both gradients and both altitudes lie together in the enum, so one range test
// covers them; the altitude range is added separately.
bool NeedsAltitude(int column) {
  return (column >= kColumnAscent && column <= kColumnMinAlt) || column == kColumnAltRange;
}
bool NeedsTime(int column) { return column == kColumnMovingSpeed || column == kColumnTime; }

}  // namespace

std::string ColumnHeader(int column) { return LoadString(kFirstExplorerColumnHeaderId + column); }

int DefaultColumnWidth(int column) { return kDefaultWidths[static_cast<size_t>(column)]; }

std::string TimeText(double seconds) {
  int hours = static_cast<int>(seconds / kSecondsPerHour);
  int minutes =
      static_cast<int>(std::lround((seconds / kSecondsPerHour - hours) * kMinutesPerHour));
  // Rounding can reach 60. For 2 h 59 min 40 s, seconds / 3600 is 2.9944, and 0.9944 × 60 = 59.67
  // rounds to 60, so the result carries to 3h:00m.
  if (minutes >= kMinutesPerHour) {
    minutes = 0;
    ++hours;
  }
  std::string text;
  AppendInt(text, hours);
  text += "h:";
  if (minutes < 10) text += '0';
  AppendInt(text, minutes);
  return text + "m";
}

std::string ColumnText(const ExplorerEntry& e, int column, const std::filesystem::path& library) {
  // Hidden values blank the cell before the switch, so the default case never formats zeros for a
  // track without altitudes or times.
  if ((NeedsAltitude(column) && e.noAltitude) || (NeedsTime(column) && e.noTime)) return {};
  switch (column) {
    case kColumnTrack: return e.path.filename().string();
    case kColumnName: return e.name;
    case kColumnSubfolder: return SubfolderText(e, library);
    case kColumnModified: return DateText(e.fileTime);
    case kColumnKm: return Fixed(e.dist3d / kMetresPerKm);
    case kColumnPoints: return std::to_string(e.pointCount);
    case kColumnDatum: return e.datum;
    case kColumnUtmBox: return UtmBoxText(e.utmBox);
    case kColumnTime: return TimeText(e.totalTime);
    // The remaining numeric columns show their sort key with two decimals. Distance and time have
    // their own cases above, so their keys in metres and seconds are never shown raw.
    default: {
      const std::optional<double> value = NumericKey(e, column);
      return value ? Fixed(*value) : std::string();
    }
  }
}

bool ComesBefore(const ExplorerEntry& a, const ExplorerEntry& b, int column,
                 const std::filesystem::path& library) {
  const std::optional<double> ka = NumericKey(a, column);
  // NumericKey depends only on the column, so when a has a key, b has one too. Text columns
  // compare byte by byte, which is case-sensitive.
  if (ka) return *ka < *NumericKey(b, column);
  return ColumnText(a, column, library) < ColumnText(b, column, library);
}

void ExplorerSort::Apply(std::vector<ExplorerEntry>& entries,
                         const std::filesystem::path& library) const {
  // With no column clicked yet (-1), the list keeps its order.
  if (column_ < 0) return;
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const ExplorerEntry& a, const ExplorerEntry& b) {
                     // Descending swaps the arguments instead of negating the result. This keeps a
                     // strict ordering, so equal keys keep their order in both directions.
                     return ascending_ ? ComesBefore(a, b, column_, library)
                                       : ComesBefore(b, a, column_, library);
                   });
}

std::string ExportText(const std::vector<ExplorerEntry>& entries,
                       const std::filesystem::path& library) {
  std::string text;
  // Every value is followed by ", ", the last one in a line included. All 17 columns are exported,
  // whether shown or not.
  for (int c = 0; c < kExplorerColumnCount; ++c) text.append(ColumnHeader(c)).append(kValueEnd);
  text += '\n';
  for (const ExplorerEntry& e : entries) {
    for (int c = 0; c < kExplorerColumnCount; ++c) {
      text.append(ColumnText(e, c, library)).append(kValueEnd);
    }
    text += '\n';
  }
  return text;
}

}  // namespace tessaro
