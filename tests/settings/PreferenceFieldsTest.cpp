/*
 * Tests the table of preference fields that ties each PreferenceValues member to a key in the
 * settings store and a key in exported settings files. Values travel by SavePreferences and
 * LoadPreferences against a SettingsStore, by ExportSettingsFile and ImportSettingsFile against an
 * ini file, and by PreferenceChanges listing the keys to write. The tests check that every key is
 * written, that values survive each trip, that the write order is fixed, and that numbers outside
 * a field's range are refused on import and replaced by defaults on load.
 */
#include "settings/PreferenceFields.h"

#include <gtest/gtest.h>

#include <string>

#include "SettingsTestSupport.h"
#include "settings/SettingsFile.h"

namespace tessaro {
namespace {

using testing::ReadWholeFile;
using testing::SamplePreferences;
using testing::ScratchFolder;
using testing::WriteWholeFile;

TEST(PreferenceFieldsTest, EveryRowRoundTripsThroughStoreAndSettingsFile) {
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(SavePreferences(store, SamplePreferences()));
  ASSERT_TRUE(ExportSettingsFile(folder / "prefs.ini", SamplePreferences()));
  const std::string stored = ReadWholeFile(folder / "Tessaro.conf");
  const std::string exported = ReadWholeFile(folder / "prefs.ini");
  // Searching for newline, key and equals sign matches a key only at the start of a line, so a
  // short key such as Alt is not found inside a longer key or a value.
  for (const PreferenceField& field : PreferenceFields()) {
    EXPECT_NE(stored.find("\n" + std::string(StoreKey(field)) + "="), std::string::npos)
        << StoreKey(field);
    EXPECT_NE(exported.find("\n" + std::string(field.fileKey) + "="), std::string::npos)
        << field.fileKey;
  }
  EXPECT_EQ(LoadPreferences(store), SamplePreferences());

  // Import starts from the values an empty store loads, so reaching the sample shows the file's
  // values were applied over them.
  PreferenceValues imported = LoadPreferences(SettingsStore(folder / "fresh.conf"));
  const auto refused = ImportSettingsFile(folder / "prefs.ini", imported);
  // The result is present when the file could be read and lists the refused keys, here none.
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->empty());
  EXPECT_EQ(imported, SamplePreferences());
}

TEST(PreferenceFieldsTest, OkWithoutChangesRewritesEveryKeyUnchanged) {
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(SavePreferences(store, SamplePreferences()));
  const std::string before = ReadWholeFile(folder / "Tessaro.conf");
  // Loading and saving again must give byte-identical text, so no value is lost or rounded
  // differently on the way through.
  ASSERT_TRUE(SavePreferences(store, LoadPreferences(store)));
  EXPECT_EQ(ReadWholeFile(folder / "Tessaro.conf"), before);
}

TEST(PreferenceFieldsTest, OkWritesTheKeysInTheSheetsOrder) {
  const std::vector<std::string> expected = {
      "Fons", "Text", "Grafic", "Eixos", "Transparent", "TexteFixe", "FontTexte", "FontEscala",
      "FontWaypoints", "CorreccioTemps", "PuntsPerTrack", "PathOzi", "Ample", "Alt",
      "TamanyFixe", "VelocitatMaximaParat", "TempsVelocitatMaxima", "DistanciaMinimaPendent",
      "FiltreAltures", "AlturaComProfunditat", "MaximaDistanciaWpt", "SolsImportaWptsProxims",
      "WaypointsAutoFile", "AutoWaypoints", "ImportaSiNoWpts", "MetricaUS", "AlturaMaximaFixa",
      "AlturaMinimaFixa", "FixaAlturaMaxima", "FixaAlturaMinima", "DistanciaFixa",
      "EjeDistanciaFijo", "UsarDist3D", "ParamEixos", "CadaXKm", "CadaYm", "ServidorWMS",
      "CapaWMS", "Textes", "DonaHome", "Pes", "Edat", "CampWaypoints", "EtiquetaAlturaWpts",
      "Carpeta_Alturas", "Servidor_Alturas", "Usuari_Alturas", "Servidor_IBP"};
  // PreferenceChanges yields one change per key, and its order is compared exactly against the
  // list above.
  const SettingsChanges changes = PreferenceChanges(SamplePreferences());
  std::vector<std::string> written;
  for (const auto& change : changes.List()) {
    written.push_back(change.key);
  }
  EXPECT_EQ(written, expected);
}

struct Refusal {
  std::string section, key, text;
};

TEST(PreferenceFieldsTest, ImportRefusesNumbersOutsideTheirRanges) {
  // Each case writes a file holding only that key, so the refusals must be exactly that key and
  // the values must stay the sample's. 16777216 is 2^24, one past what 24 bits hold, and "red" is
  // no number.
  const Refusal cases[] = {
      {"Tessaro", "Edat", "151"},         {"Tessaro", "Pes", "300.5"},
      {"Tessaro", "Edat", "-1"},          {"Misc", "PuntsPerTrack", "1"},
      {"TamanyPNG", "Ample", "0"},        {"TamanyPNG", "Alt", "10001"},
      {"Estadistiques", "TempsVelocitatMaxima", "0"},
      {"Estadistiques", "DistanciaMinimaPendent", "0.05"},
      {"Estadistiques", "MaximaDistanciaWpt", "-5"},
      {"Estadistiques", "FiltreAltures", "-1"},
      {"Estadistiques", "VelocitatMaximaParat", "-0.5"},
      {"Grafica", "EixX", "0"},           {"Grafica", "EixY", "-100"},
      {"Grafica", "DistanciaFixa", "3000000"},  // beyond 32 bits once in metres
      {"Tessaro", "DonaHome", "2"},       {"Color", "Fons", "red"},
      {"Color", "Text", "16777216"},      {"Color", "Eixos", "-1"},
  };
  ScratchFolder folder;
  for (const Refusal& c : cases) {
    WriteWholeFile(folder / "bad.ini", "[" + c.section + "]\r\n" + c.key + "=" + c.text + "\r\n");
    PreferenceValues values = SamplePreferences();
    const auto refused = ImportSettingsFile(folder / "bad.ini", values);
    ASSERT_TRUE(refused) << c.key;
    EXPECT_EQ(*refused, std::vector<std::string_view>{c.key}) << c.key;
    EXPECT_EQ(values, SamplePreferences()) << c.key;
  }
}

TEST(PreferenceFieldsTest, OutOfRangeStoredNumbersReadAsTheirDefaults) {
  ScratchFolder folder;
  SettingsStore store(folder / "Tessaro.conf");
  ASSERT_TRUE(store.WriteProfileInt(kSection, "Edat", 200));
  ASSERT_TRUE(store.WriteProfileInt(kSection, "PuntsPerTrack", 0));
  ASSERT_TRUE(store.WriteProfileInt(kSection, "Ample", 20000));
  ASSERT_TRUE(store.WriteProfileInt(kSection, "CadaXKm", -10));
  ASSERT_TRUE(store.WriteProfileString(kSection, "VelocitatMaximaParat", "-2.0"));
  const PreferenceValues v = LoadPreferences(store);
  // Each stored number is outside its range, so each loads as its default: Edat 200 is above 150
  // and gives 30, PuntsPerTrack 0 is below 2 and gives 250.
  EXPECT_EQ(v.edat, 30);
  EXPECT_EQ(v.puntsPerTrack, 250);
  EXPECT_EQ(v.ample, 200);
  EXPECT_EQ(v.cadaXKm, 10.0);
  // The negative stop speed also falls back to its default, shown as 1.8 km/h.
  EXPECT_EQ(v.velocitatMaximaParat, 1.8);
}

TEST(PreferenceFieldsTest, StopThresholdShowsInKilometresPerHour) {
  struct Case {
    const char* stored;
    double shownKmh;
  };
  // The store holds metres per second and the value loads in km/h: 0.5 gives 1.8, 0.7 gives 2.52,
  // 2.5 gives 9.0, and text that is no number gives the default 1.8.
  for (const Case c : {Case{"0.500000", 1.8}, Case{"0.7", 2.52}, Case{"slow", 1.8},
                       Case{"2.5", 9.0}}) {
    ScratchFolder folder;
    SettingsStore store(folder / "Tessaro.conf");
    ASSERT_TRUE(store.WriteProfileString(kSection, "VelocitatMaximaParat", c.stored));
    EXPECT_EQ(LoadPreferences(store).velocitatMaximaParat, c.shownKmh) << c.stored;
  }
}

TEST(PreferenceFieldsTest, ImportWithoutAxisFlagsLeavesThem) {
  ScratchFolder folder;
  WriteWholeFile(folder / "axes.ini", "[Grafica]\r\nEixX=5\r\n");
  PreferenceValues values = SamplePreferences();
  // A file with EixX but no axis-flags key sets only the interval, leaving paramEixos as it was.
  ASSERT_TRUE(ImportSettingsFile(folder / "axes.ini", values));
  EXPECT_EQ(values.paramEixos, SamplePreferences().paramEixos);
  EXPECT_EQ(values.cadaXKm, 5.0);
}

TEST(PreferenceFieldsTest, RangesAreStatedOncePerNumber) {
  EXPECT_EQ(RangeOf(&PreferenceValues::edat).highest, 150);
  EXPECT_EQ(RangeOf(&PreferenceValues::pes).highest, 300);
  EXPECT_FALSE(RangeOf(&PreferenceValues::pes).wholeNumbers);
  EXPECT_EQ(RangeOf(&PreferenceValues::puntsPerTrack).lowest, 2);
  EXPECT_EQ(RangeOf(&PreferenceValues::tempsVelocitatMaxima).lowest, 0.1);
  // 2147483647, the largest 32-bit int, divided by 1000 gives 2147483.647, the most kilometres
  // whose metres still fit in 32 bits.
  EXPECT_EQ(NumberText(RangeOf(&PreferenceValues::cadaXKm).highest), "2147483.647");
}

}  // namespace
}  // namespace tessaro
