/*
 * Checks the tolerant XML reader by writing bytes to a temporary file, parsing them through the
 * fixture, and comparing three things against expectations: a compact rendering of the tree, the
 * list of warnings and errors, and the parse result. Dump and Quoted turn a parsed tree into one
 * string, so a whole expected tree fits in a table cell. The tests also cover error offsets,
 * missing files, the single-value text helper, lookup by full and local name, and conversion of
 * several encodings to UTF-8. The remaining tests cover a million nesting levels, truncated and
 * random input, and round trips through the escaping helpers.
 */
#include "formats/CXXMLFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <random>

#include "formats/XmlEscape.h"

namespace tessaro {
namespace {

// Test-only rendering of a small tree: name{attributes}(parts), "text", <comment>.
std::string Dump(const CElement& element);

// Wraps text in double quotes and turns each newline into a backslash-n pair. Every other
// character passes through unchanged, including a lone carriage return, which the carriage-return
// encoding case relies on ("x\\ny\rz").
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

// Element parts recurse into the element overload and text parts are quoted. Comment parts leave
// the switch and print their text between angle brackets, so a comment part whose Text() is "!--
// top " dumps as "<!-- top >".
std::string Dump(const CElementPart& part) {
  switch (part.Kind()) {
    case XmlPartKind::Element:
      return Dump(*part.AsElement());
    case XmlPartKind::Text:
      return Quoted(part.Text());
    case XmlPartKind::Comment:
      break;
  }
  // Reached by comment parts, and by any kind value the switch does not name.
  return "<" + std::string(part.Text()) + ">";
}

// Prints the name, then attributes in order as {name=value;name=value}, then the children joined
// by commas inside parentheses. An empty attribute list or child list adds nothing, so a root
// without children prints as just "?root?", and a trkpt with lat and lon prints as
// "trkpt{lat=41.5;lon=2.1}".
std::string Dump(const CElement& element) {
  std::string out(element.Name());
  const std::vector<XmlAttribute> attributes = element.Attributes();
  for (size_t i = 0; i < attributes.size(); ++i) {
    // The first attribute opens the brace and each later one is preceded by a semicolon.
    out += (i == 0 ? "{" : ";") + std::string(attributes[i].name) + "=" + std::string(attributes[i].value);
  }
  if (!attributes.empty()) out += "}";
  std::string parts;
  // A comma goes only between parts, never before the first one.
  for (const CElementPart& part : element.Children()) parts += (parts.empty() ? "" : ",") + Dump(part);
  return parts.empty() ? out : out + "(" + parts + ")";
}

// Each test gets its own folder named after the process id and the test name, so concurrent test
// processes never share an input file; TearDown deletes the folder with everything in it.
class CXXMLFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("xml-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes `bytes` to a file and parses it; the file object lives until the next call.
  CXXMLFile& Parse(std::string_view bytes) {
    const auto path = dir_ / "input.xml";
    // Binary mode keeps every byte as given, including CR, NUL and byte-order marks. The temporary
    // stream is destroyed at the end of the statement, which flushes and closes the file before
    // the parser opens it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file_ = std::make_unique<CXXMLFile>(path);
    // The result is kept in result_ so tests can check success, message and offset next to the
    // tree held by file_.
    result_ = file_->Parse();
    return *file_;
  }
  // Needs a prior Parse call, because file_ is empty until then.
  std::string DumpRoot() const { return Dump(file_->Root()); }

  std::filesystem::path dir_;
  std::unique_ptr<CXXMLFile> file_;
  XmlParseResult result_;
};

// tree is the expected Dump of the root and messages is the full list in the order recorded. When
// succeeds is false, the last message must also be the result's message.
struct ParseCase {
  const char* what;
  std::string_view input;
  bool succeeds;
  std::string_view tree;
  std::vector<std::string> messages;
};

// The table records the reader's rules as they stand. Warnings such as trailing text leave the
// parse successful. Single quotes, a bare attribute and mismatched or unclosed tags make it fail.
// Whatever tree was built before the failure stays readable.
const ParseCase kParseCases[] = {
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
    {"section kept as written", "<d><![CDATA[<img src=\"x\">&amp;]]></d>", true,
     "?root?(d(\"CDATA[<img src=\"x\">&amp;]\"))", {}},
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

// One fixture serves every case; SCOPED_TRACE labels any failure with the case's description.
TEST_F(CXXMLFileTest, ParsesByTheForgivingRules) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.what);
    const CXXMLFile& file = Parse(c.input);
    EXPECT_EQ(static_cast<bool>(result_), c.succeeds);
    EXPECT_EQ(DumpRoot(), c.tree);
    EXPECT_EQ(file.Messages(), c.messages);
    // A successful parse carries an empty message even when warnings were recorded, as in the
    // "text alone" case.
    EXPECT_EQ(result_.message, c.succeeds ? "" : c.messages.back());
  }
}

