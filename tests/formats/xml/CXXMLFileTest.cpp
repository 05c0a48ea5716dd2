/*
 * Unit tests for CXXMLFile, the tree parser, and for the XML escaping helpers. The fixture writes
 * each input to a private temporary folder and parses it, keeping the file object and its
 * XmlParseResult until the next Parse call; trees are compared through Dump's text of elements,
 * attributes and text parts. The shared XmlTestCases table drives the main test. Others cover
 * error offsets, missing files, text lookup, search by name and local name, conversion of
 * encodings to UTF-8, a million nesting levels, every truncation of a small GPX, random markup,
 * and escaping round trips.
 */
#include "formats/xml/CXXMLFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <random>

#include "formats/xml/XmlEscape.h"
#include "formats/xml/XmlTestCases.h"

namespace tessaro {
namespace {

using testing::Dump;
using testing::kParseCases;
using testing::kSmallGpx;
using testing::ParseCase;
using testing::RandomMarkup;
using testing::Utf16;

class CXXMLFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep concurrent runs and different tests out of each
    // other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("xml-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes `bytes` to a file and parses it; the file object lives until the next call.
  CXXMLFile& Parse(std::string_view bytes) {
    const auto path = dir_ / "input.xml";
    // Binary mode writes the bytes exactly, so carriage returns and encoding marks reach the
    // parser unchanged.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Replacing file_ destroys the previous CXXMLFile, so a CElement or reference taken from it
    // must not be used after this.
    file_ = std::make_unique<CXXMLFile>(path);
    result_ = file_->Parse();
    return *file_;
  }
  std::string DumpRoot() const { return Dump(file_->Root()); }

  std::filesystem::path dir_;
  std::unique_ptr<CXXMLFile> file_;
  XmlParseResult result_;
};

TEST_F(CXXMLFileTest, ParsesByTheForgivingRules) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.what);
    const CXXMLFile& file = Parse(c.input);
    EXPECT_EQ(static_cast<bool>(result_), c.succeeds);
    EXPECT_EQ(DumpRoot(), c.tree);
    EXPECT_EQ(file.Messages(), c.messages);
    // On failure the result's message is the last message the file logged; on success it is empty.
    EXPECT_EQ(result_.message, c.succeeds ? "" : c.messages.back());
  }
}

TEST_F(CXXMLFileTest, ResultLocatesTheError) {
  Parse("<gpx>\n <trk>\n </gpx>");
  EXPECT_FALSE(result_);
  EXPECT_EQ(result_.offset, 14u);
  EXPECT_EQ(result_.message, "Error at line 3: Closing tag differs from open tag.");
}

TEST_F(CXXMLFileTest, MissingFileFailsAndDropsThePreviousTree) {
  CXXMLFile& file = Parse("<a/>");
  std::filesystem::remove(file.Path());
  // A failed re-parse replaces the old messages with its own single one and leaves Root as a bare
  // ?root? with no children.
  EXPECT_FALSE(file.Parse());
  EXPECT_EQ(file.Messages(), std::vector<std::string>{"Error: File not found."});
  EXPECT_EQ(Dump(file.Root()), "?root?");
  // A path naming a folder also fails to parse.
  CXXMLFile folder(dir_);
  EXPECT_FALSE(folder.Parse());
}

TEST_F(CXXMLFileTest, GetElementTextTakesTheOneValue) {
  // As these cases show, the text is not trimmed, a comment splits the text and only the part
  // after it is returned, an element holding only whitespace around a child gives that child's
  // name, and entities are decoded.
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
    EXPECT_EQ(CXXMLFile::GetElementText(*file_->Root().FirstChildElement("e")), c.text) << c.input;
  }
}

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
  // The local-name search matches hr under its ns3 prefix at any depth, and Name still returns the
  // prefixed form.
  EXPECT_EQ(CXXMLFile::GetElementText(*trkpt.FindDescendantByLocalName("hr")), "120");
  EXPECT_EQ(trkpt.FindDescendantByLocalName("hr")->Name(), "ns3:hr");
  EXPECT_EQ(trkpt.FirstChildElementByLocalName("extensions")->LocalName(), "extensions");
  // FirstChildElement finds nothing for the extension, a grandchild whose name also carries a
  // prefix.
  EXPECT_FALSE(trkpt.FirstChildElement("TrackPointExtension"));
  EXPECT_FALSE(gpx.FirstChildElement("rte"));

  std::string visited;
  // Returning false keeps the visit out of that element's children but not out of its siblings:
  // ele and extensions never appear, while the second trkpt and wpt do.
  gpx.VisitDescendants([&](const CElement& element) {
    visited += std::string(element.Name()) + " ";
    return element.Name() != "trkpt";  // a reader takes a point whole
  });
  EXPECT_EQ(visited, "trk trkseg trkpt trkpt wpt ");
}

