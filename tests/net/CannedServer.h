// An HTTP server on 127.0.0.1 for the network tests: a thread that accepts one
// connection after another, reads each request whole, records it, and answers
// as the test's handler says: a status and a body (with extra header lines),
// no answer at all (the connection stays open until the server stops), a
// connection closed without a word, or a body that never ends (the body sent
// again and again until the client hangs up).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CannedServer {
 public:
  struct Request {
    std::string head;
    std::string path;
    std::string body;
    // The header's value ("" when absent), the name matched as written.
    std::string Header(const std::string& name) const {
      const std::size_t at = head.find("\r\n" + name + ": ");
      if (at == std::string::npos) return {};
      const std::size_t start = at + name.size() + 4;
      return head.substr(start, head.find("\r\n", start) - start);
    }
  };
  struct Reply {
    enum Kind { kAnswer, kSilent, kHangUp, kEndless };
    Reply(Kind kind = kAnswer, int status = 200, std::string body = {}, std::string headers = {})
        : kind(kind), status(status), body(std::move(body)), headers(std::move(headers)) {}
    Kind kind;
    int status;
    std::string body;
    // Header lines, each ending in CR LF.
    std::string headers;
  };
  using Handler = std::function<Reply(const Request&)>;

  // Answers every request with the handler's reply.
  explicit CannedServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, SOMAXCONN);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // Always the same reply.
  explicit CannedServer(Reply reply) : CannedServer([reply](const Request&) { return reply; }) {}
  static Reply Answer(std::string body, int status = 200) {
    return {Reply::kAnswer, status, std::move(body)};
  }

  ~CannedServer() {
    stopping_ = true;
    thread_.join();
    ::close(listener_);
    for (int open : silent_) ::close(open);
  }

  int Port() const { return port_; }
  // The endpoint at the path, with the http scheme.
  std::string Endpoint(const std::string& path = "/RPC2") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<Request> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  // The bodies of the requests, in order.
  std::vector<std::string> Bodies() const {
    std::vector<std::string> bodies;
    for (const Request& request : Requests()) bodies.push_back(request.body);
    return bodies;
  }

 private:
  void Serve() {
    while (!stopping_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      Request request;
      if (!Read(connection, request)) {
        ::close(connection);
        continue;
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
      }
      Respond(connection, handler_(request));
    }
  }

  void Respond(int connection, const Reply& reply) {
    if (reply.kind == Reply::kSilent) {
      silent_.push_back(connection);
      return;
    }
    const std::string head = "HTTP/1.0 " + std::to_string(reply.status) +
                             " Canned\r\nContent-Type: text/xml\r\n" + reply.headers;
    if (reply.kind == Reply::kAnswer) {
      Send(connection, head + "Content-Length: " + std::to_string(reply.body.size()) +
                           "\r\n\r\n" + reply.body);
    } else if (reply.kind == Reply::kEndless && Send(connection, head + "\r\n")) {
      while (!stopping_ && Send(connection, reply.body)) {
      }
    }
    ::close(connection);
  }

  static bool Send(int connection, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
      const ssize_t count =
          ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (count <= 0) return false;
      sent += std::size_t(count);
    }
    return true;
  }

  // Reads the head and a body of the length the head gives.
  bool Read(int connection, Request& request) {
    std::string text;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    while (true) {
      pollfd waiting{connection, POLLIN, 0};
      if (::poll(&waiting, 1, 2000) <= 0) return false;
      const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
      if (count <= 0) return false;
      text.append(buffer, std::size_t(count));
      if (headEnd == std::string::npos) headEnd = text.find("\r\n\r\n");
      if (headEnd == std::string::npos) continue;
      request.head = text.substr(0, headEnd + 2);
      const std::size_t length =
          std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
      if (text.size() < headEnd + 4 + length) continue;
      request.body = text.substr(headEnd + 4, length);
      const std::size_t pathStart = request.head.find(' ') + 1;
      request.path = request.head.substr(pathStart, request.head.find(' ', pathStart) - pathStart);
      return true;
    }
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::vector<int> silent_;
};