TEST_F(CXXMLFileTest, ResultLocatesTheError) {
  Parse("<gpx>\n <trk>\n </gpx>");
  EXPECT_FALSE(result_);
  EXPECT_EQ(result_.offset, 14u);
  EXPECT_EQ(result_.message, "Error at line 3: Closing tag differs from open tag.");
}

// Parsing again after the file is gone fails with one message and leaves the root with no
// children, not the earlier "a".
TEST_F(CXXMLFileTest, MissingFileFailsAndDropsThePreviousTree) {
  CXXMLFile& file = Parse("<a/>");
  std::filesystem::remove(file.Path());
  EXPECT_FALSE(file.Parse());
  EXPECT_EQ(file.Messages(), std::vector<std::string>{"Error: File not found."});
  EXPECT_EQ(Dump(file.Root()), "?root?");
  // A directory path cannot be parsed either.
  CXXMLFile folder(dir_);
  EXPECT_FALSE(folder.Parse());
}

// The cases pin the helper's choices. Lone text comes back as written, whitespace included.
// Whitespace around a single child gives the child's name. With a comment between two texts the
// later text is taken. An empty element gives "", and entities come back decoded.
TEST_F(CXXMLFileTest, GetElementTextTakesTheOneValue) {
  const struct {
    std::string_view input;
    std::string_view text;
  } cases[] = {
      {"<e>512.3</e>", "512.3"},
      {"<e>Mi ruta por el monte</e>", "Mi ruta por el monte"},
      {"<e>\n  <b />\n</e>", "b"},
      {"<e>\n 7 \n</e>", "\n 7 \n"},
      {"<e>a b<!--c d-->e f</e>", "e f"},
      {"<e></e>", ""},
      {"<e>&amp;</e>", "&"},
  };
  for (const auto& c : cases) {
    Parse(c.input);
    // Every input has an "e" element, so the dereference is always valid.
    EXPECT_EQ(CXXMLFile::GetElementText(*file_->Root().FirstChildElement("e")), c.text) << c.input;
  }
}

// FirstChildElement matches the whole prefixed name, so "TrackPointExtension" without its prefix
// is not found. The LocalName lookups ignore the prefix, and FindDescendantByLocalName searches
// below direct children.
TEST_F(CXXMLFileTest, ReadersFindElementsByNameAndLocalName) {
  const CXXMLFile& file = Parse(
      "<gpx><trk><trkseg>"
      "<trkpt lat=\"1\"><ele>5</ele><extensions><ns3:TrackPointExtension><ns3:hr>120</ns3:hr>"
      "</ns3:TrackPointExtension></extensions></trkpt>"
      "<trkpt lat=\"2\"/></trkseg></trk><wpt /></gpx>");
  const CElement gpx = *file.Root().FirstChildElement("gpx");
  const CElement trkpt = *gpx.FirstChildElement("trk")->FirstChildElement("trkseg")->FirstChildElement("trkpt");
  EXPECT_EQ(trkpt.Attribute("lat"), "1");
  EXPECT_EQ(trkpt.Attribute("lon"), std::nullopt);
  EXPECT_EQ(trkpt.AttributeCount(), 1u);
  EXPECT_EQ(CXXMLFile::GetElementText(*trkpt.FindDescendantByLocalName("hr")), "120");
  EXPECT_EQ(trkpt.FindDescendantByLocalName("hr")->Name(), "ns3:hr");
  EXPECT_EQ(trkpt.FirstChildElementByLocalName("extensions")->LocalName(), "extensions");
  EXPECT_FALSE(trkpt.FirstChildElement("TrackPointExtension"));
  EXPECT_FALSE(gpx.FirstChildElement("rte"));

  std::string visited;
  // The root gpx itself is not visited. Returning false for trkpt skips its ele and extensions but
  // not its siblings, so the second trkpt and wpt still appear.
  gpx.VisitDescendants([&](const CElement& element) {
    visited += std::string(element.Name()) + " ";
    return element.Name() != "trkpt";  // a reader takes a point whole
  });
  EXPECT_EQ(visited, "trk trkseg trkpt trkpt wpt ");
}

