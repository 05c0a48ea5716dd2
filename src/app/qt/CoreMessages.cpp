#include "app/qt/CoreMessages.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <deque>
#include <utility>

namespace tessaro {

// Lives as long as any handler copy a worker may still hold; touched only on the windows'
// thread.
struct CoreMessages::Channel {
  Show show;                        // empty once the windows are gone
  std::deque<std::string> waiting;  // the one on the screen first
  bool showing = false;

  void Deliver(std::string text) {
    if (!show || std::find(waiting.begin(), waiting.end(), text) != waiting.end()) return;
    waiting.push_back(std::move(text));
    if (showing) return;
    showing = true;
    // Each box is modal: what arrives while it is up waits its turn.
    while (!waiting.empty() && show) {
      show(waiting.front());
      waiting.pop_front();
    }
    showing = false;
  }
};

CoreMessages::CoreMessages(Show show) : channel_(std::make_shared<Channel>()) {
  channel_->show = std::move(show);
  previous_ = SetMessageHandler([channel = channel_](std::string_view text) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [channel, text = std::string(text)]() mutable { channel->Deliver(std::move(text)); },
        Qt::QueuedConnection);
  });
}

CoreMessages::~CoreMessages() {
  SetMessageHandler(std::move(previous_));
  channel_->show = nullptr;
}

}  // namespace tessaro
