// A scripted POP3 server on 127.0.0.1 for the mail tests: a thread that serves
// one session after another over a mailbox of messages, each with its unique
// identity. It speaks USER and PASS (checked), CAPA, STAT, LIST, UIDL, RETR,
// DELE, NOOP and QUIT; removals take effect when a session ends with QUIT, as
// POP3 has it. It records every command, the password hidden. Hostile, it
// never greets, or answers a retrieval with lines that never end.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The server thread starts in the constructor's body, once every member is initialised, and is
// joined in the destructor. Test thread and server thread share mailbox_ and commands_ under
// mutex_. One session runs at a time, so a second client waits in the listen queue until the first
// has ended.
class Pop3Server {
 public:
  struct Message {
    std::string identity;
    std::string text;
  };

  enum class Manner { kPolite, kSilent, kEndless };

  Pop3Server(std::vector<Message> mailbox, std::string user, std::string password,
             Manner manner = Manner::kPolite)
      : mailbox_(std::move(mailbox)), user_(std::move(user)), password_(std::move(password)), manner_(manner) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, SOMAXCONN);
    // The zeroed address asks for port 0, so the system picks a free one; getsockname reads back
    // which, for Host to name.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~Pop3Server() {
    // The flag goes up before the join, since the thread leaves its loops only when it sees it.
    // The listener closes last, so that Serve never polls a closed descriptor.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
  }

  // The account's host as a document names a plain POP3 server.
  std::string Host() const { return "pop3://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> Commands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
  }
  // The identities of the messages still on the server.
  std::vector<std::string> Remaining() const {
    // A message marked by DELE still counts here until its session ends with QUIT.
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> identities;
    for (const Message& message : mailbox_) identities.push_back(message.identity);
    return identities;
  }

 private:
  void Serve() {
    while (!stopping_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 20 ms limit bounds how long a quiet server takes to notice stopping_.
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      Session(connection);
      ::close(connection);
    }
  }

  void Session(int connection) {
    // Silent, the server reads and discards until the client hangs up or the server stops; these
    // lines are not recorded.
    if (manner_ == Manner::kSilent) {
      std::string ignored;
      while (ReadLine(connection, ignored)) {
      }
      return;
    }
    Send(connection, "+OK ready\r\n");
    // Zero-based places in mailbox_, kept for this session alone: a connection dropped without
    // QUIT forgets them. They stay valid because only Commit changes mailbox_, and the session
    // ends right after it.
    std::set<std::size_t> deleted;
    bool authorized = false;
    std::string line;
    while (ReadLine(connection, line)) {
      std::istringstream words(line);
      std::string command;
      std::string argument;
      words >> command >> argument;
      // Recorded before it is answered, so a test that has the answer finds the command in
      // Commands.
      Record(command == "PASS" ? "PASS ***" : line);
      if (command == "QUIT") {
        // The removals happen before the goodbye, so a client that has read it finds Remaining up
        // to date.
        Commit(deleted);
        Send(connection, "+OK bye\r\n");
        return;
      }
      // Before a login the retrieval falls through to Answer, which refuses it.
      if (command == "RETR" && authorized && manner_ == Manner::kEndless) {
        Endless(connection);
        return;
      }
      Send(connection, Answer(command, argument, authorized, deleted));
    }
  }

  std::string Answer(const std::string& command, const std::string& argument, bool& authorized,
                     std::set<std::size_t>& deleted) {
    // Held for the whole answer. The mutex is not recursive, so Record and Commit, which lock it
    // too, must not be called from here.
    std::lock_guard<std::mutex> lock(mutex_);
    if (command == "CAPA") return "+OK\r\nUSER\r\nUIDL\r\n.\r\n";
    if (command == "USER") return argument == user_ ? "+OK\r\n" : "-ERR who\r\n";
    if (command == "PASS") {
      authorized = argument == password_;
      return authorized ? "+OK\r\n" : "-ERR denied\r\n";
    }
    if (!authorized) return "-ERR log in first\r\n";
    if (command == "NOOP") return "+OK\r\n";
    if (command == "STAT") return "+OK " + std::to_string(mailbox_.size()) + " 0\r\n";
    if (command == "LIST" || command == "UIDL") {
      std::string listing = "+OK\r\n";
      for (std::size_t i = 0; i < mailbox_.size(); ++i) {
        // A removed message leaves a gap and the others keep their numbers: of three with the
        // second removed, 1 and 3 are listed.
        if (deleted.count(i) != 0) continue;
        listing += std::to_string(i + 1) + " " +
                   (command == "UIDL" ? mailbox_[i].identity : std::to_string(mailbox_[i].text.size())) +
                   "\r\n";
      }
      return listing + ".\r\n";
    }
    // "1" gives index 0. A missing or unreadable number gives 0, and taking 1 away wraps to the
    // largest value, which the range check below refuses.
    const std::size_t index = std::strtoul(argument.c_str(), nullptr, 10) - 1;
    if (index >= mailbox_.size() || deleted.count(index) != 0) return "-ERR no such message\r\n";
    if (command == "DELE") {
      deleted.insert(index);
      return "+OK\r\n";
    }
    // Stuffed ends its text with CR LF, so the closing full stop stands on a line of its own.
    if (command == "RETR") return "+OK\r\n" + Stuffed(mailbox_[index].text) + ".\r\n";
    return "-ERR unknown\r\n";
  }

  // Header lines until the client hangs up or the server stops.
  void Endless(int connection) {
    Send(connection, "+OK\r\n");
    const std::string line = "X-Filler: " + std::string(1000, 'x') + "\r\n";
    while (!stopping_ && Send(connection, line)) {
    }
  }

  void Commit(const std::set<std::size_t>& deleted) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Message> kept;
    for (std::size_t i = 0; i < mailbox_.size(); ++i) {
      // Those kept move up, so the next session may number a message differently; its identity
      // stays.
      if (deleted.count(i) == 0) kept.push_back(mailbox_[i]);
    }
    mailbox_ = std::move(kept);
  }

  // Lines that begin with a full stop get another; the text ends with CR LF.
  static std::string Stuffed(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
      // For ".a\r\nb" the first end is 2 and gives "..a"; start becomes 4, no further break is
      // found, end is 5 and gives "b". Then start is 7, past the size of 5, and the loop ends.
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      out += (line.rfind('.', 0) == 0 ? "." : "") + line + "\r\n";
      start = end + 2;
    }
    return out;
  }

  void Record(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.push_back(line);
  }

  bool ReadLine(int connection, std::string& line) {
    // One byte is taken at a time, so commands sent together stay in the socket for the next call.
    // False means the client closed, the read failed or the server is stopping; a line cut short
    // is then not handled.
    line.clear();
    char c = 0;
    while (!stopping_) {
      pollfd waiting{connection, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      if (::recv(connection, &c, 1, 0) <= 0) return false;
      if (c == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
      line += c;
    }
    return false;
  }

  // False once the client has gone.
  bool Send(int connection, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size() && !stopping_) {
      pollfd writable{connection, POLLOUT, 0};
      if (::poll(&writable, 1, 20) <= 0) continue;
      // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
      // could end the whole test program. A partial send is resumed from sent.
      const ssize_t count = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (count <= 0) return false;
      sent += std::size_t(count);
    }
    return sent == text.size();
  }

  std::vector<Message> mailbox_;
  std::string user_;
  std::string password_;
  Manner manner_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  // Mutable so that the const readers Commands and Remaining can lock it.
  mutable std::mutex mutex_;
  std::vector<std::string> commands_;
};
