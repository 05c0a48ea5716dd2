#pragma once
// "Busca actualizaciones" off the interface thread: the check runs on a worker of its own, so
// a stalled server never freezes the window, and its verdict comes back to the interface
// thread as a notice. One check at a time; destroying it cancels a check under way and
// waits for its worker (a second at most).

#include <QObject>

#include <thread>

#include "app/qt/UserNotice.h"
#include "base/CancelToken.h"

class QWidget;

namespace tessaro {

class SettingsStore;

class UpdateCheck : public QObject {
  Q_OBJECT

 public:
  explicit UpdateCheck(QWidget* parent, ShowNotice show = ShowNoticeBox);
  ~UpdateCheck() override;
  UpdateCheck(const UpdateCheck&) = delete;
  UpdateCheck& operator=(const UpdateCheck&) = delete;

  // Starts a check against the version server of `settings`; nothing while one runs.
  void Start(const SettingsStore& settings);
  bool Running() const { return running_; }

 signals:
  // The verdict has been shown.
  void Finished();

 private:
  void Show(const std::string& text);

  QWidget* parent_;
  ShowNotice show_;
  CancelToken cancel_;
  std::thread worker_;
  bool running_ = false;
};

}  // namespace tessaro
