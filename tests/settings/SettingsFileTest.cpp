/*
 * Tests the exported settings file in both directions. ExportSettingsFile writes a
 * PreferenceValues sheet as sectioned key=value text with CR LF line ends and Windows-1252 bytes.
 * ImportSettingsFile reads such a file into an existing sheet and changes only what the file
 * gives. Export is compared byte for byte, and import is checked on odd spellings, encodings,
 * number forms and unreadable files. Each test builds its files in its own ScratchFolder and
 * compares whole sheets, so a stray change to any field fails.
 */
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SettingsTestSupport.h"
#include "support/CommaLocale.h"

namespace tessaro {
namespace {

using testing::ReadWholeFile;
using testing::SamplePreferences;
using testing::ScratchFolder;
using testing::WriteWholeFile;

// Loads from a store whose file does not exist yet, so the result is the built-in defaults; the
// folder is removed on return, but the sheet is returned by value.
PreferenceValues Defaults() {
  ScratchFolder folder;
  return LoadPreferences(SettingsStore(folder / "Tessaro.conf"));
}

TEST(SettingsFileTest, ExportWritesEachSectionOnceInTheTablesOrder) {
  PreferenceValues values = SamplePreferences();
  values.fontWaypoints.escapement = 0;  // exported turned, as saved
  ScratchFolder folder;
  ASSERT_TRUE(ExportSettingsFile(folder / "prefs.ini", values));
  const PreferenceValues sample = SamplePreferences();
  // Colours are written as decimal ColorRefs, so Fons {1, 2, 3} is 1 + 2*256 + 3*65536 = 197121.
  // Flags are 0 or 1 and doubles have six decimals. Textes ends each line with a backslash, so an
  // empty line gives two in a row. FontWaypoints is expected with the sample's escapement even
  // though values holds 0.
  const std::string expected =
      "[Color]\r\nFons=197121\r\nText=394500\r\nGrafic=591879\r\nEixos=16579578\r\n"
      "Transparent=0\r\n"
      "[Grafica]\r\nFontTexte=" + sample.fontTexte.ToHex() + "\r\n"
      "FontEscala=" + sample.fontEscala.ToHex() + "\r\n"
      "FontWaypoints=" + sample.fontWaypoints.ToHex() + "\r\n"
      "WaypointsAutoFile=/home/ana/wpts/all.wpt\r\nAutoWaypoints=1\r\nImportaSiNoWpts=0\r\n"
      "AlturaMaximaFixa=2500\r\nAlturaMinimaFixa=-30\r\nFixaAlturaMaxima=1\r\n"
      "FixaAlturaMinima=1\r\nDistanciaFixa=123.456000\r\nUsarDist3D=0\r\nEjeDistanciaFijo=1\r\n"
      "ParametresEixos=3\r\nEixX=2.500000\r\nEixY=250.000000\r\n"
      "ServidorWMS=https://wms.example.org/wms/PNOA/PNOA\r\nCapaWMS=OI.OrthoimageCoverage\r\n"
      "Textes=Distancia: [D] km\\Vel [V\\] y pend [P\\]\\[V\\][P\\]\\\\A\xF1" "adir\\\r\n"
      "[Misc]\r\nTexteFixe=1\r\nCorreccioTemps=-3600\r\nPuntsPerTrack=500\r\n"
      "PathOzi=/home/ana/.wine/drive_c/OziExplorer/oziexp.exe\r\n"
      "Carpeta_Alturas=/home/ana/dem\r\nServidor_Alturas=https://alturas.example.org\r\n"
      "Usuari_Alturas=ana\r\nServidor_IBP=ibp.example.org:8080\r\n"
      "[TamanyPNG]\r\nAmple=640\r\nAlt=480\r\nTamanyFixe=1\r\n"
      "[Estadistiques]\r\nVelocitatMaximaParat=2.520000\r\nTempsVelocitatMaxima=12.300000\r\n"
      "DistanciaMinimaPendent=150.500000\r\nFiltreAltures=3\r\nAlturaComProfunditat=1\r\n"
      "MaximaDistanciaWpt=75\r\nSolsImportaWptsProxims=1\r\n"
      "[Tessaro]\r\nDonaHome=0\r\nPes=64.100000\r\nEdat=47\r\nEtiquetaAlturaWpts=1\r\n"
      "MetricaUS=1\r\nCampWaypoints=Comentario\r\n";
  EXPECT_EQ(ReadWholeFile(folder / "prefs.ini"), expected);
}

TEST(SettingsFileTest, ExportWritesWindows1252AndImportReadsItBack) {
  PreferenceValues values = SamplePreferences();
  values.campWaypoints = "Altura máxima – 5 €";
  values.capaWMS = "capa→2";  // no such arrow in Windows-1252
  ScratchFolder folder;
  ASSERT_TRUE(ExportSettingsFile(folder / "prefs.ini", values));
  const std::string bytes = ReadWholeFile(folder / "prefs.ini");
  // A character with a Windows-1252 byte is written as that single byte, and one without is
  // written as '#'. That is why CapaWMS imports back as "capa#2" and not as exported.
  EXPECT_NE(bytes.find("\r\nCampWaypoints=Altura m\xE1xima \x96 5 \x80\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nCapaWMS=capa#2\r\n"), std::string::npos);
  PreferenceValues imported = Defaults();
  ASSERT_TRUE(ImportSettingsFile(folder / "prefs.ini", imported));
  EXPECT_EQ(imported.campWaypoints, "Altura máxima – 5 €");
  EXPECT_EQ(imported.capaWMS, "capa#2");
}

TEST(SettingsFileTest, ExportThenImportRestoresEveryValue) {
  PreferenceValues sample = SamplePreferences();
  sample.textes.push_back(std::string(600, 'x') + " [P\\]");  // beyond the old 512-byte buffer
  PreferenceValues defaults = Defaults();
  // An empty text imports as "keep the current value", so give the empty defaults a text.
  defaults.campWaypoints = "Nombre";
  defaults.pathOzi = "oziexp.exe";
  defaults.waypointsAutoFile = "a.wpt";
  defaults.carpetaAlturas = "dem";
  defaults.servidorIBP = "ibp.example.org";
  struct Case {
    const PreferenceValues& exported;
    const PreferenceValues& start;
  };
  // Running both directions moves every field from default to sample and back, so a field that
  // import or export skips fails one of the two cases.
  for (const Case& c : {Case{sample, defaults}, Case{defaults, sample}}) {
    ScratchFolder folder;
    ASSERT_TRUE(ExportSettingsFile(folder / "prefs.ini", c.exported));
    PreferenceValues imported = c.start;
    ASSERT_TRUE(ImportSettingsFile(folder / "prefs.ini", imported));
    EXPECT_EQ(imported, c.exported);
  }
}

TEST(SettingsFileTest, ImportKeepsWhatTheFileLacksOrLeavesEmpty) {
  ScratchFolder folder;
  // The file starts with a byte order mark, spells sections and keys in other cases, pads a key
  // and its value with spaces and repeats a section; the empty or blank values keep the sample's
  // text.
  WriteWholeFile(folder / "partial.ini",
                 "\xEF\xBB\xBF[grafica]\n"
                 "  alturaminimafixa = 100 \n"
                 "Textes=\n"
                 "ServidorWMS=   \n"
                 "[Color]\n"
                 "Fons=255\n"
                 "[GRAFICA]\n"
                 "FixaAlturaMinima=0\n"
                 "AlturaMinimaFixa=7\n");
  PreferenceValues imported = SamplePreferences();
  ASSERT_TRUE(ImportSettingsFile(folder / "partial.ini", imported));
  PreferenceValues expected = SamplePreferences();
  // Both [Grafica] sections are read, yet AlturaMinimaFixa takes 100 from the first and not 7 from
  // the second, while FixaAlturaMinima=0 from the second still applies.
  expected.alturaMinimaFixa = 100;
  expected.fons = {255, 0, 0};
  expected.fixaAlturaMinima = false;
  EXPECT_EQ(imported, expected);  // the axis flags among the values kept
}

// Each case is a one-key file plus the change it should make to the sheet. The three CampWaypoints
// cases hold the same text as UTF-8 with and without a byte order mark and as Windows-1252, and
// all three import alike.
TEST(SettingsFileTest, ImportConvertsEachForm) {
  struct Case {
    const char* file;
    std::function<void(PreferenceValues&)> change;
  };
  // Flags: "yes" and "00" set, while "0", "0.9" and "-0.5" clear. ParametresEixos 28 keeps only
  // its low four bits, 12. An unparsable Edat keeps the start value, and "80,5" reads as 80. In
  // Textes a backslash before ']' stays in the line, any other backslash ends one, and text after
  // the last backslash is dropped, so "no separator" gives no lines.
  const Case cases[] = {
      {"[TamanyPNG]\nTamanyFixe=yes", [](auto& v) { v.tamanyFixe = true; }},
      {"[TamanyPNG]\nTamanyFixe=00", [](auto& v) { v.tamanyFixe = true; }},
      {"[Tessaro]\nMetricaUS=0.9", [](auto& v) { v.metricaUS = false; }},
      {"[Tessaro]\nEtiquetaAlturaWpts=-0.5", [](auto& v) { v.etiquetaAlturaWpts = false; }},
      {"[Misc]\nTexteFixe=0", [](auto& v) { v.texteFixe = false; }},
      {"[Color]\nEixos=16711680", [](auto& v) { v.eixos = {0, 0, 255}; }},
      {"[Grafica]\nParametresEixos=28", [](auto& v) { v.paramEixos = AxisFlags::FromBits(12); }},
      {"[Tessaro]\nEdat=abc", [](auto&) {}},
      {"[Tessaro]\nPes=80,5", [](auto& v) { v.pes = 80; }},
      {"[Estadistiques]\nVelocitatMaximaParat=1.8", [](auto& v) { v.velocitatMaximaParat = 1.8; }},
      {"[Grafica]\nEixY=+1e3", [](auto& v) { v.cadaYm = 1000; }},
      {"[Grafica]\nFontTexte=10", [](auto& v) { v.fontTexte = LogFontW::FromHex("10"); }},
      {"[Grafica]\nTextes=no separator", [](auto& v) { v.textes.clear(); }},
      {"\xEF\xBB\xBF[Tessaro]\nCampWaypoints=m\xC3\xA1xima \xE2\x82\xAC",
       [](auto& v) { v.campWaypoints = "máxima €"; }},
      {"[Tessaro]\nCampWaypoints=m\xC3\xA1xima \xE2\x82\xAC", [](auto& v) { v.campWaypoints = "máxima €"; }},
      {"[Tessaro]\nCampWaypoints=m\xE1xima \x80", [](auto& v) { v.campWaypoints = "máxima €"; }},
      {"[Grafica]\nTextes=]a\\b [V\\]\\c [V\\",
       [](auto& v) { v.textes = {"]a", "b [V\\]", "c [V"}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ScratchFolder folder;
    WriteWholeFile(folder / "one.ini", c.file);
    PreferenceValues start = SamplePreferences();
    // The sample has tamanyFixe set, so it is cleared here so that the "yes" and "00" cases show a
    // change.
    start.tamanyFixe = false;
    PreferenceValues expected = start;
    c.change(expected);
    ASSERT_TRUE(ImportSettingsFile(folder / "one.ini", start));
    EXPECT_EQ(start, expected);
  }
}

TEST(SettingsFileTest, UnreadableOrUnwritableFilesChangeNothing) {
  ScratchFolder folder;
  PreferenceValues values = SamplePreferences();
  EXPECT_FALSE(ImportSettingsFile(folder / "missing.ini", values));
  EXPECT_FALSE(ImportSettingsFile(folder.Path(), values));  // a folder cannot be read
  // Both failed imports leave the sheet exactly as it was.
  EXPECT_EQ(values, SamplePreferences());
  EXPECT_FALSE(ExportSettingsFile(folder / "no" / "such" / "prefs.ini", values));
  // A failed export creates none of the missing parent folders.
  EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

TEST(SettingsFileTest, ACommaLocaleChangesNoNumber) {
  // While comma is in scope, the exported Pes, the file round trip and the store round trip must
  // all keep dot-decimal values.
  const testing::CommaLocale comma;
  ScratchFolder folder;
  ASSERT_TRUE(ExportSettingsFile(folder / "prefs.ini", SamplePreferences()));
  EXPECT_NE(ReadWholeFile(folder / "prefs.ini").find("\r\nPes=64.100000\r\n"), std::string::npos);
  PreferenceValues imported = Defaults();
  ASSERT_TRUE(ImportSettingsFile(folder / "prefs.ini", imported));
  EXPECT_EQ(imported, SamplePreferences());
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(SavePreferences(store, SamplePreferences()));
  EXPECT_EQ(LoadPreferences(SettingsStore(folder / "Tessaro.conf")), SamplePreferences());
}

}  // namespace
}  // namespace tessaro
