/*
 * Hosts the track explorer in two ways. In the main program it is a single modeless window that
 * each call toggles, tracked by a QPointer held in a function-local static. Alone, it is the whole
 * program under its own QApplication. Both paths build the explorer's ExplorerServices through
 * Services and differ only in how a track is opened and how the Ozi link is connected.
 */
#include "app/qt/ExplorerWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <optional>

#include "app/qt/LanguageLoader.h"
#include "app/qt/ProfilePng.h"
#include "document/OziLink.h"
#include "explorer/qt/CTrackExplorer.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

// The QPointer clears itself when the WA_DeleteOnClose explorer is deleted, so a non-null value
// means an explorer window still exists.
QPointer<CTrackExplorer>& TheExplorer() {
  static QPointer<CTrackExplorer> explorer;
  return explorer;
}

ExplorerServices Services(OziLink& ozi, std::function<void()> connectOzi,
                          std::function<void(const std::filesystem::path&)> openTrack) {
  ExplorerServices services;
  services.openTrack = std::move(openTrack);
  services.ozi = &ozi;
  services.connectOzi = std::move(connectOzi);
  // No size is passed, so the explorer's PNGs always use the configured image size.
  services.renderPng = [](CTrack& track, const std::filesystem::path& png) {
    return RenderProfilePng(track, png, std::nullopt);
  };
  return services;
}

}  // namespace

void ToggleExplorer(QWidget* parent, OziLink& ozi, std::function<void()> connectOzi,
                    std::function<void(const std::filesystem::path& track)> openTrack) {
  // A second call while the window exists closes it. WA_DeleteOnClose then deletes it and the
  // QPointer reads null, so the next call creates a fresh explorer.
  if (TheExplorer()) {
    CloseExplorer();
    return;
  }
  auto* explorer = new CTrackExplorer(
      SettingsStore::User(), Services(ozi, std::move(connectOzi), std::move(openTrack)), parent);
  explorer->setAttribute(Qt::WA_DeleteOnClose);
  explorer->show();
  TheExplorer() = explorer;
}

void CloseExplorer() {
  if (TheExplorer()) TheExplorer()->close();
}

int RunExplorerAlone(int argc, char** argv) {
  QApplication application(argc, argv);
  InstallConfiguredLanguage(application, SettingsStore::User());
  // The standalone program owns its own Ozi link, built on the user's settings and the
  // executable's folder.
  OziLink ozi(SettingsStore::User(), QCoreApplication::applicationDirPath().toStdString());
  QPointer<CTrackExplorer> shown;
  // `shown` is captured by reference and is still null until the explorer is built. A message box
  // raised before then would have no parent.
  const auto connectOzi = [&ozi, &shown] {
    if (const auto message = ozi.Connect()) {
      QMessageBox::information(shown, QString::fromStdString(LoadString(kProgramNameId)),
                               QString::fromStdString(LoadString(*message)));
    }
  };
  CTrackExplorer explorer(SettingsStore::User(),
                          Services(ozi, connectOzi, [](const std::filesystem::path& track) {
                            // Each track opened from the standalone explorer starts a separate,
                            // detached process of this program with the track's path as its only
                            // argument.
                            QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                                    {QString::fromStdString(track.string())});
                          }));
  shown = &explorer;
  // Returns when the explorer closes. Its dialog result is ignored, and the exit status is always
  // 0.
  explorer.exec();
  return 0;
}

}  // namespace tessaro
