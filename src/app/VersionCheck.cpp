#include "app/VersionCheck.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "settings/StringTable.h"

namespace tessaro {
namespace {

constexpr int kUnknownVersionMessage = 62503;
constexpr int kNoWebVersionMessage = 62504;
constexpr int kNewerMessage = 62505;
constexpr int kNotNewerMessage = 62506;
constexpr char kSeparator = ',';
constexpr std::string_view kBlanks = " \t\r\n";

// The leading whole number of a part: blanks skipped, stopping at the first non-digit.
long PartNumber(std::string_view part) {
  return std::strtol(std::string(part).c_str(), nullptr, 10);
}

// The body without its surrounding blanks when it is a version text (digits, commas and
// blanks, at least one digit); none for anything else, an error page say.
std::optional<std::string> VersionText(const std::string& body) {
  const size_t first = body.find_first_not_of(kBlanks);
  if (first == std::string::npos) return std::nullopt;
  const std::string text = body.substr(first, body.find_last_not_of(kBlanks) - first + 1);
  const bool onlyVersion = std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == kSeparator || c == ' ';
  });
  if (!onlyVersion || text.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  return text;
}

}  // namespace

int CompareVersions(std::string_view own, std::string_view remote) {
  std::string mine = std::string(own) + kSeparator;
  std::string theirs = std::string(remote) + kSeparator;
  while (!mine.empty() && !theirs.empty()) {
    // Both end with a separator while not empty.
    const size_t mineEnd = mine.find(kSeparator);
    const size_t theirsEnd = theirs.find(kSeparator);
    const long mineNumber = PartNumber(std::string_view(mine).substr(0, mineEnd));
    const long theirsNumber = PartNumber(std::string_view(theirs).substr(0, theirsEnd));
    if (theirsNumber != mineNumber) {
      return theirsNumber > mineNumber ? kNewerMessage : kNotNewerMessage;
    }
    mine.erase(0, mineEnd + 1);
    theirs.erase(0, theirsEnd + 1);
  }
  // A remote that runs out first cannot say whether it is newer.
  return mine.empty() ? kNotNewerMessage : kUnknownVersionMessage;
}

std::string OwnVersionText() {
  std::string version = TESSARO_VERSION;
  std::replace(version.begin(), version.end(), '.', kSeparator);
  return version;
}

std::string CheckForUpdates(const HttpClient& client, const VersionServer& server,
                            std::string_view own, const CancelToken* cancel) {
  if (own.empty()) return LoadString(kUnknownVersionMessage);
  const HttpAnswer answer = client.Get(ServiceUrl(server.url, kVersionPath), cancel);
  const auto remote = answer.Ok() ? VersionText(answer.body) : std::nullopt;
  if (!remote) return LoadString(kNoWebVersionMessage);
  const int verdict = CompareVersions(own, *remote);
  std::string text =
      "Ver: " + std::string(own) + "\nWeb: " + *remote + "\n" + LoadString(verdict);
  if (verdict == kNewerMessage) text += server.webPage;
  return text;
}

}  // namespace tessaro