TEST_F(CXXMLFileTest, EncodingsBecomeUtf8) {
  // The UTF-16 text holds characters of two, three and four bytes in UTF-8, plus a CRLF line end.
  const std::u16string_view utf16Text = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<a x=\"é\">ñ€😀\r\n</a>";
  // ISO-8859-1 is read as Windows-1252, so byte 0x80 becomes the euro sign; a declared UTF-8 file
  // keeps an invalid byte as it is; CRLF becomes a newline, while a lone CR stays in the text.
  const struct {
    const char* what;
    std::string input;
    std::string_view tree;
  } cases[] = {
      {"UTF-8 with mark", "\xEF\xBB\xBF<a>\xC3\xB1</a>", "?root?(a(\"ñ\"))"},
      {"UTF-16LE", Utf16(false, utf16Text), "?root?(\"\\n\",a{x=é}(\"ñ€😀\\n\"))"},
      {"UTF-16BE", Utf16(true, utf16Text), "?root?(\"\\n\",a{x=é}(\"ñ€😀\\n\"))"},
      {"UTF-16 unpaired surrogate", Utf16(false, u"<a>\xD800x</a>"), "?root?(a(\"\xEF\xBF\xBDx\"))"},
      {"ISO-8859-1 declared (read as Windows-1252)",
       "<?xml version='1.0' encoding='ISO-8859-1'?><a n=\"\xF1\">\xE9\x80</a>", "?root?(a{n=ñ}(\"é€\"))"},
      {"Windows-1252 declared", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x93x\x94</a>",
       "?root?(a(\"“x”\"))"},
      {"ISO-8859-15 declared", "<?xml version=\"1.0\" encoding=\"iso-8859-15\"?><a>\xA4</a>", "?root?(a(\"€\"))"},
      {"undeclared and not UTF-8: Windows-1252", std::string(testing::kWindows1252Gpx),
       "?root?(gpx(trk(name(\"Subida al Montseny – cumbre\"),desc(\"Ruta más corta\"))))"},
      {"undeclared UTF-8 stays", "<a>\xC3\xB1<b>\xE2\x80\x93</b></a>", "?root?(a(\"ñ\",b(\"–\")))"},
      {"declared UTF-8 keeps its bytes", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xF1</a>",
       "?root?(a(\"\xF1\"))"},
      {"carriage returns", "<a>x\r\ny\rz</a>\r\n", "?root?(a(\"x\\ny\rz\"))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Parse(c.input);
    EXPECT_EQ(DumpRoot(), c.tree);
  }
}

TEST_F(CXXMLFileTest, MillionNestingLevelsNeitherRecurseNorFail) {
  constexpr size_t kDepth = 1'000'000;
  // The unclosed input, which ends after x with a million elements still open, must also succeed
  // and give the full tree.
  std::string deep;
  for (size_t i = 0; i < kDepth; ++i) deep += "<a>";
  deep += "x";
  std::string closed = deep + [&] {
    std::string ends;
    for (size_t i = 0; i < kDepth; ++i) ends += "</a>";
    return ends;
  }();
  for (const std::string* input : {&closed, &deep}) {
    const CXXMLFile& file = Parse(*input);
    ASSERT_TRUE(result_);
    size_t elements = 0;
    // Returning true visits every element, so a count of one million shows that none was lost.
    file.Root().VisitDescendants([&](const CElement&) { return ++elements > 0; });
    EXPECT_EQ(elements, kDepth);
    const CElement outermost = *file.Root().FindDescendantByLocalName("a");
    // The outermost a holds only the next a, so its text is that child's name, as in the
    // GetElementText cases.
    EXPECT_EQ(CXXMLFile::GetElementText(outermost), "a");
  }
}

// Reads every part back, as a reader might: names, texts and attributes come from the
// source text on demand, so this is where reading out of bounds would show.
size_t TouchEveryPart(const CElement& root) {
  size_t bytes = 0;
  // An explicit stack rather than recursion lets this walk trees of any depth.
  std::vector<CElement> pending{root};
  while (!pending.empty()) {
    const CElement element = pending.back();
    pending.pop_back();
    for (const XmlAttribute& attribute : element.Attributes()) bytes += attribute.name.size() + attribute.value.size();
    for (const CElementPart& part : element.Children()) {
      bytes += part.Text().size();
      if (auto child = part.AsElement()) pending.push_back(*child);
    }
    // Summing the sizes puts every value read to use.
    bytes += CXXMLFile::GetElementText(element).size();
  }
  return bytes;
}

TEST_F(CXXMLFileTest, TruncatedInputFailsCleanlyOrLoadsWhatIsThere) {
  const std::string gpx(kSmallGpx);
  // Every prefix of the sample GPX, from empty to whole, is parsed; a failure must carry a located
  // message, and whatever tree results must be readable.
  for (size_t length = 0; length <= gpx.size(); ++length) {
    const CXXMLFile& file = Parse(std::string_view(gpx).substr(0, length));
    if (!result_) {
      EXPECT_EQ(result_.message.rfind("Error at line ", 0), 0u) << length;
    }
    TouchEveryPart(file.Root());
  }
  Parse(gpx.substr(0, gpx.find("lon=") + 6));
  EXPECT_EQ(result_.message, "Error at line 3: Unspected EOF.");
}

// Truncated means the text ended inside the document: a cut in text content still succeeds, a cut
// inside markup fails, and malformed markup that is complete fails without the flag.
TEST_F(CXXMLFileTest, TextEndingInsideTheDocumentIsToldApartFromOtherFaults) {
  const struct {
    std::string_view input;
    bool succeeds, truncated;
  } cases[] = {
      {"", true, false},
      {"<a><b>x</b></a>", true, false},
      {"<a></a>\n<!-- c -->\n<?p?>\n", true, false},
      {"<a><b>x", true, true},
      {"<a>x<", false, true},
      {"<a></a", false, true},
      {"<a x=\"1", false, true},
      {"<a><b la", false, true},
      {"<a></a><!-- x", false, true},
      {"<a><![CDATA[x", false, true},
      {"<?xml version", false, true},
      {"<!DOCTYPE a [ <!ENTITY e \"]>\">", false, true},
      {"<a b>x</a>", false, false},
      {"<a>\n<b></a>", false, false},
  };
  // In the DOCTYPE case the ]> sits inside a quoted entity value, so the declaration is still open
  // when the text ends.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Parse(c.input);
    EXPECT_EQ(result_.succeeded, c.succeeds);
    EXPECT_EQ(result_.truncated, c.truncated);
  }
}

