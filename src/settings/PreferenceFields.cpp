/*
 * Describes every preference as one row of kFields. Each row pairs a settings-file section and key
 * with a binding variant that holds the PreferenceValues member and the store key. LoadField and
 * SaveField move a row's value between the store and a working copy, and FormatFileValue and
 * ParseFileValue move it between that copy and settings-file text. Each of these is a std::visit
 * over the binding through Overloaded, so a binding kind without its own lambda takes the generic
 * one. Numbers from either source are checked against the row's NumberRange, and RangeOf finds
 * that range by member.
 */
#include "settings/PreferenceFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <type_traits>

#include "base/NumberText.h"
#include "settings/StopSpeedThreshold.h"

namespace tessaro {
namespace {

using P = PreferenceValues;

constexpr std::string_view kColor = "Color";
constexpr std::string_view kGrafica = "Grafica";
constexpr std::string_view kMisc = "Misc";
constexpr std::string_view kTamanyPng = "TamanyPNG";
constexpr std::string_view kEstadistiques = "Estadistiques";
constexpr std::string_view kTessaro = kSection;

// Keys whose file name differs from the store's.
constexpr std::string_view kParametresEixos = "ParametresEixos";
// The file writes these two keys under these names, while StoreKey still returns the store's names
// CadaXKm and CadaYm.
constexpr std::string_view kXStepKey = "EixX";
constexpr std::string_view kYStepKey = "EixY";

// In file text, each template line is followed by a backslash, the last line included.
constexpr char kTemplateLineEnd = '\\';
// Tokens whose backslash the template-line separator cuts: "[V\]" and "[P\]".
constexpr std::string_view kCutTokenStarts[] = {"[V", "[P"};
constexpr char kCutTokenEnd = ']';

// Stored numbers are ints, so every range is bounded by int's limits, held as doubles.
constexpr double kLargestStored = std::numeric_limits<int>::max();
constexpr double kSmallestStored = std::numeric_limits<int>::min();

constexpr NumberRange kAnyWhole{kSmallestStored, kLargestStored, true};
constexpr NumberRange kNotNegativeWhole{0, kLargestStored, true};
constexpr NumberRange kSexRange{0, 1, true};        // woman, man
constexpr NumberRange kAgeRange{0, 150, true};      // years
constexpr NumberRange kWeightRange{0, 300, false};  // kilograms
constexpr NumberRange kPiecePointsRange{2, kLargestStored, true};
constexpr NumberRange kImageSideRange{1, 10000, true};  // pixels
// No one walks or rides this fast; keeps the stored text a plain number.
constexpr NumberRange kStopSpeedRange{0, 1000, false};  // km/h

// A span or time window stored x `factor`: above 0 once stored, and within 32 bits.
constexpr NumberRange PositiveScaled(int factor) {
  // The lowest value is one stored unit, and the highest keeps value × factor within int. With
  // factor 10, the range is 0.1 to 214748364.7.
  return {1.0 / factor, kLargestStored / factor, false};
}

// Whole numbers are stored unscaled, with factor 1.
constexpr NumberBinding<int> Whole(const IntKey& key, int P::*member, NumberRange range) {
  return {key.name, key.defaultValue, 1, member, range};
}

constexpr NumberBinding<double> Scaled(const ScaledKey& key, double P::*member) {
  return {key.name, key.defaultStored, key.factor, member, PositiveScaled(key.factor)};
}

// A length the store keeps in metres and the sheet shows in kilometres.
constexpr NumberBinding<double> Kilometres(const IntKey& key, double P::*member) {
  // Stored metres are divided by kMetresPerKilometre when loaded, under the same positive range
  // rule as Scaled.
  return {key.name, key.defaultValue, kMetresPerKilometre, member,
          PositiveScaled(kMetresPerKilometre)};
}

// Every row, in the settings file's order; the last number is the place in the save order.
const PreferenceField kFields[] = {
    {kColor, keys::Fons.name, 0, ColourBinding{keys::Fons, &P::fons}},
    {kColor, keys::Text.name, 1, ColourBinding{keys::Text, &P::text}},
    {kColor, keys::Grafic.name, 2, ColourBinding{keys::Grafic, &P::grafic}},
    {kColor, keys::Eixos.name, 3, ColourBinding{keys::Eixos, &P::eixos}},
    {kColor, keys::Transparent.name, 4,
     FlagBinding{keys::Transparent, &P::transparent, FlagText::kInteger}},
    {kGrafica, keys::FontTexte.name, 6, FontBinding{keys::FontTexte, &P::fontTexte, false}},
    {kGrafica, keys::FontEscala.name, 7, FontBinding{keys::FontEscala, &P::fontEscala, false}},
    {kGrafica, keys::FontWaypoints.name, 8,
     FontBinding{keys::FontWaypoints, &P::fontWaypoints, true}},
    {kMisc, keys::TexteFixe.name, 5,
     FlagBinding{keys::TexteFixe, &P::texteFixe, FlagText::kInteger}},
    {kMisc, keys::CorreccioTemps.name, 9,
     Whole(keys::CorreccioTemps, &P::correccioTemps, kAnyWhole)},
    {kMisc, keys::PuntsPerTrack.name, 10,
     Whole(keys::PuntsPerTrack, &P::puntsPerTrack, kPiecePointsRange)},
    {kMisc, keys::PathOzi.name, 11, TextBinding{keys::PathOzi, &P::pathOzi}},
    {kTamanyPng, keys::Ample.name, 12, Whole(keys::Ample, &P::ample, kImageSideRange)},
    {kTamanyPng, keys::Alt.name, 13, Whole(keys::Alt, &P::alt, kImageSideRange)},
    {kTamanyPng, keys::TamanyFixe.name, 14,
     FlagBinding{keys::TamanyFixe, &P::tamanyFixe, FlagText::kZeroIsOff}},
    {kEstadistiques, keys::VelocitatMaximaParat.name, 15,
     StopSpeedBinding{keys::VelocitatMaximaParat, &P::velocitatMaximaParat, kStopSpeedRange}},
    {kEstadistiques, keys::TempsVelocitatMaxima.name, 16,
     Scaled(keys::TempsVelocitatMaxima, &P::tempsVelocitatMaxima)},
    {kEstadistiques, keys::DistanciaMinimaPendent.name, 17,
     Scaled(keys::DistanciaMinimaPendent, &P::distanciaMinimaPendent)},
    {kEstadistiques, keys::FiltreAltures.name, 18,
     Whole(keys::FiltreAltures, &P::filtreAltures, kNotNegativeWhole)},
    {kEstadistiques, keys::AlturaComProfunditat.name, 19,
     FlagBinding{keys::AlturaComProfunditat, &P::alturaComProfunditat, FlagText::kInteger}},
    {kEstadistiques, keys::MaximaDistanciaWpt.name, 20,
     Whole(keys::MaximaDistanciaWpt, &P::maximaDistanciaWpt, kNotNegativeWhole)},
    {kEstadistiques, keys::SolsImportaWptsProxims.name, 21,
     FlagBinding{keys::SolsImportaWptsProxims, &P::solsImportaWptsProxims, FlagText::kInteger}},
    {kGrafica, keys::WaypointsAutoFile.name, 22,
     TextBinding{keys::WaypointsAutoFile, &P::waypointsAutoFile}},
    {kGrafica, keys::AutoWaypoints.name, 23,
     FlagBinding{keys::AutoWaypoints, &P::autoWaypoints, FlagText::kInteger}},
    {kGrafica, keys::ImportaSiNoWpts.name, 24,
     FlagBinding{keys::ImportaSiNoWpts, &P::importaSiNoWpts, FlagText::kInteger}},
    {kGrafica, keys::AlturaMaximaFixa.name, 26,
     Whole(keys::AlturaMaximaFixa, &P::alturaMaximaFixa, kAnyWhole)},
    {kGrafica, keys::AlturaMinimaFixa.name, 27,
     Whole(keys::AlturaMinimaFixa, &P::alturaMinimaFixa, kAnyWhole)},
    {kGrafica, keys::FixaAlturaMaxima.name, 28,
     FlagBinding{keys::FixaAlturaMaxima, &P::fixaAlturaMaxima, FlagText::kInteger}},
    {kGrafica, keys::FixaAlturaMinima.name, 29,
     FlagBinding{keys::FixaAlturaMinima, &P::fixaAlturaMinima, FlagText::kInteger}},
    {kGrafica, keys::DistanciaFixa.name, 30, Kilometres(keys::DistanciaFixa, &P::distanciaFixa)},
    {kGrafica, keys::UsarDist3D.name, 32,
     FlagBinding{keys::UsarDist3D, &P::usarDist3D, FlagText::kInteger}},
    {kGrafica, keys::EjeDistanciaFijo.name, 31,
     FlagBinding{keys::EjeDistanciaFijo, &P::ejeDistanciaFijo, FlagText::kInteger}},
    {kGrafica, kParametresEixos, 33, AxisFlagsBinding{keys::ParamEixos, &P::paramEixos}},
    {kGrafica, kXStepKey, 34, Scaled(keys::CadaXKm, &P::cadaXKm)},
    {kGrafica, kYStepKey, 35, Scaled(keys::CadaYm, &P::cadaYm)},
    {kGrafica, keys::ServidorWMS.name, 36, TextBinding{keys::ServidorWMS, &P::servidorWMS}},
    {kGrafica, keys::CapaWMS.name, 37, TextBinding{keys::CapaWMS, &P::capaWMS}},
    {kGrafica, keys::Textes.name, 38, LinesBinding{keys::Textes, &P::textes}},
    {kTessaro, keys::DonaHome.name, 39, Whole(keys::DonaHome, &P::donaHome, kSexRange)},
    {kTessaro, keys::Pes.name, 40,
     NumberBinding<double>{keys::Pes.name, keys::Pes.defaultStored, keys::Pes.factor, &P::pes,
                           kWeightRange}},
    {kTessaro, keys::Edat.name, 41, Whole(keys::Edat, &P::edat, kAgeRange)},
    {kTessaro, keys::EtiquetaAlturaWpts.name, 43,
     FlagBinding{keys::EtiquetaAlturaWpts, &P::etiquetaAlturaWpts, FlagText::kDecimal}},
    {kTessaro, keys::MetricaUS.name, 25,
     FlagBinding{keys::MetricaUS, &P::metricaUS, FlagText::kDecimal}},
    {kTessaro, keys::CampWaypoints.name, 42, TextBinding{keys::CampWaypoints, &P::campWaypoints}},
    {kMisc, keys::Carpeta_Alturas.name, 44, TextBinding{keys::Carpeta_Alturas, &P::carpetaAlturas}},
    {kMisc, keys::Servidor_Alturas.name, 45,
     TextBinding{keys::Servidor_Alturas, &P::servidorAlturas}},
    {kMisc, keys::Usuari_Alturas.name, 46, TextBinding{keys::Usuari_Alturas, &P::usuariAlturas}},
    {kMisc, keys::Servidor_IBP.name, 47, TextBinding{keys::Servidor_IBP, &P::servidorIBP}},
};

// Merges the lambdas given to std::visit into one callable. Overload resolution prefers a lambda
// for a specific binding kind over the generic one.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// True when the line ends in "[V" or "[P", the start of a token that the separator cut.
bool EndsInCutToken(std::string_view line) {
  return std::any_of(std::begin(kCutTokenStarts), std::end(kCutTokenStarts),
                     [line](std::string_view start) { return line.ends_with(start); });
}

// Every line is followed by a backslash, so an empty list gives an empty text, which reads back as
// no lines.
std::string TemplateLinesText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + kTemplateLineEnd;
  return text;
}

// Each piece up to a backslash is a line (text after the last one is ignored); a piece that
// starts a token's end follows the line that starts the token.
std::vector<std::string> TemplateLinesFromText(std::string_view text) {
  // Example: the lines a[V\]b and c are saved as a[V\]b\c\. The piece a[V becomes a line. The next
  // piece, ]b, starts with ']' after a line ending in [V, so it is joined back with its backslash
  // into a[V\]b. Then c becomes the second line.
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find(kTemplateLineEnd, start)) != text.npos;
       start = end + 1) {
    const std::string_view piece = text.substr(start, end - start);
    if (!lines.empty() && piece.starts_with(kCutTokenEnd) && EndsInCutToken(lines.back())) {
      (lines.back() += kTemplateLineEnd) += piece;
    } else {
      lines.emplace_back(piece);
    }
  }
  return lines;
}

