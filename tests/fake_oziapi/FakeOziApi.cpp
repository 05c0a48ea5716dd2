// Built as a shared library of its own; see FakeOziApi.h.

#include "FakeOziApi.h"

#include <charconv>
#include <string>

namespace {

using tessaro::testing::FakeOziState;

// There is one state per loaded copy of the library, created on first use. fakeOziState hands this
// same object to the test, so the program's calls and the test's reads share one list.
FakeOziState& State() {
  static FakeOziState state;
  return state;
}

std::string Text(int value) { return std::to_string(value); }
// std::to_chars ignores the locale and gives the shortest form that reads back to the same value,
// so 41.4 is recorded as "41.4" in any locale.
std::string Text(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}
// Text arguments arrive as a pointer to a C string pointer and are recorded as the string it
// points to.
std::string Text(const char** text) { return *text; }

// Records the call name and each argument, converted in order by the Text overload for its type,
// then answers 0.
template <typename... Arguments>
int Record(const char* name, Arguments... arguments) {
  State().calls.push_back({name, {Text(arguments)...}});
  return 0;
}

}  // namespace

// The entries are exported with C names and default visibility, so dlsym finds each one by its
// plain name.
#define FAKE_OZI_EXPORT extern "C" __attribute__((visibility("default")))
// Entries the program resolves but never calls.
#define FAKE_OZI_UNCALLED(name) \
  FAKE_OZI_EXPORT int name() { return Record(#name); }

FAKE_OZI_EXPORT FakeOziState& fakeOziState() { return State(); }

// With silentFindOziCalls at 0, the program is found at once. A positive count answers -1 that
// many times while counting down: with 2, the first two calls get -1 and the third gets 0. A
// negative count answers -1 on every call.
FAKE_OZI_EXPORT int oziFindOzi() {
  Record("oziFindOzi");
  int& silent = State().silentFindOziCalls;
  if (silent == 0) return 0;
  if (silent > 0) --silent;
  return -1;
}

// The pointer handed out points into currentMap, so it is only good until that string is changed
// or the state is reset.
FAKE_OZI_EXPORT int oziGetMapFilePath(char** path) {
  *path = State().currentMap.data();
  return Record("oziGetMapFilePath");
}

// Hands out a pointer into bestMap whatever position is asked, and records the arguments.
FAKE_OZI_EXPORT int oziFindBestMap(double latitude, double longitude, int flag,
                                   const char** current, char** best) {
  *best = State().bestMap.data();
  return Record("oziFindBestMap", latitude, longitude, flag, current);
}

FAKE_OZI_EXPORT int oziLoadMap(const char** map) { return Record("oziLoadMap", map); }

FAKE_OZI_EXPORT int oziLoadTrackFile(int slot, const char** file) {
  return Record("oziLoadTrackFile", slot, file);
}

FAKE_OZI_EXPORT int oziIsPositionOnMap(double latitude, double longitude) {
  Record("oziIsPositionOnMap", latitude, longitude);
  // Positions at or south of mapNorthEdge count as on the map and answer 1. Positions north of it
  // answer offMapAnswer, which is 0 unless the test sets it. With the default edge of 90, every
  // latitude is on the map.
  return latitude <= State().mapNorthEdge ? 1 : State().offMapAnswer;
}

FAKE_OZI_EXPORT int oziCenterMapAtPositionWithMark(double latitude, double longitude) {
  return Record("oziCenterMapAtPositionWithMark", latitude, longitude);
}

FAKE_OZI_EXPORT int oziClearAllTracks() { return Record("oziClearAllTracks"); }

FAKE_OZI_EXPORT int oziCreateTrackPoint(int track, int flag, double latitude, double longitude,
                                        double altitude, double time) {
  return Record("oziCreateTrackPoint", track, flag, latitude, longitude, altitude, time);
}

FAKE_OZI_EXPORT int oziSetTrackDescription(int track, const char** description) {
  return Record("oziSetTrackDescription", track, description);
}

FAKE_OZI_EXPORT int oziShowTrack(int track) { return Record("oziShowTrack", track); }

FAKE_OZI_EXPORT int oziShowAllTracks() { return Record("oziShowAllTracks"); }

FAKE_OZI_EXPORT int oziCreateMF(const char** comment, double latitude, double longitude,
                                const char** name, const char** nameAgain, const char** picture,
                                int flag, const char** category) {
  return Record("oziCreateMF", comment, latitude, longitude, name, nameAgain, picture, flag,
                category);
}

FAKE_OZI_EXPORT int oziCreateWP(const char** comment, int symbol, double latitude,
                                double longitude, double altitude, double time, int display,
                                int a, int b, int colour, int c, int d, const char** name, int e,
                                int f, int g) {
  return Record("oziCreateWP", comment, symbol, latitude, longitude, altitude, time, display, a,
                b, colour, c, d, name, e, f, g);
}

// Each of these entries is exported so that the whole set resolves. A call would be recorded by
// name only, with no arguments.
FAKE_OZI_UNCALLED(oziGetExePath)
FAKE_OZI_UNCALLED(oziCenterMapAtPosition)
FAKE_OZI_UNCALLED(oziCloseProgram)
FAKE_OZI_UNCALLED(oziGetMapDatum)
FAKE_OZI_UNCALLED(oziConvertDatum)
FAKE_OZI_UNCALLED(oziClearWPs)
FAKE_OZI_UNCALLED(oziClearEVs)
FAKE_OZI_UNCALLED(oziClearRTEs)
FAKE_OZI_UNCALLED(oziClearTRKs)
FAKE_OZI_UNCALLED(oziClearTRK)
FAKE_OZI_UNCALLED(oziClearPTs)
FAKE_OZI_UNCALLED(oziClearMFs)
FAKE_OZI_UNCALLED(oziClearMCs)
FAKE_OZI_UNCALLED(oziCreateMC)
FAKE_OZI_UNCALLED(oziMapSingleClickON)
FAKE_OZI_UNCALLED(oziMapSingleClickOFF)
FAKE_OZI_UNCALLED(oziMapDblClickON)
FAKE_OZI_UNCALLED(oziMapDblClickOFF)
FAKE_OZI_UNCALLED(oziObjectClickON)
FAKE_OZI_UNCALLED(oziObjectClickOFF)
FAKE_OZI_UNCALLED(oziSaveMap)
FAKE_OZI_UNCALLED(oziLoadWPfile)
FAKE_OZI_UNCALLED(oziLoadTRKfile)
FAKE_OZI_UNCALLED(oziChangeTRKcolor)
FAKE_OZI_UNCALLED(oziMTStartMultiTrack)
FAKE_OZI_UNCALLED(oziMTStopMultiTrack)
FAKE_OZI_UNCALLED(oziMTSendPosition)
FAKE_OZI_UNCALLED(oziMTloadIDsON)
// A library of another version, without the last entry, is not taken.
#ifndef FAKE_OZI_INCOMPLETE
FAKE_OZI_UNCALLED(oziMTloadIDsOFF)
#endif
