/*
 * Loads the automation library with dlopen and checks that it exports every name in kEntryNames.
 * It then keeps pointers to the fourteen entries the program calls in an Entries table, which
 * lives as long as the library handle. Each method converts its UTF-8 texts into Windows-1252
 * copies through AnsiText, calls the entry with the fixed arguments defined here, and converts any
 * text the library hands back into UTF-8. The entries' int results are discarded everywhere except
 * FindOzi and IsPositionOnMap.
 */
#include "document/OziApi.h"

#include <dlfcn.h>

#include <array>

#include "base/CodePage.h"

namespace tessaro {
namespace {

using TextIn = const char**;
using TextOut = char**;

// Every name the library must export, in the order they are resolved; the program calls
// only some of them, but a library missing any is not the one it was written against.
constexpr std::array<const char*, 43> kEntryNames = {
    "oziGetExePath", "oziGetMapFilePath", "oziFindBestMap", "oziLoadTrackFile",
    "oziIsPositionOnMap", "oziCreateTrackPoint", "oziShowTrack", "oziSetTrackDescription",
    "oziClearAllTracks", "oziShowAllTracks", "oziCenterMapAtPosition",
    "oziCenterMapAtPositionWithMark", "oziCloseProgram", "oziFindOzi", "oziGetMapDatum",
    "oziConvertDatum", "oziClearWPs", "oziClearEVs", "oziClearRTEs", "oziClearTRKs",
    "oziClearTRK", "oziClearPTs", "oziClearMFs", "oziClearMCs", "oziCreateWP", "oziCreateMF",
    "oziCreateMC", "oziMapSingleClickON", "oziMapSingleClickOFF", "oziMapDblClickON",
    "oziMapDblClickOFF", "oziObjectClickON", "oziObjectClickOFF", "oziLoadMap", "oziSaveMap",
    "oziLoadWPfile", "oziLoadTRKfile", "oziChangeTRKcolor", "oziMTStartMultiTrack",
    "oziMTStopMultiTrack", "oziMTSendPosition", "oziMTloadIDsON", "oziMTloadIDsOFF"};

// The fixed arguments the program passes with every map feature and waypoint.
constexpr std::string_view kPhotoPicture = "Photo_machine.bmp";
constexpr std::string_view kPhotoCategory = "FOTO";
constexpr int kWaypointSymbol = 51;
constexpr int kWaypointDisplay = 4;
constexpr int kWaypointDefault = -1;
constexpr int kWaypointBackColour = 65535;
constexpr int kTrackPointFlag = 0;
constexpr int kBestMapFlag = 1;

// A text as the library takes it: an ANSI copy held for the length of one call.
class AnsiText {
 public:
  // Characters with no Windows-1252 form become kWindows1252DefaultChar.
  explicit AnsiText(std::string_view utf8) {
    AppendUtf8AsWindows1252(utf8, kWindows1252DefaultChar, text_);
  }
  // Hands out the address of this object's own pointer, so the AnsiText must stay alive and in
  // place until the entry returns.
  TextIn In() {
    pointer_ = text_.c_str();
    return &pointer_;
  }

 private:
  std::string text_;
  const char* pointer_ = nullptr;
};

// A library that leaves the output pointer null gives an empty text.
std::string FromAnsi(const char* text) {
  std::string utf8;
  if (text != nullptr) AppendWindows1252AsUtf8(text, utf8);
  return utf8;
}

}  // namespace

// dlsym carries no type, so each field's signature is the only description of how its entry is
// called.
struct OziApi::Entries {
  int (*findOzi)();
  int (*getMapFilePath)(TextOut);
  int (*findBestMap)(double, double, int, TextIn, TextOut);
  int (*loadMap)(TextIn);
  int (*loadTrackFile)(int, TextIn);
  int (*isPositionOnMap)(double, double);
  int (*centerMapAtPositionWithMark)(double, double);
  int (*clearAllTracks)();
  int (*createTrackPoint)(int, int, double, double, double, double);
  int (*setTrackDescription)(int, TextIn);
  int (*showTrack)(int);
  int (*showAllTracks)();
  int (*createMF)(TextIn, double, double, TextIn, TextIn, TextIn, int, TextIn);
  int (*createWP)(TextIn, int, double, double, double, double, int, int, int, int, int, int,
                  TextIn, int, int, int);
};

namespace {

template <typename Function>
void Take(void* handle, const char* name, Function*& entry) {
  // The untyped symbol address is cast to the type of the field it fills; nothing checks that it
  // matches.
  entry = reinterpret_cast<Function*>(dlsym(handle, name));
}

}  // namespace

std::unique_ptr<OziApi> OziApi::Load(const std::vector<std::filesystem::path>& candidates,
                                     LoadFailure* failure) {
  void* handle = nullptr;
  for (const auto& candidate : candidates) {
    // RTLD_NOW resolves the library's own symbols at open, so an unresolved dependency fails here
    // instead of at a later call. RTLD_LOCAL keeps those symbols out of later lookups.
    handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr) break;
  }
  // The reason is written only when the caller gave somewhere to put it; the null result becomes
  // an empty unique_ptr.
  const auto fail = [failure](LoadFailure why) {
    if (failure != nullptr) *failure = why;
    return nullptr;
  };
  if (handle == nullptr) return fail(LoadFailure::kNotFound);
  // All 43 names are checked before any is taken. A missing one closes the handle again, so a
  // failed Load keeps nothing open.
  for (const char* name : kEntryNames) {
    if (dlsym(handle, name) == nullptr) {
      dlclose(handle);
      return fail(LoadFailure::kMissingEntry);
    }
  }
  auto entries = std::make_unique<Entries>();
  // Each name taken below is also in kEntryNames, so none of these pointers can be null after the
  // check above.
  Take(handle, "oziFindOzi", entries->findOzi);
  Take(handle, "oziGetMapFilePath", entries->getMapFilePath);
  Take(handle, "oziFindBestMap", entries->findBestMap);
  Take(handle, "oziLoadMap", entries->loadMap);
  Take(handle, "oziLoadTrackFile", entries->loadTrackFile);
  Take(handle, "oziIsPositionOnMap", entries->isPositionOnMap);
  Take(handle, "oziCenterMapAtPositionWithMark", entries->centerMapAtPositionWithMark);
  Take(handle, "oziClearAllTracks", entries->clearAllTracks);
  Take(handle, "oziCreateTrackPoint", entries->createTrackPoint);
  Take(handle, "oziSetTrackDescription", entries->setTrackDescription);
  Take(handle, "oziShowTrack", entries->showTrack);
  Take(handle, "oziShowAllTracks", entries->showAllTracks);
  Take(handle, "oziCreateMF", entries->createMF);
  Take(handle, "oziCreateWP", entries->createWP);
  // Uses new because the constructor is private and make_unique cannot reach it.
  return std::unique_ptr<OziApi>(new OziApi(handle, std::move(entries)));
}