// Waypoint-label fonts pass through WaypointFontToSave both for the store and for the file text;
// other fonts are saved as held.
LogFontW FontToSave(const FontBinding& b, const P& v) {
  return b.turnedLabels ? WaypointFontToSave(v.*b.member) : v.*b.member;
}

std::string FlagFileText(bool on) { return on ? "1" : "0"; }

// kInteger treats any non-zero integer as on, so "2" counts. kDecimal truncates first, so "0.7" is
// off and "1.5" is on. kZeroIsOff turns the flag off only for the exact text "0"; anything else,
// even " 0", is on.
std::optional<bool> ParseFlag(FlagText form, std::string_view text) {
  switch (form) {
    case FlagText::kInteger:
      if (const auto number = ParseIntegerPrefix(text)) return *number != 0;
      return std::nullopt;
    case FlagText::kDecimal:
      if (const auto number = ParseDecimalPrefix(text)) return std::trunc(*number) != 0;
      return std::nullopt;
    case FlagText::kZeroIsOff: return text != "0";
  }
  // Reached only with a value outside the three enumerators.
  return std::nullopt;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // int rows use the integer parser, which reads "2.5" as 2; double rows use the decimal parser.
  if constexpr (std::is_same_v<Number, int>) {
    return ParseIntegerPrefix(text);
  } else {
    return ParseDecimalPrefix(text);
  }
}

