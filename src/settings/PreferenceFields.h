#pragma once
// Every setting of the preference sheet, declared once: its store key (with type and
// default, SettingKeys.h), the member of PreferenceValues that holds it in the sheet's units,
// the scale between the two, the values it may take, and its section and name in the
// settings file. Loading, saving, the settings file and the sheet's validation all walk this
// one table, so a new setting is one row here and one member in PreferenceValues.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/PreferenceValues.h"

namespace tessaro {

// The values a number may take, both ends included, in the units the sheet shows.
struct NumberRange {
  double lowest;
  double highest;
  bool wholeNumbers;

  constexpr bool Contains(double value) const { return value >= lowest && value <= highest; }
};

// Each of red, green and blue.
inline constexpr NumberRange kColourComponentRange{0, 255, true};
// A whole COLORREF, 0x00BBGGRR.
inline constexpr NumberRange kColorRefRange{0, 0xFFFFFF, true};

// What reading one value of the settings file did.
enum class ImportOutcome { kTaken, kRefused };

// The stored integer over `factor` (1 for a plain integer key), bounded by `range`.
template <typename Number>
struct NumberBinding {
  std::string_view key;
  int defaultStored;
  int factor;
  Number PreferenceValues::*member;
  NumberRange range;
};

struct ColourBinding {
  ColorKey key;
  Rgb PreferenceValues::*member;
};

// How the settings file spells a flag.
enum class FlagText {
  kInteger,    // "1" or "0", read as an integer
  kDecimal,    // read as a decimal number truncated to an integer
  kZeroIsOff,  // "1" or "0", read as on unless exactly "0"
};

struct FlagBinding {
  FlagKey key;
  bool PreferenceValues::*member;
  FlagText text;
};

// Fonts; the waypoint labels' font is turned a quarter turn whenever it is saved.
struct FontBinding {
  FontKey key;
  LogFontW PreferenceValues::*member;
  bool turnedLabels;
};

struct TextBinding {
  TextKey key;
  std::string PreferenceValues::*member;
};

struct LinesBinding {
  TextLinesKey key;
  std::vector<std::string> PreferenceValues::*member;
};

struct AxisFlagsBinding {
  IntKey key;
  AxisFlags PreferenceValues::*member;
};

// The stop threshold: metres per second in the store, km/h on the sheet and in the file.
struct StopSpeedBinding {
  StopSpeedKey key;
  double PreferenceValues::*member;
  NumberRange range;
};

using PreferenceBinding =
    std::variant<NumberBinding<int>, NumberBinding<double>, ColourBinding, FlagBinding, FontBinding,
                 TextBinding, LinesBinding, AxisFlagsBinding, StopSpeedBinding>;

struct PreferenceField {
  std::string_view fileSection;
  std::string_view fileKey;
  // Place in the order the sheet writes the store on OK (0 first).
  int saveRank;
  PreferenceBinding binding;
};

// Every row, in the settings file's order.
std::span<const PreferenceField> PreferenceFields();

// The store key a row edits.
std::string_view StoreKey(const PreferenceField& field);

// Reads the row's key into `values`; a number outside its range reads as its default.
void LoadField(const PreferenceField& field, const SettingsStore& store, PreferenceValues& values);
// Adds the row's value to `changes`, scaled values truncated towards zero.
void SaveField(const PreferenceField& field, const PreferenceValues& values,
               SettingsChanges& changes);
// The row's value as the settings file writes it.
std::string FormatFileValue(const PreferenceField& field, const PreferenceValues& values);
// Takes the file's non-empty `text` into `values`; a text that is not a number, or a number
// outside its range, is refused and the value kept.
ImportOutcome ParseFileValue(const PreferenceField& field, std::string_view text,
                             PreferenceValues& values);

// The range of the number a member holds; every number of the sheet has a row.
const NumberRange& RangeOf(int PreferenceValues::*member);
const NumberRange& RangeOf(double PreferenceValues::*member);

// The number as the sheet and its messages write it: C locale, as few digits as read back.
std::string NumberText(double value);

}  // namespace tessaro
