#include "settings/SettingsFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/AtomicFile.h"
#include "base/CodePage.h"
#include "base/NumberText.h"
#include "base/ReadOnlyFile.h"

namespace tessaro {
namespace {

constexpr std::string_view kColor = "Color";
constexpr std::string_view kGrafica = "Grafica";
constexpr std::string_view kMisc = "Misc";
constexpr std::string_view kTamanyPng = "TamanyPNG";
constexpr std::string_view kEstadistiques = "Estadistiques";
constexpr std::string_view kTessaro = kSection;

// Keys whose file name differs from the store's.
constexpr std::string_view kParametresEixos = "ParametresEixos";
constexpr std::string_view kXStepKey = "EixX";
constexpr std::string_view kYStepKey = "EixY";

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr char kTemplateLineEnd = '\\';
// Tokens whose backslash the template-line separator cuts: "[V\]" and "[P\]".
constexpr std::string_view kCutTokenStarts[] = {"[V", "[P"};
constexpr char kCutTokenEnd = ']';

// How one value is written to and read from the file; `parse` is given a non-empty text.
struct Codec {
  std::string (*format)(const PreferenceValues&);
  void (*parse)(std::string_view text, PreferenceValues&);
};

struct Entry {
  std::string_view section;
  std::string_view key;
  Codec codec;
};

template <int PreferenceValues::*Member>
constexpr Codec IntegerField() {
  return {[](const PreferenceValues& v) { return std::to_string(v.*Member); },
          [](std::string_view text, PreferenceValues& v) {
            if (const auto number = ParseIntegerPrefix(text)) v.*Member = *number;
          }};
}

template <bool PreferenceValues::*Member>
constexpr Codec FlagField() {
  return {[](const PreferenceValues& v) { return std::to_string(v.*Member ? 1 : 0); },
          [](std::string_view text, PreferenceValues& v) {
            if (const auto number = ParseIntegerPrefix(text)) v.*Member = *number != 0;
          }};
}

// A flag read as a decimal number truncated to an integer.
template <bool PreferenceValues::*Member>
constexpr Codec DecimalFlagField() {
  return {[](const PreferenceValues& v) { return std::to_string(v.*Member ? 1 : 0); },
          [](std::string_view text, PreferenceValues& v) {
            if (const auto number = ParseDecimalPrefix(text)) v.*Member = std::trunc(*number) != 0;
          }};
}

template <double PreferenceValues::*Member>
constexpr Codec DecimalField() {
  return {[](const PreferenceValues& v) { return FormatFixed(v.*Member); },
          [](std::string_view text, PreferenceValues& v) {
            if (const auto number = ParseDecimalPrefix(text)) v.*Member = *number;
          }};
}

template <Rgb PreferenceValues::*Member>
constexpr Codec ColourField() {
  return {[](const PreferenceValues& v) {
            return std::to_string(static_cast<int>((v.*Member).ToColorRef()));
          },
          [](std::string_view text, PreferenceValues& v) {
            if (const auto number = ParseIntegerPrefix(text)) {
              v.*Member = Rgb::FromColorRef(static_cast<ColorRef>(*number));
            }
          }};
}

template <LogFontW PreferenceValues::*Member>
constexpr Codec FontField() {
  return {[](const PreferenceValues& v) { return (v.*Member).ToHex(); },
          [](std::string_view text, PreferenceValues& v) { v.*Member = LogFontW::FromHex(text); }};
}

template <std::string PreferenceValues::*Member>
constexpr Codec TextField() {
  return {[](const PreferenceValues& v) { return v.*Member; },
          [](std::string_view text, PreferenceValues& v) { v.*Member = std::string(text); }};
}

constexpr Codec kWaypointFont{
    [](const PreferenceValues& v) { return WaypointFontToSave(v.fontWaypoints).ToHex(); },
    FontField<&PreferenceValues::fontWaypoints>().parse};

constexpr Codec kFixedSize{
    [](const PreferenceValues& v) { return std::string(v.tamanyFixe ? "1" : "0"); },
    [](std::string_view text, PreferenceValues& v) { v.tamanyFixe = text != "0"; }};

constexpr Codec kAxisFlags{
    [](const PreferenceValues& v) { return std::to_string(v.paramEixos.Bits()); },
    [](std::string_view text, PreferenceValues& v) {
      if (const auto bits = ParseIntegerPrefix(text)) v.paramEixos = AxisFlags::FromBits(*bits);
    }};

bool EndsInCutToken(std::string_view line) {
  return std::any_of(std::begin(kCutTokenStarts), std::end(kCutTokenStarts),
                     [line](std::string_view start) { return line.ends_with(start); });
}

std::string TemplateLinesText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + kTemplateLineEnd;
  return text;
}

// Each piece up to a backslash is a line (text after the last one is ignored); a piece that
// starts a token's end follows the line that starts the token.
std::vector<std::string> TemplateLinesFromText(std::string_view text) {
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

constexpr Codec kTemplateLines{
    [](const PreferenceValues& v) { return TemplateLinesText(v.textes); },
    [](std::string_view text, PreferenceValues& v) { v.textes = TemplateLinesFromText(text); }};

using P = PreferenceValues;

// Every key of the file, in the order written.
constexpr Entry kEntries[] = {
    {kColor, keys::Fons.name, ColourField<&P::fons>()},
    {kColor, keys::Text.name, ColourField<&P::text>()},
    {kColor, keys::Grafic.name, ColourField<&P::grafic>()},
    {kColor, keys::Eixos.name, ColourField<&P::eixos>()},
    {kColor, keys::Transparent.name, FlagField<&P::transparent>()},
    {kGrafica, keys::FontTexte.name, FontField<&P::fontTexte>()},
    {kGrafica, keys::FontEscala.name, FontField<&P::fontEscala>()},
    {kGrafica, keys::FontWaypoints.name, kWaypointFont},
    {kMisc, keys::TexteFixe.name, FlagField<&P::texteFixe>()},
    {kMisc, keys::CorreccioTemps.name, IntegerField<&P::correccioTemps>()},
    {kMisc, keys::PuntsPerTrack.name, IntegerField<&P::puntsPerTrack>()},
    {kMisc, keys::PathOzi.name, TextField<&P::pathOzi>()},
    {kTamanyPng, keys::Ample.name, IntegerField<&P::ample>()},
    {kTamanyPng, keys::Alt.name, IntegerField<&P::alt>()},
    {kTamanyPng, keys::TamanyFixe.name, kFixedSize},
    {kEstadistiques, keys::VelocitatMaximaParat.name, DecimalField<&P::velocitatMaximaParat>()},
    {kEstadistiques, keys::TempsVelocitatMaxima.name, DecimalField<&P::tempsVelocitatMaxima>()},
    {kEstadistiques, keys::DistanciaMinimaPendent.name, DecimalField<&P::distanciaMinimaPendent>()},
    {kEstadistiques, keys::FiltreAltures.name, IntegerField<&P::filtreAltures>()},
    {kEstadistiques, keys::AlturaComProfunditat.name, FlagField<&P::alturaComProfunditat>()},
    {kEstadistiques, keys::MaximaDistanciaWpt.name, IntegerField<&P::maximaDistanciaWpt>()},
    {kEstadistiques, keys::SolsImportaWptsProxims.name, FlagField<&P::solsImportaWptsProxims>()},
    {kGrafica, keys::WaypointsAutoFile.name, TextField<&P::waypointsAutoFile>()},
    {kGrafica, keys::AutoWaypoints.name, FlagField<&P::autoWaypoints>()},
    {kGrafica, keys::ImportaSiNoWpts.name, FlagField<&P::importaSiNoWpts>()},
    {kGrafica, keys::AlturaMaximaFixa.name, IntegerField<&P::alturaMaximaFixa>()},
    {kGrafica, keys::AlturaMinimaFixa.name, IntegerField<&P::alturaMinimaFixa>()},
    {kGrafica, keys::FixaAlturaMaxima.name, FlagField<&P::fixaAlturaMaxima>()},
    {kGrafica, keys::FixaAlturaMinima.name, FlagField<&P::fixaAlturaMinima>()},
    {kGrafica, keys::DistanciaFixa.name, DecimalField<&P::distanciaFixa>()},
    {kGrafica, keys::UsarDist3D.name, FlagField<&P::usarDist3D>()},
    {kGrafica, keys::EjeDistanciaFijo.name, FlagField<&P::ejeDistanciaFijo>()},
    {kGrafica, kParametresEixos, kAxisFlags},
    {kGrafica, kXStepKey, DecimalField<&P::cadaXKm>()},
    {kGrafica, kYStepKey, DecimalField<&P::cadaYm>()},
    {kGrafica, keys::ServidorWMS.name, TextField<&P::servidorWMS>()},
    {kGrafica, keys::CapaWMS.name, TextField<&P::capaWMS>()},
    {kGrafica, keys::Textes.name, kTemplateLines},
    {kTessaro, keys::DonaHome.name, IntegerField<&P::donaHome>()},
    {kTessaro, keys::Pes.name, DecimalField<&P::pes>()},
    {kTessaro, keys::Edat.name, IntegerField<&P::edat>()},
    {kTessaro, keys::EtiquetaAlturaWpts.name, DecimalFlagField<&P::etiquetaAlturaWpts>()},
    {kTessaro, keys::MetricaUS.name, DecimalFlagField<&P::metricaUS>()},
    {kTessaro, keys::CampWaypoints.name, TextField<&P::campWaypoints>()},
};

// A line break would end the value early and turn its rest into a line of its own.
std::string OnOneLine(std::string value) {
  std::replace_if(
      value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return value;
}

std::string FormatSettingsFile(const PreferenceValues& values) {
  std::string text;
  std::vector<std::string_view> sectionsWritten;
  for (const Entry& first : kEntries) {
    if (std::find(sectionsWritten.begin(), sectionsWritten.end(), first.section) !=
        sectionsWritten.end()) {
      continue;
    }
    sectionsWritten.push_back(first.section);
    ((text += '[') += first.section) += ']';
    text += kLineEnd;
    for (const Entry& entry : kEntries) {
      if (entry.section != first.section) continue;
      ((text += entry.key) += '=') += OnOneLine(entry.codec.format(values));
      text += kLineEnd;
    }
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Folded(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return folded;
}

// The values of an INI file by case-folded section and key; the first of repeated keys wins.
class IniValues {
 public:
  explicit IniValues(std::string_view utf8) {
    std::string section;
    while (!utf8.empty()) {
      const std::size_t lineFeed = std::min(utf8.find('\n'), utf8.size());
      const std::string_view line = Trimmed(utf8.substr(0, lineFeed));
      utf8.remove_prefix(std::min(lineFeed + 1, utf8.size()));
      if (line.starts_with('[')) {
        section = Folded(Trimmed(line.substr(1, line.find(']') - 1)));
        continue;
      }
      const std::size_t equals = line.find('=');
      if (equals == line.npos || equals == 0) continue;
      values_.emplace(std::pair(section, Folded(Trimmed(line.substr(0, equals)))),
                      Trimmed(line.substr(equals + 1)));
    }
  }

  // Empty when the key is missing.
  std::string_view Find(std::string_view section, std::string_view key) const {
    const auto it = values_.find(std::pair(Folded(section), Folded(key)));
    return it == values_.end() ? std::string_view() : std::string_view(it->second);
  }

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

// The file's text as UTF-8: it is UTF-8 (a byte-order mark is dropped) when its bytes are
// valid UTF-8, and Windows-1252, as other installations write it, otherwise. Nothing when
// it cannot be read.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& file) {
  ReadOnlyFile in(file);
  if (!in.IsOpen()) return std::nullopt;
  std::string bytes(in.Size(), '\0');
  const std::optional<std::size_t> read = in.Read(bytes.data(), bytes.size());
  if (!read) return std::nullopt;
  bytes.resize(*read);
  if (!IsValidUtf8(bytes)) {
    std::string utf8;
    AppendWindows1252AsUtf8(bytes, utf8);
    return utf8;
  }
  if (bytes.starts_with(kUtf8Bom)) bytes.erase(0, kUtf8Bom.size());
  return bytes;
}

}  // namespace

bool ExportSettingsFile(const std::filesystem::path& file, const PreferenceValues& values) {
  std::string bytes;
  AppendUtf8AsWindows1252(FormatSettingsFile(values), kWindows1252DefaultChar, bytes);
  return WriteFileAtomically(file, bytes);
}

bool ImportSettingsFile(const std::filesystem::path& file, PreferenceValues& values) {
  const std::optional<std::string> text = ReadSettingsText(file);
  if (!text) return false;
  const IniValues ini(*text);
  for (const Entry& entry : kEntries) {
    const std::string_view value = ini.Find(entry.section, entry.key);
    if (!value.empty()) entry.codec.parse(value, values);
  }
  return true;
}

}  // namespace tessaro
