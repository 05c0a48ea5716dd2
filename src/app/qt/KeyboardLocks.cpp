/*
 * Reads the caps, num and scroll lock LEDs from the X server through the xcb connection Qt already
 * holds. It returns nothing when the application is not running on X11.
 */
#include "app/qt/KeyboardLocks.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

namespace tessaro {
namespace {

// The keyboard's LEDs as the X server numbers them in every standard keymap (LED 1, 2, 3).
constexpr uint32_t kCapsLockLed = 1u << 0;
constexpr uint32_t kNumLockLed = 1u << 1;
constexpr uint32_t kScrollLockLed = 1u << 2;

xcb_connection_t* X11Connection() {
  // qGuiApp is null before the application object exists, and the X11 native interface is null on
  // other platforms. Either case gives no connection.
  const auto* x11 = qGuiApp == nullptr
                        ? nullptr
                        : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

std::optional<KeyboardLocks> ReadKeyboardLocks() {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  xcb_get_keyboard_control_reply_t* reply = xcb_get_keyboard_control_reply(
      connection, xcb_get_keyboard_control(connection), nullptr);
  if (reply == nullptr) return std::nullopt;
  const uint32_t leds = reply->led_mask;
  // xcb allocates the reply with malloc, so it is released with free once the mask has been copied
  // out.
  std::free(reply);
  return KeyboardLocks{(leds & kCapsLockLed) != 0, (leds & kNumLockLed) != 0,
                       (leds & kScrollLockLed) != 0};
}

}  // namespace tessaro
