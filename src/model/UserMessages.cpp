#include "model/UserMessages.h"

#include <cstdio>
#include <mutex>

#include "base/CodePage.h"
#include "settings/StringTable.h"

namespace tessaro {
namespace {

std::mutex& HandlerMutex() {
  static std::mutex m;
  return m;
}

MessageHandler& Handler() {
  // A message may carry a file name or a name read from a file, in any bytes.
  static MessageHandler h = [](std::string_view text) {
    std::string utf8;
    AppendValidUtf8(text, utf8);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(utf8.size()), utf8.data());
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
