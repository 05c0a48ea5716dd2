/*
 * Test fixtures shared by the XML tree tests and the streamed-reading tests. The Dump overloads
 * recurse through a parsed tree and render it as one compact line, so a whole tree can be compared
 * with a single string. Each kParseCases row pairs an input with the expected success flag, the
 * Dump of the resulting root and the exact messages, in order. The remaining helpers build raw
 * inputs: sample GPX texts, a UTF-16 encoding with its mark, and random markup for robustness
 * runs.
 */
#pragma once
// What the tests of the XML tree and of the streamed reading share: a rendering of small
// trees, and inputs by the forgiving rules with the trees and messages they give.

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "formats/xml/CXXMLFile.h"

namespace tessaro::testing {

// Test-only rendering of a small tree: name{attributes}(parts), "text", <comment>.
inline std::string Dump(const CElement& element);

// Wraps the text in double quotes and writes each newline as the two characters backslash and n,
// so a dump stays on one line. Quotes inside the text are not escaped, which is why the CDATA case
// expects "<img src="x">&amp;" with its inner quotes bare.
inline std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

// Element parts recurse into the element overload and text parts are quoted. Comments leave the
// switch and share the last return with any kind not listed; by the table, a comment written as
// <!-- top --> dumps as <!-- top >.
inline std::string Dump(const CElementPart& part) {
  switch (part.Kind()) {
    case XmlPartKind::Element:
      return Dump(*part.AsElement());
    case XmlPartKind::Text:
      return Quoted(part.Text());
    case XmlPartKind::Comment:
      break;
  }
  return "<" + std::string(part.Text()) + ">";
}

// Renders the name, then the attributes in braces joined by ';' in the order Attributes() returns
// them, then the children in parentheses joined by ','. Empty braces and parentheses are left out,
// so a bare element prints as its name alone. For example, x=3 and y=say "hi" print as a{x=3;y=say
// "hi"}. Values are written raw, not quoted.
inline std::string Dump(const CElement& element) {
  std::string out(element.Name());
  const std::vector<XmlAttribute> attributes = element.Attributes();
  for (size_t i = 0; i < attributes.size(); ++i) {
    // The first attribute opens the brace and each later one is preceded by ';'. The closing brace
    // is added once, after the loop.
    out += (i == 0 ? "{" : ";") + std::string(attributes[i].name) + "=" + std::string(attributes[i].value);
  }
  if (!attributes.empty()) out += "}";
  std::string parts;
  // The separator goes only between parts: it depends on whether anything has been written yet,
  // not on the position.
  for (const CElementPart& part : element.Children()) parts += (parts.empty() ? "" : ",") + Dump(part);
  return parts.empty() ? out : out + "(" + parts + ")";
}

// `what` labels the case in test output and `succeeds` is the parse's expected result. `tree` is
// the Dump of the root even when parsing fails, so partial trees are checked too. `messages` lists
// each expected warning or error in order, with its line.
struct ParseCase {
  const char* what;
  std::string_view input;
  bool succeeds;
  std::string_view tree;
  std::vector<std::string> messages;
};

inline const ParseCase kParseCases[] = {
    {"empty file", "", true, "?root?", {}},
    {"number", "<ele>512.3</ele>", true, "?root?(ele(\"512.3\"))", {}},
    {"declaration skipped, whitespace kept", "<?xml version=\"1.0\"?>\n<gpx>\n <trk/>\n</gpx>", true,
     "?root?(\"\\n\",gpx(\"\\n \",trk/,\"\\n\"))", {}},
    {"self-closing with blank before the slash", "<trkpt lat=\"41.5\" lon=\"2.1\" />", true,
     "?root?(trkpt{lat=41.5;lon=2.1})", {}},
    {"self-closing without blank keeps the slash in the name", "<a><extensions/><b/></a>", true,
     "?root?(a(extensions/,b/))", {}},
    {"attributes: blanks around =, escaped quote, later one wins",
     "<a x = \"1\" y=\"say \\\"hi\\\"\" x=\"3\"/>", true, "?root?(a{x=3;y=say \"hi\"})", {}},
    {"entities in text", "<a>&lt;b&gt; &amp;lt; &quot;&apos; &nbsp;|&#65;&#x42;&#241;&#x20AC;</a>", true,
     "?root?(a(\"<b> &lt; \"'  |ABñ€\"))", {}},
    {"unknown or invalid entities stay", "<a>&copy; &#0; &#xD800; &#1114112; &#12 & &amp</a>", true,
     "?root?(a(\"&copy; &#0; &#xD800; &#1114112; &#12 & &amp\"))", {}},
    {"entities in attributes", "<a v=\"&lt;&amp;&quot;&#x41;\"/>", true, "?root?(a{v=<&\"A})", {}},
    {"CDATA section: its characters as written", "<d><![CDATA[<img src=\"x\">&amp;]]></d>", true,
     "?root?(d(\"<img src=\"x\">&amp;\"))", {}},
    {"CDATA section ends at ]]>", "<d><![CDATA[a]>b]]]></d>", true, "?root?(d(\"a]>b]\"))", {}},
    {"other sections from <![ to ]>", "<d><![IGNORE[x]]></d>", true, "?root?(d(\"IGNORE[x]\"))", {}},
    {"document type skipped, entities it declares never expanded",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx SYSTEM \"a>b\" [\n <!ENTITY e \"<x/>\">\n <!-- ] > -->\n"
     " <!ATTLIST gpx v CDATA '>'>\n]>\n<gpx>&e;</gpx>",
     true, "?root?(\"\\n\",\"\\n\",gpx(\"&e;\"))", {}},
    {"document type unclosed", "<!DOCTYPE gpx [ <!ENTITY e \"x\"> ", false, "?root?",
     {"Error at line 1: Tag unclosed."}},
    {"comment, instruction and blank lines after the top element",
     "<gpx></gpx>\n<!-- by x -->\n<?pi x?>\n\n", true, "?root?(gpx,\"\\n\",<!-- by x >,\"\\n\")",
     {"Warning at line 3: There's some text before EOF, ignoring."}},
    {"comments", "<!-- top --><a> <!--in-->x</a>", true, "?root?(<!-- top >,a(\" \",<!--in>,\"x\"))", {}},
    {"namespace prefixes are part of the name", "<gpxtpx:hr>120</gpxtpx:hr>", true,
     "?root?(gpxtpx:hr(\"120\"))", {}},
    {"br needs no end tag", "<p>a<BR>b</p>", true, "?root?(p(\"a\",BR,\"b\"))", {}},
    {"blank in end tag", "<a>1</a >", true, "?root?(a(\"1\"))", {}},
    {"open elements at the end are closed silently", "<gpx><trk><name>x</name>", true,
     "?root?(gpx(trk(name(\"x\"))))", {}},
    {"text after the last tag", "<a />\n", true, "?root?(a)",
     {"Warning at line 1: There's some text before EOF, ignoring."}},
    {"text alone", "hello", true, "?root?", {"Warning at line 1: There's some text before EOF, ignoring."}},
    {"single quotes", "<a>\n<trkpt lat='1' lon='2'/></a>", false, "?root?(a(\"\\n\",trkpt))",
     {"Error at line 2: Unspected value form."}},
    {"attribute without value", "<a b>x</a>", false, "?root?(a)", {"Error at line 1: Unspected value form."}},
    {"closing tag differs", "<a>\n<b></a>", false, "?root?(a(\"\\n\",b))",
     {"Error at line 2: Closing tag differs from open tag."}},
    {"closing tag with no tag open", "<a /></?root?>x</b>", false, "?root?(a)",
     {"Warning at line 1: No tag active but text found, must be at the start, ignoring.",
      "Error at line 1: Closing tag when no tag???."}},
    {"parts after the root closed", "</?root?><!--c--><a />", true, "?root?(a)",
     {"Warning at line 1: No tag active but text found, ignoring."}},
    {"tag started at the end", "<a>x<", false, "?root?(a(\"x\"))", {"Error at line 1: Tag started buf EOF found."}},
    {"comment unclosed", "<a>\n\n<!-- x", false, "?root?(a(\"\\n\\n\"))", {"Error at line 3: Comment tag unclosed."}},
    {"section unclosed", "<a><![CDATA[x", false, "?root?(a)", {"Error at line 1: Comment tag unclosed."}},
    {"instruction unclosed", "<?xml version", false, "?root?", {"Error at line 1: Tag <? unclosed."}},
    {"end tag unclosed", "<a></a", false, "?root?(a)", {"Error at line 1: Tag unclosed."}},
    {"name runs to the end", "<a", false, "?root?", {"Error at line 1: Unspected EOF."}},
    {"value runs to the end", "<a x=\"1\n", false, "?root?(a)", {"Error at line 2: Unspected EOF."}},
    {"tag runs to the end", "<a x=\"1\"  ", false, "?root?(a{x=1})", {"Error at line 1: Unspected EOF."}},
};

// A GPX file with a mark, a declaration, a comment, an entity and a section.
inline constexpr std::string_view kSmallGpx =
    "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<gpx><!-- c --><trk><name>A &amp; B</name><trkseg>\n"
    "<trkpt lat=\"41.5\" lon=\"2.1\"><ele>512.3</ele><desc><![CDATA[x]]></desc></trkpt>\n"
    "</trkseg></trk></gpx>\n";

// A GPX file in Windows-1252 that names no encoding ("–" is 0x96, "á" 0xE1).
inline constexpr std::string_view kWindows1252Gpx =
    "<gpx><trk><name>Subida al Montseny \x96 cumbre</name><desc>Ruta m\xE1s corta</desc></trk></gpx>";

// `text` in UTF-16 with its byte-order mark.
inline std::string Utf16(bool bigEndian, std::u16string_view text) {
  // The byte-order mark comes first: FE FF for big-endian, FF FE for little-endian. Units go
  // through unchanged, so surrogate pairs must already be two units in `text`.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    // Each unit is split into its high and low byte. For 'A' (0x0041), big-endian gives 00 41 and
    // little-endian gives 41 00.
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Up to 2000 random bytes, one in four of them markup.
inline std::string RandomMarkup(std::mt19937& random) {
  // Length is 1 + (0..1999), so the string is never empty and never longer than 2000.
  std::string garbage(1 + random() % 2000, '\0');
  // A quarter of the draws take one of the 15 characters of the markup alphabet; the index modulo
  // 15 covers exactly that literal. The rest are any byte, including zero and bytes above 0x7F.
  // The same seeded generator gives the same string, so a failing run can be repeated.
  for (char& c : garbage) c = static_cast<char>(random() % 4 == 0 ? "<>/=\"&!-?[]#;x "[random() % 15] : random());
  return garbage;
}

}  // namespace tessaro::testing
