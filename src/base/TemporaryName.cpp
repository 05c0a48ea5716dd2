/*
 * Builds temporary names of the form ".tessaro-host-pid-counter.tmp" and removes such files left
 * behind by processes that have ended. NewTemporaryPath keeps names apart within a process through
 * an atomic counter, and across processes through the host name and pid. RemoveStaleTemporaries
 * reads each name back with WriterOf. It deletes a file only when the host is this machine and the
 * pid belongs to neither this process nor any running one.
 */
#include "base/TemporaryName.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

namespace tessaro {
namespace {

constexpr std::string_view kPrefix = ".tessaro-";
constexpr std::string_view kSuffix = ".tmp";
constexpr size_t kHostNameBytes = 256;

// Folders on a network share are seen by other machines, whose process ids mean nothing here.
const std::string& HostName() {
  static const std::string name = [] {
    char buffer[kHostNameBytes] = {};
    // One byte less is passed, so the zeroed last byte still ends the string when a long name is
    // cut.
    if (::gethostname(buffer, sizeof buffer - 1) != 0) return std::string("localhost");
    std::string host(buffer);
    for (char& c : host) {
      // A '/' in the host part would split the file name into path parts.
      if (c == '/') c = '_';
    }
    return host;
  }();
  return name;
}

// The id of the process that made `name` on this machine, or 0 when it is none of ours.
pid_t WriterOf(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return 0;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  // Parsed from the right, since the host may contain '-': ".tessaro-my-host-42-7.tmp" gives pid
  // 42 and host "my-host".
  const size_t counterDash = name.rfind('-');
  if (counterDash == std::string_view::npos || counterDash == 0) return 0;
  const size_t pidDash = name.rfind('-', counterDash - 1);
  if (pidDash == std::string_view::npos || name.substr(0, pidDash) != HostName()) return 0;
  pid_t pid = 0;
  const char* first = name.data() + pidDash + 1;
  const char* last = name.data() + counterDash;
  const auto [end, error] = std::from_chars(first, last, pid);
  return error == std::errc() && end == last ? pid : 0;
}

// Signal 0 only probes. Success, or EPERM for a process of another user, counts as running; only
// ESRCH means it has gone.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::filesystem::path NewTemporaryPath(const std::filesystem::path& folder) {
  static std::atomic<unsigned long long> counter{0};
  std::string name(kPrefix);
  name += HostName();
  name += '-';
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(counter.fetch_add(1, std::memory_order_relaxed));
  name += kSuffix;
  return folder / name;
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  // errno is restored at the end, so callers see it as it was before the sweep.
  const int savedErrno = errno;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const pid_t writer = WriterOf(it->path().filename().native());
    if (writer > 0 && writer != ::getpid() && !IsRunning(writer)) ::unlink(it->path().c_str());
  }
  errno = savedErrno;
}

}  // namespace tessaro
