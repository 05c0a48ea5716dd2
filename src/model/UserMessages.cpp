#include "model/UserMessages.h"

#include <cstdio>
#include <mutex>

#include "settings/StringTable.h"

namespace tessaro {
namespace {

std::mutex& HandlerMutex() {
  static std::mutex m;
  return m;
}

MessageHandler& Handler() {
  static MessageHandler h = [](std::string_view text) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  };
  return h;
}

}  // namespace

MessageHandler SetMessageHandler(MessageHandler handler) {
  std::lock_guard lock(HandlerMutex());
  MessageHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

// The handler runs unlocked: it may show a modal dialog for as long as the user reads, and
// may report again itself, while other threads report or install handlers meanwhile.
void ReportMessage(std::string_view text) {
  MessageHandler handler;
  {
    std::lock_guard lock(HandlerMutex());
    handler = Handler();
  }
  if (handler) handler(text);
}

void ReportMessage(int stringId) { ReportMessage(LoadString(stringId)); }

}  // namespace tessaro