// Stores `number` in `target` when it is there and within `range`.
template <typename Number>
ImportOutcome TakeNumber(std::optional<Number> number, const NumberRange& range, Number& target) {
  // A missing number and an out-of-range number are both refused, and the target keeps its value.
  if (!number || !range.Contains(*number)) return ImportOutcome::kRefused;
  target = *number;
  return ImportOutcome::kTaken;
}

// Each binding's reading of a non-empty text of the settings file into the working copy.
template <typename Number>
ImportOutcome ParseInto(const NumberBinding<Number>& b, std::string_view text, P& v) {
  return TakeNumber(ParseNumber<Number>(text), b.range, v.*b.member);
}

ImportOutcome ParseInto(const StopSpeedBinding& b, std::string_view text, P& v) {
  return TakeNumber(ParseDecimalPrefix(text), b.range, v.*b.member);
}

ImportOutcome ParseInto(const ColourBinding& b, std::string_view text, P& v) {
  int colorRef = 0;
  // The ColorRef is range-checked as an int before it is converted; a refused text leaves the
  // colour unchanged.
  const ImportOutcome outcome = TakeNumber(ParseIntegerPrefix(text), kColorRefRange, colorRef);
  if (outcome == ImportOutcome::kTaken) {
    v.*b.member = Rgb::FromColorRef(static_cast<ColorRef>(colorRef));
  }
  return outcome;
}

