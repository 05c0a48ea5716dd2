/*
 * Checks for a display before anything starts, builds the application object once the 3D scene's
 * default format is requested, installs the configured language, then runs the main window with
 * the command-line files.
 */
#include "app/qt/CTessaroApp.h"

#include "app/qt/CMainFrame.h"
#include "app/qt/LanguageLoader.h"
#include "settings/SettingsStore.h"
#include "view/qt/HeadlessGui.h"
#include "view3d/qt/C3DView.h"

namespace tessaro {
namespace {

constexpr int kCannotStart = 1;

// The contexts' format must be settled before the application object exists.
int& WithSceneFormat(int& argc) {
  C3DView::RequestDefaultFormat();
  return argc;
}

}  // namespace

std::optional<int> CTessaroApp::Refusal(std::ostream& err) {
  if (!HasPlatform()) {
    err << "tessaro: the interactive program needs a display: neither DISPLAY nor "
           "WAYLAND_DISPLAY is set (the one-shot modes -C and --stats need none)\n";
    return kCannotStart;
  }
  return std::nullopt;
}

// WithSceneFormat runs inside the member initializer, before QApplication's constructor, and
// passes argc through unchanged.
CTessaroApp::CTessaroApp(int& argc, char** argv) : application_(WithSceneFormat(argc), argv) {
  InstallConfiguredLanguage(application_, SettingsStore::User());
}

int CTessaroApp::Run(const std::vector<std::filesystem::path>& files) {
  CMainFrame frame(SettingsStore::User());
  frame.show();
  for (const auto& file : files) frame.OpenFile(file);
  return QApplication::exec();
}

}  // namespace tessaro
