#include "app/CPersonalCommandLine.h"

#include <charconv>
#include <string>

namespace tessaro {
namespace {

std::optional<ImageSize> ParseSize(std::string_view text) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  ImageSize size;
  const auto w = std::from_chars(text.data(), text.data() + x, size.width);
  const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.height);
  const bool whole = w.ptr == text.data() + x && h.ptr == text.data() + text.size();
  if (w.ec != std::errc() || h.ec != std::errc() || !whole || size.width <= 0 ||
      size.height <= 0) {
    return std::nullopt;
  }
  return size;
}

bool FitsLargestImage(const ImageSize& size) {
  return size.width <= kLargestImageSide && size.height <= kLargestImageSide;
}

}  // namespace

CPersonalCommandLine CPersonalCommandLine::Parse(const std::vector<std::string>& args) {
  CPersonalCommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-C") {
      c.conversion = true;
    } else if (a == "-TN") {
      c.explorerOnly = true;
    } else if (a == "--stats") {
      c.stats = true;
    } else if (a == "--exif") {
      c.exif = true;
    } else if (a == "--help") {
      c.help = true;
    } else if (a == "--version") {
      c.version = true;
    } else if (a == "--size") {
      c.size = i + 1 < args.size() ? ParseSize(args[++i]) : std::nullopt;
      if (!c.size) c.error = "--size takes WIDTHxHEIGHT in pixels, e.g. 1200x600";
      if (c.size && !FitsLargestImage(*c.size)) {
        c.error = "--size " + args[i] + " is larger than the largest image, " +
                  std::to_string(kLargestImageSide) + "x" + std::to_string(kLargestImageSide);
      }
    } else if (a.size() > 1 && a[0] == '-') {
      c.error = "unknown option " + a;
    } else {
      c.files.emplace_back(a);
    }
  }
  if (c.conversion && !c.files.empty()) {
    c.output = c.files.back();
    if (c.files.size() > 1) c.input = c.files[c.files.size() - 2];
  }
  return c;
}

}  // namespace tessaro