ImportOutcome ParseInto(const FlagBinding& b, std::string_view text, P& v) {
  const std::optional<bool> on = ParseFlag(b.text, text);
  if (!on) return ImportOutcome::kRefused;
  v.*b.member = *on;
  return ImportOutcome::kTaken;
}

ImportOutcome ParseInto(const AxisFlagsBinding& b, std::string_view text, P& v) {
  const std::optional<int> bits = ParseIntegerPrefix(text);
  // Any integer is taken, and FromBits drops the bits above the fourth. So 21 (binary 10101) sets
  // fixedXStep and verticalLines.
  if (!bits) return ImportOutcome::kRefused;
  v.*b.member = AxisFlags::FromBits(*bits);
  return ImportOutcome::kTaken;
}

ImportOutcome ParseInto(const FontBinding& b, std::string_view text, P& v) {
  // Never refused: FromHex turns short or bad text into a record padded with zeros.
  v.*b.member = LogFontW::FromHex(text);
  return ImportOutcome::kTaken;
}

ImportOutcome ParseInto(const TextBinding& b, std::string_view text, P& v) {
  // Text values are taken as they are, blanks included.
  v.*b.member = std::string(text);
  return ImportOutcome::kTaken;
}

ImportOutcome ParseInto(const LinesBinding& b, std::string_view text, P& v) {
  v.*b.member = TemplateLinesFromText(text);
  return ImportOutcome::kTaken;
}

template <typename Number>
const NumberRange& FindRange(Number P::*member) {
  // Searches the table linearly for the binding that holds this member. For double members,
  // stop-speed rows are searched as well.
  for (const PreferenceField& field : kFields) {
    if (const auto* b = std::get_if<NumberBinding<Number>>(&field.binding)) {
      if (b->member == member) return b->range;
    }
    if constexpr (std::is_same_v<Number, double>) {
      if (const auto* s = std::get_if<StopSpeedBinding>(&field.binding)) {
        if (s->member == member) return s->range;
      }
    }
  }
  return kAnyWhole;  // not reached: every number of the sheet has a row
}

double StopSpeedDefaultKmh(const StopSpeedBinding& b) {
  // The key's default is held in tenths, so 15 gives 1.5. It then goes through the same
  // StopSpeedShownKmh conversion that LoadField applies to the stored threshold.
  constexpr double kTenthsPerUnit = 10;
  return StopSpeedShownKmh(b.key.defaultTenths / kTenthsPerUnit);
}

}  // namespace

std::span<const PreferenceField> PreferenceFields() { return kFields; }