TEST_F(CXXMLFileTest, EncodingsBecomeUtf8) {
  // Starts with the byte-order mark for the chosen order (FE FF big, FF FE little), then writes
  // each 16-bit unit high-low or low-high; the emoji is already a surrogate pair in the u16 text,
  // so it becomes two units.
  const auto utf16 = [](bool bigEndian, std::u16string_view text) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
      const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
  };
  // The CRLF pairs in this text must come out as single "\n" in the tree.
  const std::u16string_view utf16Text = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<a x=\"é\">ñ€😀\r\n</a>";
  const struct {
    const char* what;
    std::string input;
    std::string_view tree;
  } cases[] = {
      {"UTF-8 with mark", "\xEF\xBB\xBF<a>\xC3\xB1</a>", "?root?(a(\"ñ\"))"},
      {"UTF-16LE", utf16(false, utf16Text), "?root?(\"\\n\",a{x=é}(\"ñ€😀\\n\"))"},
      {"UTF-16BE", utf16(true, utf16Text), "?root?(\"\\n\",a{x=é}(\"ñ€😀\\n\"))"},
      {"UTF-16 unpaired surrogate", utf16(false, u"<a>\xD800x</a>"), "?root?(a(\"\xEF\xBF\xBDx\"))"},
      {"ISO-8859-1 declared (read as Windows-1252)",
       "<?xml version='1.0' encoding='ISO-8859-1'?><a n=\"\xF1\">\xE9\x80</a>", "?root?(a{n=ñ}(\"é€\"))"},
      {"Windows-1252 declared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x93x\x94</a>",
       "?root?(a(\"“x”\"))"},
      {"ISO-8859-15 declared", "<?xml version=\"1.0\" encoding=\"iso-8859-15\"?><a>\xA4</a>", "?root?(a(\"€\"))"},
      {"undeclared bytes are left", "<a>\xF1</a>", "?root?(a(\"\xF1\"))"},
      {"carriage returns", "<a>x\r\ny\rz</a>\r\n", "?root?(a(\"x\\ny\rz\"))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Parse(c.input);
    EXPECT_EQ(DumpRoot(), c.tree);
  }
}

TEST_F(CXXMLFileTest, MillionNestingLevelsNeitherRecurseNorFail) {
  // Covers one input with all end tags and one with none; the second relies on open elements being
  // closed silently at the end of the input.
  constexpr size_t kDepth = 1'000'000;
  std::string deep;
  for (size_t i = 0; i < kDepth; ++i) deep += "<a>";
  deep += "x";
  // The lambda is called immediately to build the million closing tags once.
  std::string closed = deep + [&] {
    std::string ends;
    for (size_t i = 0; i < kDepth; ++i) ends += "</a>";
    return ends;
  }();
  for (const std::string* input : {&closed, &deep}) {
    const CXXMLFile& file = Parse(*input);
    ASSERT_TRUE(result_);
    size_t elements = 0;
    // ++elements > 0 is always true, so the visit enters every level and counts each "a" once.
    file.Root().VisitDescendants([&](const CElement&) { return ++elements > 0; });
    EXPECT_EQ(elements, kDepth);
    const CElement outermost = *file.Root().FindDescendantByLocalName("a");
    // The outermost element's only child is another element, so, as with "b" earlier, its name is
    // the text.
    EXPECT_EQ(CXXMLFile::GetElementText(outermost), "a");
  }
}

