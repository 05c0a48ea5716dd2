#pragma once
// The numbered texts of the user interface (messages, captions, template lines).
// Spanish is built in; a translation pack loaded at start-up replaces entries.

#include <string>

namespace tessaro {

// The text with this number, UTF-8; an empty string for a number the table lacks.
const std::string& LoadString(int id);

}  // namespace tessaro
