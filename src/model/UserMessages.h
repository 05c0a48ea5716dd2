#pragma once
// How the core tells the user something (a warning, a failure) without knowing about windows.
// The application installs a handler that shows a message box; the default writes to stderr.
// Thread-safe: readers running on worker threads may report too. The handler is called with
// no lock held, possibly on several threads at once, and may itself report.

#include <functional>
#include <string>
#include <string_view>

namespace tessaro {

using MessageHandler = std::function<void(std::string_view text)>;

// Installs `handler` and returns the previous one (tests restore it).
MessageHandler SetMessageHandler(MessageHandler handler);

void ReportMessage(std::string_view text);
// Reports the string-table text with this number.
void ReportMessage(int stringId);

}  // namespace tessaro
