/*
 * Builds the route sheet's HTML as one growing string. The constructor writes the head and the
 * track's title. Each AddEntry appends a block holding the orthophoto, the optional overlay div
 * and a data table, and AddPhoto may follow it. Text returns the page with its end appended,
 * leaving text_ open. Every user text goes through HtmlText, which first makes the UTF-8 valid,
 * then emits Latin-1 bytes or references to match the declared charset.
 */
#include "document/RouteSheetPage.h"

#include <array>
#include <utility>

#include "base/CodePage.h"
#include "base/HttpClient.h"
#include "base/NumberText.h"
#include "document/WmsRequest.h"
#include "settings/SettingKeys.h"

namespace tessaro {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr int kNumberDigits = 3;
constexpr int kKilometreDecimals = 2;
constexpr char32_t kFirstLatin1Letter = 0xA0;
constexpr char32_t kLastLatin1 = 0xFF;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kLastAscii = 0x7E;

constexpr std::string_view kPageHead =
    "<html><head><title>Rutometro generado por Tessaro</title><meta http-equiv=\"Content-Type\" "
    "content=\"text/html; charset=iso-8859-1\">\r\n"
    "</head><body bgcolor=\"#FFFFDF\" text=\"#0000F0\"><table>"
    "<tr><td><center><h1><font face=\"Arial, Helvetica, sans-serif\">";
constexpr std::string_view kPageTitleEnd =
    "</font></h1></center></td></tr>"
    "<tr><td><center><img src=\"imatges/Perfil.png\"></center></td></tr></table>\r\n";
constexpr std::string_view kPageEnd = "</body></html>";

// "%03d".
std::string ThreeDigits(int number) {
  std::string digits = std::to_string(number);
  // Pads to three digits but never truncates: 7 becomes "007" and 1234 stays "1234".
  if (digits.size() < kNumberDigits) digits.insert(0, kNumberDigits - digits.size(), '0');
  return digits;
}

std::string Kilometres(double metres) {
  // Metres become kilometres with two decimals, so 1234 m is written as about "1.23".
  return FormatFixed(metres / kMetresPerKilometre, kKilometreDecimals);
}

// The next character of well-formed UTF-8 at `i`, which moves past it.
char32_t NextCharacter(std::string_view utf8, size_t& i) {
  const auto lead = static_cast<unsigned char>(utf8[i++]);
  if (lead < 0x80) return lead;
  // The lead byte gives the sequence length: 0xF0 and above have 3 trailing bytes, 0xE0 and above
  // have 2, others 1. The mask keeps its payload bits. For example, "é" as C3 A9 gives 0xC3 & 0x1F
  // = 3, then (3 << 6) | 0x29 = 0xE9.
  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t c = lead & (0x3F >> trailing);
  for (int k = 0; k < trailing; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
  return c;
}

// The characters that would end a text or an attribute, as entities.
constexpr std::array<std::pair<char32_t, std::string_view>, 5> kEntities = {
    {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}}};

void AppendHtmlCharacter(char32_t c, std::string& out) {
  // Entities are checked first, so & < > " ' are replaced even though they are printable ASCII.
  for (const auto& [character, entity] : kEntities) {
    if (c == character) {
      out += entity;
      return;
    }
  }
  // Controls (below 0x20, and 0x7F to 0x9F) fall outside both ranges and become references, so a
  // tab becomes "&#9;". A character beyond Latin-1 such as U+20AC becomes "&#8364;".
  const bool ascii = c >= kFirstPrintable && c <= kLastAscii;
  const bool latin1 = c >= kFirstLatin1Letter && c <= kLastLatin1;
  if (ascii || latin1) {
    out += static_cast<char>(c);
  } else {
    out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ';';
  }
}

}  // namespace

std::string OrthophotoName(int position) { return "orto_" + ThreeDigits(position) + ".jpg"; }

std::string OverlayName(int position) { return "track_" + ThreeDigits(position) + ".png"; }

std::string HtmlText(std::string_view text) {
  std::string valid;
  // Making the text valid first is what lets NextCharacter trust each lead byte and never read
  // past the end.
  AppendValidUtf8(text, valid);
  std::string out;
  for (size_t i = 0; i < valid.size();) AppendHtmlCharacter(NextCharacter(valid, i), out);
  return out;
}

RouteSheetPage::RouteSheetPage(std::string_view trackName) {
  text_ += kPageHead;
  text_ += HtmlText(trackName);
  text_ += kPageTitleEnd;
}

void RouteSheetPage::AddEntry(const PageEntry& entry) {
  // k counts entries in page order for the div ids, while entry.position names the image files.
  const std::string k = ThreeDigits(entries_++);
  text_ += kCrLf;
  text_ +=
      "<div id=\"img" + k + "\" style=\"position:relative; width:800; height:412; z-index:2\">\r\n";
  text_ += "<img src=\"imatges/" + OrthophotoName(entry.position) + "\">\r\n";
  // An entry whose overlay was not written gets only the orthophoto and the data table.
  if (entry.withOverlay) AddOverlay(k, entry.position);
  AddData(k, entry);
}

void RouteSheetPage::AddOverlay(const std::string& k, int position) {
  text_ += "<div id=\"png" + k +
           "\" style=\"position:absolute; top: 0; left: 0; width:618; height:412; "
           "z-index:3\">\r\n";
  text_ += "<img src=\"imatges/" + OverlayName(position) + "\"></td>\r\n";
  text_ += "</div>\r\n";
}

void RouteSheetPage::AddData(const std::string& k, const PageEntry& entry) {
  text_ += "<div id=\"datos" + k +
           "\" style=\"position:absolute; top: 300; left: 20; width:578; z-index:4; "
           "layer-background-color: #FFFFFF; background-color: #FFFFFF; "
           "filter:alpha(opacity=50); -moz-opacity:.50; opacity:.50;\">\r\n";
  text_ += "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" align=\"left\">\r\n";
  text_ += "<tr><td>Distancia:</td><td><b>" + Kilometres(entry.distance) + " km</b></td></tr>\r\n";
  text_ += "<tr><td>Parcial:</td><td><b>" + Kilometres(entry.partial) + " km</b></td></tr>\r\n";
  text_ += "<tr><td>Waypoint:</td><td><b>" + HtmlText(entry.name) + "</b></td></tr>\r\n";
  text_ +=
      "<tr><td>Comentario:</td><td><b>" + HtmlText(entry.comment) + "</b></td></tr></table>\r\n";
  text_ += "</div></div><br>\r\n";
}

void RouteSheetPage::AddPhoto(std::string_view fileName) {
  // The file name is percent-encoded because it goes into a src attribute.
  text_ += "<br><br><img src=\"fotos/" + PercentEncode(fileName) + "\"><br><br>\r\n";
}

// text_ is left unclosed, so entries can still be added and Text called again.
std::string RouteSheetPage::Text() const { return text_ + std::string(kPageEnd); }

}  // namespace tessaro
