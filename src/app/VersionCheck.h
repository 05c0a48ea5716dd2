#pragma once
// "Busca actualizaciones": compares the program's version with the one published on its
// web server and says whether a newer one exists. Versions are texts of whole numbers
// separated by commas ("1,4,2,0"), compared number by number.

#include <string>
#include <string_view>

#include "base/CancelToken.h"
#include "base/HttpClient.h"

namespace tessaro {

// Where the version text lies on the version server.
inline constexpr std::string_view kVersionPath = "//tessaro//versio.txt";

// The string-table message for `remote` against `own`: 62505 when the remote is newer,
// 62506 when it is not (an older remote included), 62503 when the remote has fewer parts.
int CompareVersions(std::string_view own, std::string_view remote);

// The program's own version in the comma form ("0,1,0" for the build's 0.1.0).
std::string OwnVersionText();

// Where and how to ask, read from the settings by the caller.
struct VersionServer {
  std::string url;      // a host as ServiceUrl takes it, e.g. "https://www.tessaro.org"
  std::string webPage;  // named in the message of a newer version
};

// Fetches the published version and returns the whole text to show the user: the summary
// "Ver: own\nWeb: remote\n" and the verdict, or 62504 alone when the server cannot be
// reached, answers with a status outside 2xx or with a body that is not a version text,
// or 62503 alone when `own` is empty. Blocks: run it off the interface thread.
std::string CheckForUpdates(const HttpClient& client, const VersionServer& server,
                            std::string_view own, const CancelToken* cancel = nullptr);

}  // namespace tessaro
