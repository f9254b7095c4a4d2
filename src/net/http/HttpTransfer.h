// One transfer over libcurl (HTTP, or POP3 for mail), in process: it starts when made and moves on
// when HttpTransfers gets time (from the application's idle time, or a caller's
// wait), so that no transfer ever blocks the program. When it ends, its
// completion is called once, on the main thread, with the reply or the failure;
// destroying a transfer first cancels it and nothing is called.
//
// Safe by default: only http and https are spoken, an address without a scheme
// is https, certificates are checked against the system's authorities (or
// those of the file SSL_CERT_FILE names, as for OpenSSL's own programs),
// redirections are limited and never lead from https to http, a silent or
// endless server is cut off by time limits and the body by a size cap.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "net/http/HttpReply.h"

class HttpTransfer {
 public:
  using Completion = std::function<void(const HttpReply&)>;

  struct Limits {
    // Seconds to connect, seconds without a byte moving, seconds in all (0: no limit).
    long connectSeconds = 10;
    long stallSeconds = 10;
    long totalSeconds = 60;
    std::size_t maxBodyBytes = std::size_t(8) << 20;
    long maxRedirects = 5;
  };

  struct Request {
    std::string address;
    // Posted when `post`; as given, with the form content type.
    bool post = false;
    std::string body;
    // The status line and headers come before the body in the reply.
    bool includeHeaders = false;
    Limits limits;
    // Mail: the account (never part of the address), a command in place of
    // retrieval ("UIDL", "DELE"), and, for a pop3 address the user chose,
    // TLS through STLS when the server offers it.
    std::string user;
    std::string password;
    std::string command;
    bool commandAnswers = true;
    // The connection closes after this transfer instead of serving the next
    // (a mail session commits its removals as it closes).
    bool closeAfter = false;
  };

  HttpTransfer(const Request& request, Completion completion);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  bool IsRunning() const { return running_; }
  // Stops the transfer; its completion is never called.
  void Cancel();

  // The address with "https://" in front when it names no scheme.
  static std::string WithScheme(const std::string& address);

  // Called by HttpTransfers when libcurl says the transfer is done.
  void Finish(int result);
  void* Handle() const { return easy_; }

 private:
  static std::size_t Collect(char* bytes, std::size_t size, std::size_t count, void* transfer);
  std::string Describe(int result) const;

  Request request_;
  Completion completion_;
  std::string body_;
  bool tooLarge_ = false;
  void* easy_ = nullptr;
  bool running_ = true;
};