std::string_view StoreKey(const PreferenceField& field) {
  // Most bindings hold a key struct and use its name. Number bindings hold the name itself, copied
  // from the key by Whole, Scaled and Kilometres.
  return std::visit(Overloaded{[](const auto& b) -> std::string_view { return b.key.name; },
                               [](const NumberBinding<int>& b) { return b.key; },
                               [](const NumberBinding<double>& b) { return b.key; }},
                    field.binding);
}

void LoadField(const PreferenceField& field, const SettingsStore& store, P& v) {
  // Colour, flag, font, text and lines rows take the store's typed value directly. The lambdas
  // after the generic one handle rows that need scaling, range checks or conversion.
  std::visit(
      Overloaded{
          [&](const auto& b) -> void { v.*b.member = store.Get(b.key); },
          [&]<typename Number>(const NumberBinding<Number>& b) {
            // Divides in the member's own type: with factor 100, a stored 250 loads as 2.5 into a
            // double. Rows built by Whole have factor 1.
            const auto read = [&](int stored) {
              return static_cast<Number>(stored) / static_cast<Number>(b.factor);
            };
            const Number value = read(store.GetProfileInt(kSection, b.key, b.defaultStored));
            // An out-of-range stored value falls back to the row's default, read the same way.
            v.*b.member = b.range.Contains(value) ? value : read(b.defaultStored);
          },
          [&](const AxisFlagsBinding& b) { v.*b.member = AxisFlags::FromBits(store.Get(b.key)); },
          [&](const StopSpeedBinding& b) {
            // The threshold comes from ReadStopSpeedThreshold in the store's unit and is converted
            // to km/h. Out of range, the key's default is used.
            const double kmh = StopSpeedShownKmh(ReadStopSpeedThreshold(store));
            v.*b.member = b.range.Contains(kmh) ? kmh : StopSpeedDefaultKmh(b);
          }},
      field.binding);
}

void SaveField(const PreferenceField& field, const P& v, SettingsChanges& changes) {
  std::visit(
      Overloaded{[&](const auto& b) -> void { changes.Set(b.key, v.*b.member); },
                 [&](const NumberBinding<int>& b) {
                   // Written unscaled; every int row has factor 1.
                   changes.WriteProfileInt(kSection, b.key, v.*b.member);
                 },
                 [&](const NumberBinding<double>& b) {
                   // ScaledToStored turns the value back into the stored int using the row's
                   // factor.
                   changes.WriteProfileInt(kSection, b.key, ScaledToStored(v.*b.member, b.factor));
                 },
                 [&](const FontBinding& b) { changes.Set(b.key, FontToSave(b, v)); },
                 [&](const AxisFlagsBinding& b) { changes.Set(b.key, (v.*b.member).Bits()); },
                 [&](const StopSpeedBinding& b) {
                   SetStopSpeedThreshold(changes, StopSpeedFromKmh(v.*b.member));
                 }},
      field.binding);
}

std::string FormatFileValue(const PreferenceField& field, const P& v) {
  return std::visit(
      Overloaded{[&](const NumberBinding<int>& b) { return std::to_string(v.*b.member); },
                 [&](const NumberBinding<double>& b) { return FormatFixed(v.*b.member); },
                 [&](const ColourBinding& b) {
                   // Colours are written as the decimal value of their ColorRef.
                   return std::to_string(static_cast<int>((v.*b.member).ToColorRef()));
                 },
                 [&](const FlagBinding& b) { return FlagFileText(v.*b.member); },
                 [&](const FontBinding& b) { return FontToSave(b, v).ToHex(); },
                 [&](const TextBinding& b) { return v.*b.member; },
                 [&](const LinesBinding& b) { return TemplateLinesText(v.*b.member); },
                 [&](const AxisFlagsBinding& b) { return std::to_string((v.*b.member).Bits()); },
                 [&](const StopSpeedBinding& b) { return FormatFixed(v.*b.member); }},
      field.binding);
}

ImportOutcome ParseFileValue(const PreferenceField& field, std::string_view text, P& v) {
  // Picks the ParseInto overload for the row's binding kind. kRefused leaves the working copy's
  // member unchanged, and font, text and lines rows are always taken.
  return std::visit([&](const auto& b) { return ParseInto(b, text, v); }, field.binding);
}

// Both forward to FindRange, which returns the range of the row that binds this member.
const NumberRange& RangeOf(int P::*member) { return FindRange(member); }
const NumberRange& RangeOf(double P::*member) { return FindRange(member); }

std::string NumberText(double value) {
  char digits[32];
  // The shortest text that reads back as the same double, e.g. 0.1 gives "0.1". That form is never
  // longer than 32 characters.
  const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
  return std::string(digits, result.ptr);
}

}  // namespace tessaro
