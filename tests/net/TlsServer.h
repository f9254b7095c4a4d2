// An https server on 127.0.0.1 for the network tests: `openssl s_server`
// with a self-signed certificate the test makes, which no system authority
// vouches for. It serves a status page to every request until it is destroyed.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "net/LocalPort.h"
#include "support/TemporaryFolder.h"

class TlsServer {
 public:
  TlsServer() {
    const std::string key = (folder_.Path() / "key.pem").string();
    const std::string certificate = (folder_.Path() / "certificate.pem").string();
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                             "-keyout '" + key + "' -out '" + certificate + "' 2>/dev/null";
    made_ = std::system(make.c_str()) == 0;
    port_ = LocalPort::Free();
    const std::string port = std::to_string(port_);
    server_ = ::fork();
    if (server_ == 0) {
      ::execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", port.c_str(), "-cert",
               certificate.c_str(), "-key", key.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    LocalPort::WaitUntilListening(port_);
  }
  ~TlsServer() {
    if (server_ > 0) {
      ::kill(server_, SIGTERM);
      ::waitpid(server_, nullptr, 0);
    }
  }
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;

  bool Started() const { return made_ && server_ > 0; }
  std::string Address() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  TemporaryFolder folder_;
  bool made_ = false;
  int port_ = 0;
  pid_t server_ = -1;
};
