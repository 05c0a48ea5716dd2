#pragma once
// A UTM zone text such as "31T": the zone number (1-60) and the latitude-band letter.
// Kept inline in four bytes because every track point carries one.

#include <cstring>
#include <string_view>

namespace tessaro {

struct UtmZone {
  // "-" marks a zone not computed yet.
  char text[4] = {'-', '\0', '\0', '\0'};

  static UtmZone FromText(std::string_view s) {
    UtmZone z;
    const size_t len = s.size() < 3 ? s.size() : 3;
    std::memcpy(z.text, s.data(), len);
    z.text[len] = '\0';
    if (len < 3) z.text[3] = '\0';
    return z;
  }
  std::string_view View() const { return std::string_view(text, ::strnlen(text, 4)); }
  bool IsComputed() const { return !(text[0] == '-' && text[1] == '\0'); }
  friend bool operator==(const UtmZone& a, const UtmZone& b) { return a.View() == b.View(); }
};

}  // namespace tessaro
