#pragma once
// HTTP and HTTPS requests for the workers that reach web services. A dead, slow or mad
// server never hangs the caller nor fills its memory: connecting and a stalled transfer
// time out, answers are bounded in size, and another thread can cancel at any time.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/CancelToken.h"

namespace tessaro {

struct HttpLimits {
  long connectMilliseconds = 10000;  // to open the connection
  long lowSpeedBytesPerSecond = 1;   // a transfer slower than this ...
  long lowSpeedSeconds = 30;         // ... for this long is given up
  size_t maxBodyBytes = 1 << 20;     // a longer answer is refused, not cut
};

enum class HttpOutcome {
  kOk,             // a 2xx status and the whole body
  kCannotConnect,  // no such host, refused, or no answer within connectMilliseconds
  kTimedOut,       // the transfer stalled below the low speed
  kTooLarge,       // the body would pass maxBodyBytes
  kBadStatus,      // the server answered with a status outside 2xx
  kCancelled,      // the cancel token was set
  kFailed,         // anything else: a broken connection, a garbled answer, a bad URL
};

struct HttpAnswer {
  HttpOutcome outcome = HttpOutcome::kFailed;
  long status = 0;    // the HTTP status when the server answered
  std::string body;   // the whole body on kOk (and on kBadStatus, bounded); else empty
  std::string error;  // for the log: what went wrong, in the transfer library's words

  bool Ok() const { return outcome == HttpOutcome::kOk; }
};

class HttpClient {
 public:
  // `agent`: the name the requests give for their program (User-Agent); empty: none.
  explicit HttpClient(HttpLimits limits = {}, std::string agent = {})
      : limits_(limits), agent_(std::move(agent)) {}

  // GETs `url` (http or https only, redirections followed a few times). Blocks until the
  // answer is complete, a limit is hit or `cancel` (may be null) is set; a cancel is seen
  // within about a second, the transfer library's progress period.
  HttpAnswer Get(const std::string& url, const CancelToken* cancel = nullptr) const;
  // POSTs `body` as it is to `url`, with `headers` ("Name: value" each, replacing the
  // transfer library's own of that name) added; limits, answer and cancel as Get.
  HttpAnswer Post(const std::string& url, std::string_view body,
                  const std::vector<std::string>& headers,
                  const CancelToken* cancel = nullptr) const;

 private:
  struct Request;
  HttpAnswer Perform(const Request& request, const CancelToken* cancel) const;

  HttpLimits limits_;
  std::string agent_;
};

// The URL of `path` (starting with "/") on a service configured as `host`: a bare name or
// address ("api.example.org", "127.0.0.1:8080") means http; one given with its scheme
// ("https://api.example.org") keeps it. A trailing "/" of the host is dropped.
std::string ServiceUrl(std::string_view host, std::string_view path);

// `text` with every byte but the unreserved characters of URLs (ASCII letters and digits,
// "-._~") written as %XX, whatever the process locale.
std::string PercentEncode(std::string_view text);

}  // namespace tessaro
