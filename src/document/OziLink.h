#pragma once
// The link to the moving-map program: its automation library, loaded the first time the user
// connects and kept for the program's life, and the connection, which once made is never
// dropped. Sends the track (whole or in pieces) and the markers in the order the library
// expects; the library's results are not checked, as it reports nothing the user could act on.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/OziApi.h"

namespace tessaro {

class CTrack;
class SettingsStore;

// The map program has no answer for a while after it starts.
inline constexpr std::chrono::milliseconds kOziStartWait{3000};

class OziLink {
 public:
  // Starts `program` (a path, no shell, no arguments) without waiting for it; false when it
  // could not be started.
  using ProgramStarter = std::function<bool(const std::filesystem::path& program)>;
  enum class MarkerForm { kMapFeatures, kWaypoints };

  // `store` names the library (`PathOziApi`) and the map program (`PathOzi`), read at every
  // connection; `programFolder` is where the library is looked for next.
  OziLink(const SettingsStore& store, std::filesystem::path programFolder,
          ProgramStarter startProgram = StartDetached,
          std::chrono::milliseconds startWait = kOziStartWait);

  // Loads the library unless loaded, then finds the map program, starting it when it does
  // not answer. None when connected; otherwise the string-table number of what went wrong
  // (the library, starting the program, or the program's silence), and the link stays as it
  // was.
  std::optional<int> Connect();
  bool Connected() const { return connected_; }

  // The three sends do nothing before the link is connected or without points (markers).
  // The track's own PLT file, or `<path>.plt` written first for a track read from another
  // format, shown as the program's track 1 on the best map for its first point. False, with
  // nothing sent, when that file cannot be written.
  bool SendWhole(const CTrack& track) const;
  // The points in pieces of `pieceSize` (below 2: one piece) sharing their end points, each
  // its own numbered track described "(k/pieces)-name", on WGS 84 and in metres.
  void SendPieces(const CTrack& track, int pieceSize) const;
  // The first marker always (moving the map to it when needed, with `documentPath` as the
  // track shown), then each further one that is not a placed source and lies on the map.
  void SendMarkers(const CTrack& track, const std::filesystem::path& documentPath,
                   MarkerForm form) const;

  // A library track (the explorer's "Abre Ozi") in the program's track `slot`; with
  // `showMap`, first the best map for the centre of its UTM box, centred there with a mark.
  // False, with nothing sent, when its PLT copy cannot be written.
  bool SendToSlot(const CTrack& track, int slot, bool showMap) const;

  // The file SendWhole shows: the track's own PLT file, or one written beside its file.
  static std::filesystem::path FileToSend(const CTrack& track);

  // Starts `program`, a path or a bare name looked for in PATH (as a command line finds
  // it), reaped on a thread of its own.
  static bool StartDetached(const std::filesystem::path& program);

 private:
  std::optional<int> LoadLibrary();
  bool WaitForAnswer() const;
  void ShowBestMapAt(double latitude, double longitude) const;
  // FileToSend, written first when the track is not a PLT file's; none when it cannot be.
  static std::optional<std::filesystem::path> FileShown(const CTrack& track);

  const SettingsStore& store_;
  std::filesystem::path programFolder_;
  ProgramStarter startProgram_;
  std::chrono::milliseconds startWait_;
  std::unique_ptr<OziApi> api_;
  bool connected_ = false;
};

}  // namespace tessaro
