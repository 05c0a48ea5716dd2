/*
 * ScratchFolder gives every instance a fresh directory under the system temporary directory. Its
 * name joins the process id, the running test's name and a counter shared by all instances, so
 * folders differ within one test and between test processes run side by side. ReadWholeFile and
 * WriteWholeFile move raw bytes in binary mode, so CR LF and other bytes pass unchanged.
 * SamplePreferences is the reference sheet that the settings tests export, import and compare
 * against.
 */
#pragma once
// Shared by the settings tests: a scratch folder per test and a sheet full of non-default values.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "settings/PreferenceValues.h"

namespace tessaro::testing {

// A new empty folder named after the running test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("tessaro-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
               std::to_string(count_++))) {
    // Clears anything left by an earlier run that happened to use the same name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Only joins the name; no file is created.
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_;
};

// A file that cannot be opened gives an empty string.
inline std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteWholeFile(const std::filesystem::path& file, const std::string& text) {
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the caller reads them.
  std::ofstream(file, std::ios::binary) << text;
}

// Every field away from its default, with values that survive the stored and exported forms
// exactly (the waypoint font already carries the escapement that saving forces).
inline PreferenceValues SamplePreferences() {
  PreferenceValues v;
  v.fons = {1, 2, 3};
  v.text = {4, 5, 6};
  v.grafic = {7, 8, 9};
  v.eixos = {250, 251, 252};
  v.transparent = false;
  v.texteFixe = true;
  v.fontTexte = MakeLogFont(u"DejaVu Sans", -13, 700, 0x22);
  v.fontTexte.italic = 1;
  v.fontEscala = MakeLogFont(u"Liberation Serif", 11, 300, 0x12);
  // Replaces the face just given with a non-ASCII one, so font round trips exercise text encoding.
  v.fontEscala.SetFaceName("Añadir ✓");
  v.fontWaypoints = MakeLogFont(u"Noto Sans", 9, 600, 0x20, kWaypointLabelEscapement);
  // Includes [V\] tokens whose backslash does not end the line, an empty line and a non-ASCII
  // line.
  v.textes = {"Distancia: [D] km", "Vel [V\\] y pend [P\\]", "[V\\][P\\]", "", "Añadir"};
  v.donaHome = 0;
  v.pes = 64.1;
  v.edat = 47;
  v.etiquetaAlturaWpts = true;
  v.campWaypoints = "Comentario";
  v.alturaMaximaFixa = 2500;
  v.alturaMinimaFixa = -30;
  v.fixaAlturaMaxima = true;
  v.fixaAlturaMinima = true;
  v.ejeDistanciaFijo = true;
  v.distanciaFixa = 123.456;
  // Bits 3, away from the default 12.
  v.paramEixos = AxisFlags::FromBits(3);
  v.cadaXKm = 2.5;
  v.cadaYm = 250;
  v.servidorWMS = "https://wms.example.org/wms/PNOA/PNOA";
  v.capaWMS = "OI.OrthoimageCoverage";
  v.usarDist3D = false;
  v.correccioTemps = -3600;
  v.puntsPerTrack = 500;
  v.pathOzi = "/home/ana/.wine/drive_c/OziExplorer/oziexp.exe";
  v.ample = 640;
  v.alt = 480;
  v.tamanyFixe = true;
  v.distanciaMinimaPendent = 150.5;
  v.tempsVelocitatMaxima = 12.3;
  v.velocitatMaximaParat = 2.52;
  v.filtreAltures = 3;
  v.alturaComProfunditat = true;
  v.solsImportaWptsProxims = true;
  v.maximaDistanciaWpt = 75;
  v.autoWaypoints = true;
  v.waypointsAutoFile = "/home/ana/wpts/all.wpt";
  v.importaSiNoWpts = false;
  v.metricaUS = true;
  v.carpetaAlturas = "/home/ana/dem";
  v.servidorAlturas = "https://alturas.example.org";
  v.usuariAlturas = "ana";
  v.servidorIBP = "ibp.example.org:8080";
  return v;
}

}  // namespace tessaro::testing
