#pragma once
// A stand-in elevation service on the loopback: it records every request path and answers
// each with what the test's `answer` gives for it (a status and a body).

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/LoopbackServer.h"

namespace tessaro::testing {

struct ElevationReply {
  std::string status = "200 OK";
  std::string body;
};

class ElevationServer {
 public:
  // Gets the request's number (0 first) and the number of positions it asks for.
  using Answer = std::function<ElevationReply(int request, int positions)>;

  explicit ElevationServer(Answer answer)
      : answer_(std::move(answer)), server_([this](int socket, const std::string& head) {
          const std::string path = head.substr(4, head.find(' ', 4) - 4);
          const ElevationReply reply = Record(path);
          LoopbackServer::Send(socket, LoopbackServer::Answer(reply.status, reply.body));
        }) {}

  // "127.0.0.1:PORT", as the host setting names it.
  std::string Host() const {
    const std::string url = server_.Url("");
    return url.substr(url.find("//") + 2);
  }
  // For an answer that never comes: waits until the server stops (or LoopbackServer's
  // longest stall).
  void Stall() const { server_.Stall(); }
  std::vector<std::string> Paths() const {
    const std::lock_guard lock(mutex_);
    return paths_;
  }

  // The positions a path asks for: the commas of its latitude list.
  static int Positions(const std::string& path) {
    const size_t from = path.find("lats="), to = path.find("&lngs=");
    int commas = 0;
    for (size_t i = from; i < to; ++i) commas += path[i] == ',';
    return commas;
  }
  // "h h h ..." with `count` heights from `first`, one metre apart, a line each.
  static std::string Heights(int count, int first = 100) {
    std::string body;
    for (int i = 0; i < count; ++i) body += std::to_string(first + i) + "\r\n";
    return body;
  }

 private:
  ElevationReply Record(const std::string& path) {
    int request = 0;
    {
      const std::lock_guard lock(mutex_);
      request = static_cast<int>(paths_.size());
      paths_.push_back(path);
    }
    return answer_(request, Positions(path));
  }

  Answer answer_;
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
  LoopbackServer server_;
};

}  // namespace tessaro::testing
