#pragma once
// Collects what the core reports to the user while it lives.

#include <string>
#include <vector>

#include "model/UserMessages.h"

namespace tessaro::testing {

class MessageCapture {
 public:
  MessageCapture()
      : previous_(SetMessageHandler([this](std::string_view m) { messages_.emplace_back(m); })) {}
  ~MessageCapture() { SetMessageHandler(std::move(previous_)); }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  MessageHandler previous_;
  std::vector<std::string> messages_;
};

}  // namespace tessaro::testing
