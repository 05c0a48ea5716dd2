/*
 * Fetches a track's difficulty index from a web service once per RouteDifficulty. The first
 * RouteDifficultyText call marks the state running and starts a thread that reads the file, posts
 * it as a multipart form, parses the reply into Shared and then reports through a ReportChannel.
 * Shared is held by both the object and the thread, and its mutex guards value and text for Text
 * and Value. The destructor signals the cancel token and joins, so the thread never outlives the
 * channel it reports through.
 */
#include "document/RouteDifficulty.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "base/CodePage.h"
#include "base/HttpClient.h"
#include "base/NumberText.h"
#include "base/ThreadStarter.h"
#include "formats/CStdioFileEx.h"
#include "settings/SettingsStore.h"
#include "view/StatisticsText.h"

namespace tessaro {

namespace {

constexpr std::string_view kPath = "/api/";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTrailingBlanks = " \t\r\n";
constexpr char kPageStart = '<';
// No track file comes near: a bigger one is not sent.
constexpr size_t kMostFileBytes = size_t{64} << 20;
// The index is a number: a longer answer is none.
constexpr size_t kMostAnswerBytes = 64 * 1024;

std::string BoundaryLine() { return "--" + std::string(kDifficultyBoundary); }

// The file's lines, each ended by CR LF; none when it cannot be read whole.
std::optional<std::string> FileText(const std::filesystem::path& file) {
  CStdioFileEx input;
  if (!input.Open(file, CStdioFileEx::modeRead)) return std::nullopt;
  std::string text, line;
  // Every line is re-ended with CR LF whatever its ending in the file; reading gives none once the
  // text passes kMostFileBytes.
  while (input.ReadString(line)) {
    text += line;
    text += kLineEnd;
    if (text.size() > kMostFileBytes) return std::nullopt;
  }
  // A read error partway through gives none rather than a truncated file.
  if (input.Failure() != CStdioFileEx::ReadFailure::kNone) return std::nullopt;
  return text;
}

HttpLimits UploadLimits() {
  HttpLimits limits;
  // Only the answer body is capped; the other limits keep their default-constructed values.
  limits.maxBodyBytes = kMostAnswerBytes;
  return limits;
}

}  // namespace

struct RouteDifficulty::Shared {
  mutable std::mutex lock;
  double value = kDifficultyNeverAsked;
  std::string text;
  CancelToken cancel;

  void Set(double state) {
    const std::lock_guard guard(lock);
    value = state;
  }
  void Fail() { Set(kDifficultyFailed); }
  // Sends the file and takes the answer; any failure leaves the index failed.
  void Upload(const RouteDifficultyService& service, const std::filesystem::path& file) {
    const std::optional<std::string> content = FileText(file);
    // Each failure path leaves kDifficultyFailed; cancel is the token the destructor signals.
    if (!content) return Fail();
    const HttpAnswer answer =
        HttpClient(UploadLimits())
            .Post(
                ServiceUrl(service.host, kPath),
                RouteDifficultyBody(service, file.filename().string(), *content),
                {"Content-Type: multipart/form-data; boundary=" + std::string(kDifficultyBoundary)},
                &cancel);
    if (!answer.Ok()) return Fail();
    Take(answer.body);
  }
  // The service's answer: decimal commas made points, the index the number it starts with.
  void Take(std::string_view answer) {
    while (!answer.empty() && kTrailingBlanks.find(answer.back()) != std::string_view::npos) {
      answer.remove_suffix(1);
    }
    // An answer made only of blanks counts as failed.
    if (answer.empty()) return Fail();
    std::string readable;
    AppendValidUtf8(answer, readable);
    std::replace(readable.begin(), readable.end(), ',', '.');
    const std::lock_guard guard(lock);
    // The number the text starts with, or 0 when it starts with none: "12,5 " becomes text "12.5"
    // with value 12.5. The text is kept either way, and Text shows one beginning with '<' as an
    // error.
    value = ParseDecimalPrefix(readable).value_or(0);
    text = std::move(readable);
  }
};

RouteDifficultyService RouteDifficultyService::Read(const SettingsStore& store) {
  return {store.Get(keys::Servidor_IBP), store.Get(keys::Clau_IBP), store.Get(keys::Compte_IBP)};
}

std::string RouteDifficultyBody(const RouteDifficultyService& service, std::string_view fileName,
                                std::string_view fileText) {
  std::string body = BoundaryLine();
  body += "\r\nContent-Disposition: form-data; name=\"UDO\"\r\n\r\n" + service.accountCode;
  body += "\r\n" + BoundaryLine() + "\r\nContent-Disposition: form-data; key=\"key\"; key=\"" +
          service.apiKey + "\"\r\n\r\n";
  body += "Content-Disposition: form-data; type=\"file\"; name=\"";
  body += fileName;
  body += "\"\r\nContent-Type: text/plain\r\n\r\n";
  body += fileText;
  // The mode part carries AUT, and the last boundary line ends with "--", which closes the form.
  body += "\r\n" + BoundaryLine() +
          "\r\nContent-Disposition: form-data; name=\"MOD\"\r\n\r\nAUT\r\n" + BoundaryLine() +
          "--\r\n";
  return body;
}

RouteDifficulty::RouteDifficulty(RouteDifficultyService service)
    : service_(std::move(service)), shared_(std::make_shared<Shared>()) {}

RouteDifficulty::~RouteDifficulty() {
  // Cancelling first lets a running upload's thread skip its report; joining here, before channel_
  // is destroyed, keeps the raw channel pointer that thread holds valid.
  shared_->cancel.Cancel();
  if (thread_.joinable()) thread_.join();
}

std::string RouteDifficulty::Text() const {
  const std::lock_guard guard(shared_->lock);
  // Never asked and running both read as pending.
  if (shared_->value == kDifficultyNeverAsked || shared_->value == kDifficultyRunning) {
    return std::string(kRouteDifficultyPending);
  }
  if (shared_->value == kDifficultyFailed || shared_->text.starts_with(kPageStart)) {
    return std::string(kDifficultyError);
  }
  return shared_->text;
}

double RouteDifficulty::Value() const {
  const std::lock_guard guard(shared_->lock);
  return shared_->value;
}

std::string RouteDifficulty::RouteDifficultyText(const std::filesystem::path& trackFile,
                                                 PostToDocuments post,
                                                 std::function<void()> arrived) {
  // Only the first call, while the state is still never asked, can start anything; later calls
  // just read the state.
  if (Value() != kDifficultyNeverAsked) return Text();
  if (!service_.Configured()) {
    shared_->Fail();
    return Text();
  }
  shared_->Set(kDifficultyRunning);
  // Set only here, and this branch runs at most once per object, so the channel the thread points
  // at is never replaced.
  channel_ = std::make_unique<ReportChannel>(std::move(post));
  try {
    // The thread holds its own copy of shared_ and of the service, so the state it writes stays
    // alive for as long as it runs.
    thread_ = StartThread([shared = shared_, service = service_, trackFile,
                           channel = channel_.get(), arrived = std::move(arrived)] {
      shared->Upload(service, trackFile);
      if (!shared->cancel.Cancelled()) channel->Send(arrived);
    });
  } catch (const std::system_error&) {
    // With no thread there is no report: arrived never runs, and the state reads as failed.
    shared_->Fail();
  }
  return Text();
}

}  // namespace tessaro