// Reads every part back, as a reader might: names, texts and attributes come from the
// source text on demand, so this is where reading out of bounds would show.
size_t TouchEveryPart(const CElement& root) {
  // An explicit stack replaces recursion, so trees of any depth can be walked; the byte total
  // exists only so every read is used.
  size_t bytes = 0;
  std::vector<CElement> pending{root};
  while (!pending.empty()) {
    const CElement element = pending.back();
    pending.pop_back();
    for (const XmlAttribute& attribute : element.Attributes()) bytes += attribute.name.size() + attribute.value.size();
    for (const CElementPart& part : element.Children()) {
      bytes += part.Text().size();
      if (auto child = part.AsElement()) pending.push_back(*child);
    }
    bytes += CXXMLFile::GetElementText(element).size();
  }
  return bytes;
}

// Tries every prefix of the document from zero bytes up to the whole; any failure must start with
// "Error at line " (rfind at position 0 acts as a starts-with test).
TEST_F(CXXMLFileTest, TruncatedInputFailsCleanlyOrLoadsWhatIsThere) {
  const std::string gpx =
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<gpx><!-- c --><trk><name>A &amp; B</name><trkseg>\n"
      "<trkpt lat=\"41.5\" lon=\"2.1\"><ele>512.3</ele><desc><![CDATA[x]]></desc></trkpt>\n"
      "</trkseg></trk></gpx>\n";
  for (size_t length = 0; length <= gpx.size(); ++length) {
    const CXXMLFile& file = Parse(std::string_view(gpx).substr(0, length));
    if (!result_) {
      EXPECT_EQ(result_.message.rfind("Error at line ", 0), 0u) << length;
    }
    TouchEveryPart(file.Root());
  }
  // Cuts six bytes after "lon=", that is just after `lon="2`, inside a value on the third line:
  // one newline follows the declaration and one follows trkseg.
  Parse(gpx.substr(0, gpx.find("lon=") + 6));
  EXPECT_EQ(result_.message, "Error at line 3: Unspected EOF.");
}

TEST_F(CXXMLFileTest, BinaryGarbageNeverCrashes) {
  // A fixed seed makes every round repeatable. Lengths run from 1 to 2000 bytes, and about one
  // byte in four comes from the markup characters so the parser reaches its deeper states.
  std::mt19937 random(20240501);
  for (int round = 0; round < 200; ++round) {
    std::string garbage(1 + random() % 2000, '\0');
    for (char& c : garbage) c = static_cast<char>(random() % 4 == 0 ? "<>/=\"&!-?[]#;x "[random() % 15] : random());
    const CXXMLFile& file = Parse(garbage);
    if (!result_) {
      // A failing result must repeat the last recorded message.
      EXPECT_EQ(file.Messages().back(), result_.message);
    }
    TouchEveryPart(file.Root());
  }
}

TEST_F(CXXMLFileTest, EscapedTextsReadBackUnchanged) {
  // Text escaping leaves both quote marks alone; attribute escaping also turns the double quote
  // into &quot;. Neither touches the apostrophe.
  EXPECT_EQ(EscapeXmlText("a<b>&\"c'"), "a&lt;b&gt;&amp;\"c'");
  EXPECT_EQ(EscapeXmlAttribute("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c'");
  for (std::string_view text : {"R&D <fast> \"quoted\" 'single'", "C:\\tracks\\", "línea\r\nnueva", "&amp;", "\\\""}) {
    // Each sample goes into an attribute and into text at once, so both escapers are checked
    // against the parser in one pass.
    Parse("<a v=\"" + EscapeXmlAttribute(text) + "\">" + EscapeXmlText(text) + "</a>");
    const CElement a = *file_->Root().FirstChildElement("a");
    EXPECT_EQ(a.Attribute("v"), text);
    // The first child part of "a" is its text.
    EXPECT_EQ((*a.Children().begin()).Text(), text);
  }
}

}  // namespace
}  // namespace tessaro
