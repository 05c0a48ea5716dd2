#include "view/qt/HeadlessGui.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QtGlobal>

#include <string>

namespace tessaro {
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool HasPlatform() { return HasDisplay() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"); }

namespace {

// Without a desktop session (a shell on a server, a batch job, a bare X server) nothing
// provides the per-user runtime folder Qt asks for, and Qt would warn about it on every run.
// A private folder of our own, made the way the session would make it, serves.
void EnsureRuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const uid_t user = ::getuid();
  const std::string folder = "/tmp/tessaro-runtime-" + std::to_string(user);
  ::mkdir(folder.c_str(), 0700);
  struct stat st {};
  if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == user &&
      (st.st_mode & 0777) == 0700) {
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
  }
}

}  // namespace

HeadlessGui::HeadlessGui() {
  if (QCoreApplication::instance() != nullptr) return;
  if (!HasPlatform()) qputenv("QT_QPA_PLATFORM", "offscreen");
  EnsureRuntimeFolder();
  application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

HeadlessGui::~HeadlessGui() = default;

}  // namespace tessaro
