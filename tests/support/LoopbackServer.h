#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests of the web clients: it answers each
// connection with a handler that writes raw bytes, so a test can be any server it likes,
// a slow, a mad or a huge one. Every wait in it is bounded; it stops when destroyed.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace tessaro::testing {

class LoopbackServer {
 public:
  // Gets the client's socket and the request's head (up to the blank line); the connection
  // is closed when it returns.
  using Handler = std::function<void(int socket, const std::string& request)>;

  static constexpr std::chrono::seconds kLongestStall{15};
  static constexpr size_t kLongestBody = 1 << 20;

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener_, 8);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The last request's head.
  std::string LastRequest() const { return lastRequest_; }
  bool Stopping() const { return stopping_; }

  // Writes all of `bytes`; false once the client has gone.
  static bool Send(int socket, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }
  // The body that follows `head` on `socket`, as long as its Content-Length says (at most
  // kLongestBody bytes); shorter when the client stops sending.
  static std::string ReadBody(int socket, const std::string& head) {
    const std::string field = "Content-Length: ";
    const size_t at = head.find(field);
    if (at == std::string::npos) return {};
    const size_t length = std::min<size_t>(std::stoul(head.substr(at + field.size())), kLongestBody);
    std::string body(length, '\0');
    size_t got = 0;
    while (got < length) {
      const ssize_t n = ::recv(socket, body.data() + got, length - got, 0);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    body.resize(got);
    return body;
  }
  // A whole answer with the given status line and body.
  static std::string Answer(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }
  // Waits until the server stops or kLongestStall passes, whichever comes first.
  void Stall() const {
    const auto end = std::chrono::steady_clock::now() + kLongestStall;
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

 private:
  void Serve() {
    while (!stopping_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      lastRequest_ = ReadHead(client);
      handler_(client, lastRequest_);
      ::close(client);
    }
  }
  static std::string ReadHead(int client) {
    std::string head;
    char c;
    while (!head.ends_with("\r\n\r\n") && ::recv(client, &c, 1, 0) == 1) head += c;
    return head;
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::string lastRequest_;
  std::thread thread_;
};

// A loopback port bound but not listening: it refuses every connection, as a dead server.
class RefusingPort {
 public:
  RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bound_ = ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~RefusingPort() { ::close(socket_); }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  bool Bound() const { return bound_; }
  // "127.0.0.1:PORT".
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int socket_;
  int port_ = 0;
  bool bound_ = false;
};

}  // namespace tessaro::testing
