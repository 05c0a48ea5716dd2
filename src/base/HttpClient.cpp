/*
 * Performs each HTTP request with one libcurl easy handle that is created and freed within the
 * call, so nothing carries over between requests. Get and Post build a Request and hand it to
 * Perform. Perform sets the protocols, redirections, time limits and size cap, and points the
 * write and progress callbacks at a Transfer on its own stack. TakeBody collects the body into
 * that Transfer and ShowProgress polls the cancel token. Afterwards OutcomeOf maps libcurl's code
 * to an HttpOutcome, and Perform adds the status check.
 */
#include "base/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tessaro {
namespace {

constexpr long kMaxRedirections = 5;
constexpr const char* kAllowedProtocols = "http,https";
// Statuses from 200 up to but not including 300 count as success; a final 404, or a 304, ends as
// kBadStatus.
constexpr long kFirstGoodStatus = 200, kFirstBadStatus = 300;
constexpr std::string_view kSchemeMark = "://";
constexpr std::string_view kDefaultScheme = "http://";

// What the callbacks of one transfer share with it.
struct Transfer {
  // May be null, as Get and Post allow; ShowProgress reads it on every progress tick.
  const CancelToken* cancel;
  size_t maxBodyBytes;
  std::string body;
  // Set by TakeBody when the cap is passed, so OutcomeOf can tell a refused body from any other
  // write failure.
  bool tooLarge = false;
};

size_t TakeBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // The check comes before appending, so the body never exceeds the cap. With the default 1048576
  // bytes, 1048000 held and a 1000-byte chunk give 1049000, and the chunk is refused whole.
  if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
    transfer.tooLarge = true;
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

int ShowProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which OutcomeOf reports
  // as kCancelled.
  return IsCancelled(static_cast<Transfer*>(user)->cancel) ? 1 : 0;
}

void InitialiseOnce() {
  static std::once_flag once;
  // call_once keeps concurrent first requests from each running curl_global_init.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpOutcome OutcomeOf(CURLcode code, const Transfer& transfer) {
  switch (code) {
    case CURLE_OK:
      return HttpOutcome::kOk;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return HttpOutcome::kCannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpOutcome::kTimedOut;
    // Raised by the CURLOPT_MAXFILESIZE_LARGE cap. A body that TakeBody refuses arrives instead as
    // a write error, hence the tooLarge test in the default case.
    case CURLE_FILESIZE_EXCEEDED:
      return HttpOutcome::kTooLarge;
    case CURLE_ABORTED_BY_CALLBACK:
      return HttpOutcome::kCancelled;
    default:
      return transfer.tooLarge ? HttpOutcome::kTooLarge : HttpOutcome::kFailed;
  }
}

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Null when there are no headers or memory runs out.
HeaderList MakeHeaderList(const std::vector<std::string>& headers) {
  HeaderList list(nullptr, &curl_slist_free_all);
  for (const std::string& header : headers) {
    curl_slist* longer = curl_slist_append(list.get(), header.c_str());
    // Returning here destroys `list`, which frees the nodes built so far.
    if (longer == nullptr) return HeaderList(nullptr, &curl_slist_free_all);
    // Once the list exists, curl_slist_append returns the same head it was given, so reset alone
    // would free that very list; release first hands it over without freeing it.
    list.release();
    list.reset(longer);
  }
  return list;
}

}  // namespace

struct HttpClient::Request {
  // A reference, valid because a Request lives only within one Get or Post call, while the
  // caller's url outlives that call.
  const std::string& url;
  std::optional<std::string_view> postBody;  // none: a GET
  std::vector<std::string> headers;
};

HttpAnswer HttpClient::Get(const std::string& url, const CancelToken* cancel) const {
  return Perform({url, std::nullopt, {}}, cancel);
}

HttpAnswer HttpClient::Post(const std::string& url, std::string_view body,
                            const std::vector<std::string>& headers,
                            const CancelToken* cancel) const {
  std::vector<std::string> all = headers;
  // Sends the body at once rather than waiting for a "100 Continue" that many servers
  // never send.
  all.emplace_back("Expect:");
  return Perform({url, body, std::move(all)}, cancel);
}

HttpAnswer HttpClient::Perform(const Request& request, const CancelToken* cancel) const {
  InitialiseOnce();
  HttpAnswer answer;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                  &curl_easy_cleanup);
  const HeaderList headers = MakeHeaderList(request.headers);
  // Without a handle, or when headers were asked for but could not be built, the default answer
  // goes back: kFailed, status 0, no error text.
  if (!curl || (!request.headers.empty() && !headers)) return answer;
  Transfer transfer{cancel, limits_.maxBodyBytes, {}};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  if (request.postBody) {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // POSTFIELDS keeps a pointer rather than a copy, so the caller's body must stay valid until
    // curl_easy_perform returns below.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.postBody->data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.postBody->size()));
  }
  if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  if (!agent_.empty()) curl_easy_setopt(handle, CURLOPT_USERAGENT, agent_.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  // Redirections are held to http and https as well, so a Location header cannot lead to another
  // scheme.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirections);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMilliseconds);
  // A transfer slower than lowSpeedBytesPerSecond for lowSpeedSeconds ends with
  // CURLE_OPERATION_TIMEDOUT, which becomes kTimedOut.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerSecond);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits_.lowSpeedSeconds);
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(limits_.maxBodyBytes));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &TakeBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &ShowProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  // libcurl calls the progress function only while NOPROGRESS is off; without this line a cancel
  // would never be seen.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  // libcurl writes its detailed message here and leaves the buffer empty when it has none, hence
  // the curl_easy_strerror fallback.
  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);

  const CURLcode code = curl_easy_perform(handle);
  // The status stays 0 when no response arrived.
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer.status);
  answer.outcome = OutcomeOf(code, transfer);
  if (code != CURLE_OK) answer.error = error[0] != '\0' ? error : curl_easy_strerror(code);
  if (answer.outcome == HttpOutcome::kOk &&
      (answer.status < kFirstGoodStatus || answer.status >= kFirstBadStatus)) {
    answer.outcome = HttpOutcome::kBadStatus;
  }
  // The body of a bad status is kept too, still within the size cap, since it may explain the
  // refusal.
  if (answer.outcome == HttpOutcome::kOk || answer.outcome == HttpOutcome::kBadStatus) {
    answer.body = std::move(transfer.body);
  }
  return answer;
}

std::string ServiceUrl(std::string_view host, std::string_view path) {
  while (host.ends_with('/')) host.remove_suffix(1);
  std::string url = host.find(kSchemeMark) == std::string_view::npos ? std::string(kDefaultScheme)
                                                                      : std::string();
  url.append(host);
  url.append(path);
  return url;
}

// For example, "a b/é" becomes "a%20b%2F%C3%A9": each UTF-8 byte is encoded separately, with
// upper-case hex digits.
std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  constexpr std::string_view kUnreservedMarks = "-._~";
  std::string encoded;
  for (const char c : text) {
    // Unsigned, so a byte above 127 indexes the hex table as 0x80 to 0xFF rather than as a
    // negative number.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            (byte >= '0' && byte <= '9') ||
                            kUnreservedMarks.find(c) != std::string_view::npos;
    if (unreserved) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHexDigits[byte >> 4];
      encoded += kHexDigits[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace tessaro
