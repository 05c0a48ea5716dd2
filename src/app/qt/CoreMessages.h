#pragma once
// What the core reports while the windows are up (a waypoint file of no known type, an
// unknown datum, a read error) reaches the user in a message box rather than standard error.
// Reports may come from any thread; each is shown on the windows' thread once the work that
// reported it has returned, and a text already waiting or on the screen is not shown twice,
// so a burst of one failure brings up one box.

#include <functional>
#include <memory>
#include <string>

#include "model/UserMessages.h"

namespace tessaro {

class CoreMessages {
 public:
  using Show = std::function<void(const std::string& text)>;

  // Installs the handler until destroyed, then puts back the one before it.
  explicit CoreMessages(Show show);
  ~CoreMessages();
  CoreMessages(const CoreMessages&) = delete;
  CoreMessages& operator=(const CoreMessages&) = delete;

 private:
  struct Channel;

  std::shared_ptr<Channel> channel_;
  MessageHandler previous_;
};

}  // namespace tessaro
