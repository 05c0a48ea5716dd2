/*
 * Turns the program's argument list into a CPersonalCommandLine in one left-to-right pass. Flags
 * set booleans, and options taking a value consume the next argument through OptionValue or the
 * size and style parsers. Anything not starting with '-' is collected as a file. An error does not
 * stop the pass; a later error replaces an earlier one. After the pass, -C takes its output and
 * input from the end of the file list.
 */
#include "app/CPersonalCommandLine.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace tessaro {
namespace {

std::optional<ImageSize> ParseSize(std::string_view text) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  ImageSize size;
  const auto w = std::from_chars(text.data(), text.data() + x, size.width);
  const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.height);
  // Both numbers must fill their parts exactly: "1200x600" gives width 1200 and height 600, while
  // "12x6px" and "x600" fail.
  const bool whole = w.ptr == text.data() + x && h.ptr == text.data() + text.size();
  if (w.ec != std::errc() || h.ec != std::errc() || !whole || size.width <= 0 ||
      size.height <= 0) {
    return std::nullopt;
  }
  return size;
}

std::optional<CurveStyle> ParseCurveStyle(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, CurveStyle>, 4> kStyles{{
      {"line", CurveStyle::kLine},
      {"points", CurveStyle::kLineAndPoints},
      {"filled", CurveStyle::kFilled},
      {"gradient", CurveStyle::kGradient},
  }};
  for (const auto& [text, style] : kStyles) {
    if (name == text) return style;
  }
  return std::nullopt;
}

bool FitsLargestImage(const ImageSize& size) {
  return size.width <= kLargestImageSide && size.height <= kLargestImageSide;
}

// The value after option args[i] (i then points at it); empty, with the error set, when the
// option ends the line.
std::string OptionValue(const std::vector<std::string>& args, size_t& i, std::string& error) {
  // i is moved onto the value, so the main loop skips it on its next step.
  if (i + 1 < args.size()) return args[++i];
  error = args[i] + " needs a value";
  return {};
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
    } else if (a == "--library") {
      c.library = OptionValue(args, i, c.error);
    } else if (a == "--batch") {
      c.batch = OptionValue(args, i, c.error);
    } else if (a == "--recursive") {
      c.recursive = true;
    } else if (a == "--no-cache") {
      c.noCache = true;
    } else if (a == "--types") {
      c.types = OptionValue(args, i, c.error);
    } else if (a == "--from") {
      c.from = OptionValue(args, i, c.error);
    } else if (a == "--to") {
      c.to = OptionValue(args, i, c.error);
    } else if (a == "--altitudes") {
      c.altitudes = true;
    } else if (a == "--dem") {
      c.dem = OptionValue(args, i, c.error);
    } else if (a == "--exif") {
      c.exif = true;
    } else if (a == "--route-sheet") {
      c.routeSheet = true;
    } else if (a == "--help") {
      c.help = true;
    } else if (a == "--version") {
      c.version = true;
    } else if (a == "--size") {
      // When --size ends the line nothing is consumed; a malformed value is still consumed and
      // then reported.
      c.size = i + 1 < args.size() ? ParseSize(args[++i]) : std::nullopt;
      if (!c.size) c.error = "--size takes WIDTHxHEIGHT in pixels, e.g. 1200x600";
      // Only a size that parsed is checked against the limit, so the format message and this one
      // never both apply.
      if (c.size && !FitsLargestImage(*c.size)) {
        c.error = "--size " + args[i] + " is larger than the largest image, " +
                  std::to_string(kLargestImageSide) + "x" + std::to_string(kLargestImageSide);
      }
    } else if (a == "--style") {
      c.style = i + 1 < args.size() ? ParseCurveStyle(args[++i]) : std::nullopt;
      if (!c.style) c.error = "--style takes line, points, filled or gradient";
    } else if (a.size() > 1 && a[0] == '-') {
      c.error = "unknown option " + a;
    } else {
      c.files.emplace_back(a);
    }
  }
  // The last file is the output and the one before it the input; with a single file only output is
  // set, so Converts() stays false.
  if (c.conversion && !c.files.empty()) {
    c.output = c.files.back();
    if (c.files.size() > 1) c.input = c.files[c.files.size() - 2];
  }
  return c;
}

}  // namespace tessaro
