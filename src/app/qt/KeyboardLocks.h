#pragma once
// The state of the keyboard's three lock keys, for the status bar's indicators.

#include <optional>

namespace tessaro {

struct KeyboardLocks {
  bool caps = false, num = false, scroll = false;
};

// The locks the display server's keyboard shows now; none where the platform does not tell
// (Wayland, the offscreen platform). A round trip to the X server: call it on events, not in
// a loop.
std::optional<KeyboardLocks> ReadKeyboardLocks();

}  // namespace tessaro