TEST_F(CXXMLFileTest, BinaryGarbageNeverCrashes) {
  // A fixed seed makes the 200 random inputs the same on every run.
  std::mt19937 random(20240501);
  for (int round = 0; round < 200; ++round) {
    const std::string garbage = RandomMarkup(random);
    const CXXMLFile& file = Parse(garbage);
    if (!result_) {
      // Whatever the failure, the result's message matches the last message logged.
      EXPECT_EQ(file.Messages().back(), result_.message);
    }
    TouchEveryPart(file.Root());
  }
}

TEST_F(CXXMLFileTest, EscapedTextsReadBackUnchanged) {
  // Text escaping leaves both quote marks alone, while attribute escaping also escapes the double
  // quote; neither escapes the single quote.
  EXPECT_EQ(EscapeXmlText("a<b>&\"c'"), "a&lt;b&gt;&amp;\"c'");
  EXPECT_EQ(EscapeXmlAttribute("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c'");
  // The CRLF sample reads back unchanged because escaping writes the carriage return as &#13;,
  // which line-end handling leaves alone.
  for (std::string_view text : {"R&D <fast> \"quoted\" 'single'", "C:\\tracks\\", "línea\r\nnueva", "&amp;", "\\\""}) {
    Parse("<a v=\"" + EscapeXmlAttribute(text) + "\">" + EscapeXmlText(text) + "</a>");
    const CElement a = *file_->Root().FirstChildElement("a");
    EXPECT_EQ(a.Attribute("v"), text);
    // The first child part is the single text part.
    EXPECT_EQ((*a.Children().begin()).Text(), text);
  }
}

TEST_F(CXXMLFileTest, EscapingDropsControlCharactersXmlCannotHold) {
  const struct {
    // NUL and the other C0 controls except tab and newline are dropped, a carriage return becomes
    // &#13;, and DEL and UTF-8 bytes pass through, in text and attributes alike.
    std::string_view text, escaped;
  } cases[] = {
      {std::string_view("a\0b", 3), "ab"},
      {"\x01\x08\x0B\x0C\x1B\x1F|", "|"},
      {"tab\tline\nreturn\r", "tab\tline\nreturn&#13;"},
      {"\x7F\xC3\xB1", "\x7F\xC3\xB1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeXmlText(c.text), c.escaped);
    EXPECT_EQ(EscapeXmlAttribute(c.text), c.escaped);
  }
}

}  // namespace
}  // namespace tessaro
