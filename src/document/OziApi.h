#pragma once
// The moving-map program's automation library, loaded at run time under the name kOziApiName
// and reached only through the entry points it exports under their own names. Every entry
// returns an int and uses the C calling convention; a text goes in as the address of a
// pointer to a NUL-terminated copy (ANSI code page) that lives until the call returns, and
// comes out through a `char**` the library points at text of its own, read at once.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

inline constexpr std::string_view kOziApiName = "liboziapi.so";

class OziApi {
 public:
  // Why Load gave nothing: no candidate opened, or one opened but lacks an entry point.
  enum class LoadFailure { kNotFound = -1, kMissingEntry = -2 };

  // Tries each of `candidates` (paths, or a bare name for the system's search) in turn and
  // keeps the first that opens; it must export every entry point the program knows, or it
  // is released again.
  static std::unique_ptr<OziApi> Load(const std::vector<std::filesystem::path>& candidates,
                                      LoadFailure* failure = nullptr);
  // Where to look, first to last: `configured` (the setting, when not empty), kOziApiName
  // in `programFolder`, then kOziApiName for the system's search.
  static std::vector<std::filesystem::path> SearchPath(const std::filesystem::path& configured,
                                                       const std::filesystem::path& programFolder);

  ~OziApi();
  OziApi(const OziApi&) = delete;
  OziApi& operator=(const OziApi&) = delete;

  // Degrees on WGS 84; altitudes in metres; times as day numbers (days since 1899-12-30).
  int FindOzi() const;
  std::string GetMapFilePath() const;
  std::string FindBestMap(double latitude, double longitude, const std::string& currentMap) const;
  void LoadMap(const std::string& map) const;
  void LoadTrackFile(int slot, const std::string& file) const;
  // The library's answer as it stands: 1 on the current map, 0 off it, anything else an error.
  int IsPositionOnMap(double latitude, double longitude) const;
  void CenterMapAtPositionWithMark(double latitude, double longitude) const;
  void ClearAllTracks() const;
  void CreateTrackPoint(int track, double latitude, double longitude, double altitude,
                        double time) const;
  void SetTrackDescription(int track, const std::string& description) const;
  void ShowTrack(int track) const;
  void ShowAllTracks() const;
  void CreateMapFeature(const std::string& comment, double latitude, double longitude,
                        const std::string& name) const;
  void CreateWaypoint(const std::string& comment, double latitude, double longitude,
                      double altitude, double time, const std::string& name) const;

 private:
  struct Entries;
  OziApi(void* handle, std::unique_ptr<Entries> entries);

  void* handle_;
  std::unique_ptr<Entries> entries_;
};

}  // namespace tessaro
