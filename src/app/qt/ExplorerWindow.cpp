#include "app/qt/ExplorerWindow.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <optional>

#include "app/qt/LanguageLoader.h"
#include "app/qt/ProfilePng.h"
#include "explorer/qt/CTrackExplorer.h"
#include "settings/SettingsStore.h"

namespace tessaro {
namespace {

QPointer<CTrackExplorer>& TheExplorer() {
  static QPointer<CTrackExplorer> explorer;
  return explorer;
}

ExplorerServices Services(std::function<void(const std::filesystem::path&)> openTrack) {
  ExplorerServices services;
  services.openTrack = std::move(openTrack);
  services.renderPng = [](CTrack& track, const std::filesystem::path& png) {
    return RenderProfilePng(track, png, std::nullopt);
  };
  return services;
}

}  // namespace

void ToggleExplorer(QWidget* parent, bool oziConnected,
                    std::function<void(const std::filesystem::path& track)> openTrack) {
  if (TheExplorer()) {
    CloseExplorer();
    return;
  }
  auto* explorer =
      new CTrackExplorer(SettingsStore::User(), Services(std::move(openTrack)), parent);
  explorer->setAttribute(Qt::WA_DeleteOnClose);
  explorer->show();
  explorer->SetOziConnected(oziConnected);
  TheExplorer() = explorer;
}

void CloseExplorer() {
  if (TheExplorer()) TheExplorer()->close();
}

int RunExplorerAlone(int argc, char** argv) {
  QApplication application(argc, argv);
  InstallConfiguredLanguage(application, SettingsStore::User());
  CTrackExplorer explorer(SettingsStore::User(), Services([](const std::filesystem::path& track) {
                            QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                                    {QString::fromStdString(track.string())});
                          }));
  explorer.exec();
  return 0;
}

}  // namespace tessaro