std::vector<std::filesystem::path> OziApi::SearchPath(const std::filesystem::path& configured,
                                                      const std::filesystem::path& programFolder) {
  std::vector<std::filesystem::path> candidates;
  // Example: with an empty setting and programFolder "/opt/t", the candidates are
  // "/opt/t/liboziapi.so" and then the bare "liboziapi.so", which dlopen looks up through the
  // system's search.
  if (!configured.empty()) candidates.push_back(configured);
  if (!programFolder.empty()) candidates.push_back(programFolder / kOziApiName);
  candidates.emplace_back(kOziApiName);
  return candidates;
}

OziApi::OziApi(void* handle, std::unique_ptr<Entries> entries)
    : handle_(handle), entries_(std::move(entries)) {}

// The handle is released once, here; the function pointers in entries_ are only used while it is
// open.
OziApi::~OziApi() { dlclose(handle_); }

int OziApi::FindOzi() const { return entries_->findOzi(); }

std::string OziApi::GetMapFilePath() const {
  char* path = nullptr;
  // The library points path at text of its own, which is copied into UTF-8 at once.
  entries_->getMapFilePath(&path);
  return FromAnsi(path);
}

std::string OziApi::FindBestMap(double latitude, double longitude,
                                const std::string& currentMap) const {
  AnsiText current(currentMap);
  char* best = nullptr;
  entries_->findBestMap(latitude, longitude, kBestMapFlag, current.In(), &best);
  return FromAnsi(best);
}

// The temporary AnsiText lives until the end of the full expression, so its pointer stays valid
// for the whole call.
void OziApi::LoadMap(const std::string& map) const { entries_->loadMap(AnsiText(map).In()); }

void OziApi::LoadTrackFile(int slot, const std::string& file) const {
  entries_->loadTrackFile(slot, AnsiText(file).In());
}

int OziApi::IsPositionOnMap(double latitude, double longitude) const {
  return entries_->isPositionOnMap(latitude, longitude);
}

void OziApi::CenterMapAtPositionWithMark(double latitude, double longitude) const {
  entries_->centerMapAtPositionWithMark(latitude, longitude);
}

void OziApi::ClearAllTracks() const { entries_->clearAllTracks(); }

void OziApi::CreateTrackPoint(int track, double latitude, double longitude, double altitude,
                              double time) const {
  entries_->createTrackPoint(track, kTrackPointFlag, latitude, longitude, altitude, time);
}

void OziApi::SetTrackDescription(int track, const std::string& description) const {
  entries_->setTrackDescription(track, AnsiText(description).In());
}

void OziApi::ShowTrack(int track) const { entries_->showTrack(track); }

void OziApi::ShowAllTracks() const { entries_->showAllTracks(); }

void OziApi::CreateMapFeature(const std::string& comment, double latitude, double longitude,
                              const std::string& name) const {
  // The name goes in twice, each time from its own copy, and every argument text has its own
  // AnsiText because In() hands out the address of that object's single pointer.
  AnsiText commentText(comment), nameText(name), nameAgain(name), picture(kPhotoPicture),
      category(kPhotoCategory);
  entries_->createMF(commentText.In(), latitude, longitude, nameText.In(), nameAgain.In(),
                     picture.In(), 0, category.In());
}

void OziApi::CreateWaypoint(const std::string& comment, double latitude, double longitude,
                            double altitude, double time, const std::string& name) const {
  AnsiText commentText(comment), nameText(name);
  // Every argument apart from the comment, name, position, altitude and time is one of the fixed
  // values defined above.
  entries_->createWP(commentText.In(), kWaypointSymbol, latitude, longitude, altitude, time,
                     kWaypointDisplay, kWaypointDefault, kWaypointDefault, kWaypointBackColour,
                     0, 0, nameText.In(), kWaypointDefault, kWaypointDefault, kWaypointDefault);
}

}  // namespace tessaro
