#pragma once
// A stand-in for the moving-map program's automation library: it records every call with
// its arguments and answers as the test sets it. The test reaches the state of the loaded
// copy through the exported `fakeOziState`.

#include <dlfcn.h>

#include <string>
#include <vector>

namespace tessaro::testing {

struct FakeOziCall {
  std::string name;
  std::vector<std::string> arguments;  // numbers in the C locale, texts as passed
};

struct FakeOziState {
  std::vector<FakeOziCall> calls;
  int silentFindOziCalls = 0;  // oziFindOzi answers only after this many calls; below 0 never
  double mapNorthEdge = 90.0;  // positions north of it lie off the map
  int offMapAnswer = 0;        // what oziIsPositionOnMap says of them
  std::string currentMap = "actual.map";
  std::string bestMap = "mejor.map";

  void Reset() { *this = FakeOziState(); }
  std::vector<FakeOziCall> CallsNamed(const std::string& name) const {
    std::vector<FakeOziCall> named;
    for (const FakeOziCall& call : calls) {
      if (call.name == name) named.push_back(call);
    }
    return named;
  }
};

using FakeOziStateFunction = FakeOziState& (*)();
inline constexpr const char* kFakeOziStateSymbol = "fakeOziState";

#ifdef TESSARO_FAKE_OZIAPI
// The recorder of the loaded fake: the test holds the library open too, so its state is the
// one the program's calls fill.
inline FakeOziState& Fake() {
  static void* handle = dlopen(TESSARO_FAKE_OZIAPI, RTLD_NOW);
  static auto state = reinterpret_cast<FakeOziStateFunction>(dlsym(handle, kFakeOziStateSymbol));
  return state();
}

inline std::vector<std::string> CallNames() {
  std::vector<std::string> names;
  for (const FakeOziCall& call : Fake().calls) names.push_back(call.name);
  return names;
}
#endif

}  // namespace tessaro::testing
