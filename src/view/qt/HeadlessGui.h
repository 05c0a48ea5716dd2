#pragma once
// Makes sure a QGuiApplication exists, for work that draws or measures text outside the
// windowed program (one-shot command-line renders, tests). Without a display (neither DISPLAY
// nor WAYLAND_DISPLAY set) and without a platform chosen in QT_QPA_PLATFORM, it picks Qt's
// offscreen platform. It owns only an application it created.

#include <QGuiApplication>

#include <memory>

namespace tessaro {

// A display to open windows on: DISPLAY or WAYLAND_DISPLAY set.
bool HasDisplay();
// A display, or a platform chosen in QT_QPA_PLATFORM (offscreen, a VNC server, ...).
bool HasPlatform();

class HeadlessGui {
 public:
  HeadlessGui();
  ~HeadlessGui();
  HeadlessGui(const HeadlessGui&) = delete;
  HeadlessGui& operator=(const HeadlessGui&) = delete;

 private:
  // QGuiApplication keeps references to these for its whole life.
  int argc_ = 1;
  char programName_[8] = "tessaro";
  char* argv_[2] = {programName_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace tessaro
