/*
 * Builds JSON text by appending to one string: Open and Close write brackets, Key writes the
 * comma, the quoted key and the colon, and String escapes and quotes every key and text value. The
 * needsComma_ flag carries the separator rule from call to call. It is set after a key or a closed
 * container and cleared after an opening bracket, so the first member of an object or array gets
 * no comma. Callers must balance Begin and End calls themselves; nothing here checks nesting.
 */
#include "app/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "base/CodePage.h"

namespace tessaro {

JsonWriter& JsonWriter::BeginObject(std::string_view key) { return Open(key, '{'); }

JsonWriter& JsonWriter::EndObject() { return Close('}'); }

JsonWriter& JsonWriter::BeginArray(std::string_view key) { return Open(key, '['); }

JsonWriter& JsonWriter::EndArray() { return Close(']'); }

JsonWriter& JsonWriter::Open(std::string_view key, char bracket) {
  // A keyed container gets its comma from Key; an unkeyed one, such as an array element, writes
  // the comma here.
  if (!key.empty()) Key(key);
  else if (needsComma_) text_ += ',';
  text_ += bracket;
  needsComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  text_ += bracket;
  needsComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::Field(std::string_view key, std::string_view value) {
  Key(key);
  String(value);
  return *this;
}

JsonWriter& JsonWriter::Field(std::string_view key, double value) {
  Key(key);
  // NaN and infinities have no JSON form, so they become null.
  if (!std::isfinite(value)) {
    text_ += "null";
    return *this;
  }
  char buffer[32];
  // Without a precision, to_chars gives the shortest form that reads back to the same value,
  // always in the C locale's notation.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  text_.append(buffer, r.ptr);
  return *this;
}

JsonWriter& JsonWriter::Field(std::string_view key, int value) {
  Key(key);
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Field(std::string_view key, bool value) {
  Key(key);
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Field(std::string_view key, std::span<const std::string> values) {
  Key(key);
  text_ += '[';
  // Elements are written straight into the text, not through Key, so no keys or colons appear
  // inside the array.
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text_ += ',';
    String(values[i]);
  }
  text_ += ']';
  return *this;
}

void JsonWriter::Key(std::string_view key) {
  if (needsComma_) text_ += ',';
  String(key);
  text_ += ':';
  // The flag is set as soon as the key is out, so the next Key or unkeyed Open puts a comma after
  // this field's value.
  needsComma_ = true;
}

void JsonWriter::String(std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string valid;
  // Ill-formed bytes are repaired into the local copy, and `value` then views it; the copy lives
  // until the function returns.
  if (!IsValidUtf8(value)) {
    AppendValidUtf8(value, valid);
    value = valid;
  }
  text_ += '"';
  for (const char c : value) {
    switch (c) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\n': text_ += "\\n"; break;
      case '\r': text_ += "\\r"; break;
      case '\t': text_ += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          text_ += "\\u00";
          text_ += kHex[(c >> 4) & 0xF];
          text_ += kHex[c & 0xF];
        } else {
          text_ += c;
        }
    }
  }
  text_ += '"';
}

}  // namespace tessaro
