#pragma once
// The route-difficulty index of a track's file, [IB] in the statistics text: the file is
// uploaded once, the first time an on-screen view shows the token, to the route-difficulty
// service (POST "/api/", a multipart form), whose answer is the index ("12,5"). The state
// lives in a context the document and the upload's thread share; destroying the
// RouteDifficulty cancels the upload and waits for its thread.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "base/CancelToken.h"
#include "document/ReportChannel.h"

namespace tessaro {

class SettingsStore;

struct RouteDifficultyService {
  std::string host;  // see ServiceUrl; empty: no service configured
  std::string apiKey;
  std::string accountCode;

  // `Servidor_IBP`, `Clau_IBP` and `Compte_IBP`.
  static RouteDifficultyService Read(const SettingsStore& store);
  bool Configured() const { return !host.empty(); }
};

// The index's states besides a value.
inline constexpr double kDifficultyNeverAsked = -2;
inline constexpr double kDifficultyRunning = -1;
inline constexpr double kDifficultyFailed = -3;
// What [IB] shows for a failed upload or an answer that is a page ("<...").
inline constexpr std::string_view kDifficultyError = "Err.";

// The form's boundary, and the whole body of the upload: the account code, the API key, the
// file (`fileName`, the base name only; `fileText`, its lines each ended by CR LF) and the
// mode, in the service's own layout (the key's part runs straight into the file's header).
inline constexpr std::string_view kDifficultyBoundary = "0fe97856313029";
std::string RouteDifficultyBody(const RouteDifficultyService& service, std::string_view fileName,
                                std::string_view fileText);

class RouteDifficulty {
 public:
  explicit RouteDifficulty(RouteDifficultyService service);
  ~RouteDifficulty();
  RouteDifficulty(const RouteDifficulty&) = delete;
  RouteDifficulty& operator=(const RouteDifficulty&) = delete;

  // [IB]'s text without asking anything: "...." before and during the upload, "Err." after
  // a failure or a page, otherwise the answer (decimal commas made points).
  std::string Text() const;
  // As Text, but the first call starts the upload of `trackFile` (none configured: failed at
  // once, without a request); `arrived` then runs on the documents' thread through `post`
  // once the answer is in.
  std::string RouteDifficultyText(const std::filesystem::path& trackFile, PostToDocuments post,
                                  std::function<void()> arrived);
  // kDifficultyNeverAsked, kDifficultyRunning, kDifficultyFailed or the index.
  double Value() const;

 private:
  struct Shared;

  RouteDifficultyService service_;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<ReportChannel> channel_;
  std::thread thread_;
};

}  // namespace tessaro
