/*
 * Runs the update check on a worker thread and sends its text back to the object's thread with a
 * queued call. There, Show clears running_, displays the text through the notice function and
 * emits Finished. running_ allows one check at a time, and the destructor cancels through the
 * shared token before joining the worker.
 */
#include "app/qt/UpdateCheck.h"

#include <QMetaObject>
#include <QString>
#include <QWidget>

#include <system_error>

#include "app/VersionCheck.h"
#include "base/HttpClient.h"
#include "base/ThreadStarter.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

// String table number of the text shown when no worker thread can be started.
constexpr int kNoWorkerMessage = 62504;

}  // namespace

UpdateCheck::UpdateCheck(QWidget* parent, ShowNotice show)
    : QObject(parent), parent_(parent), show_(std::move(show)) {}

UpdateCheck::~UpdateCheck() {
  // Cancelling first lets a pending check end early, so the join below does not wait out the whole
  // request.
  cancel_.Cancel();
  if (worker_.joinable()) worker_.join();
}

void UpdateCheck::Start(const SettingsStore& settings) {
  if (running_) return;
  // A worker that has already queued its result is still joinable. It must be joined before
  // worker_ is reassigned, because assigning to a joinable std::thread terminates the program.
  if (worker_.joinable()) worker_.join();  // finished: its verdict was shown
  const VersionServer server{settings.Get(keys::Servidor_Versio), settings.Get(keys::Web_Tessaro)};
  running_ = true;
  try {
    worker_ = StartThread([this, server] {
      const std::string text = CheckForUpdates(HttpClient(), server, OwnVersionText(), &cancel_);
      // Queued, so Show runs on this object's thread. The text is captured by value because the
      // worker's local is gone by then.
      QMetaObject::invokeMethod(this, [this, text] { Show(text); }, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    Show(LoadString(kNoWorkerMessage));
  }
}

void UpdateCheck::Show(const std::string& text) {
  running_ = false;
  show_(parent_, NoticeKind::Information, QString::fromStdString(text));
  emit Finished();
}

}  // namespace tessaro
