#pragma once
// A minimal writer of one-line JSON objects for the scriptable read-outs. Numbers are
// written in the C locale's form whatever the process locale; NaN and infinities as null.
// The text is valid UTF-8 whatever the bytes given: a key or value that is not UTF-8 (a file
// name, a name read from a file) has each ill-formed sequence replaced by U+FFFD.

#include <span>
#include <string>
#include <string_view>

namespace tessaro {

class JsonWriter {
 public:
  // An object or array on its own, as a field (`key`), or as the next element of an open
  // array (no key).
  JsonWriter& BeginObject(std::string_view key = {});
  JsonWriter& EndObject();
  JsonWriter& BeginArray(std::string_view key = {});
  JsonWriter& EndArray();
  JsonWriter& Field(std::string_view key, std::string_view value);
  JsonWriter& Field(std::string_view key, const char* value) {
    return Field(key, std::string_view(value));
  }
  JsonWriter& Field(std::string_view key, double value);
  JsonWriter& Field(std::string_view key, int value);
  JsonWriter& Field(std::string_view key, bool value);
  JsonWriter& Field(std::string_view key, std::span<const std::string> values);

  const std::string& Text() const { return text_; }

 private:
  JsonWriter& Open(std::string_view key, char bracket);
  JsonWriter& Close(char bracket);
  void Key(std::string_view key);
  void String(std::string_view value);

  std::string text_;
  bool needsComma_ = false;
};

}  // namespace tessaro
