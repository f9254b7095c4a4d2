// How a document sends one weblog update ping: the network library installs
// the sender; without one no ping goes out and each is answered as a server
// that does not answer.
#pragma once

#include <memory>
#include <string>

class PingSender {
 public:
  // One ping: the server's XML-RPC endpoint and method, the weblog's name and
  // address, and two more texts sent only when not empty.
  struct Request {
    std::string server;
    std::string method;
    std::string name;
    std::string address;
    std::string first;
    std::string second;
  };
  // The server's answer: 0 for success, and its message.
  struct Answer {
    int code = 0;
    std::string text;
  };

  virtual ~PingSender() = default;
  // Sends the ping and waits for the answer.
  virtual Answer Send(const Request& request) = 0;

  // Installs the sender used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<PingSender> Install(std::unique_ptr<PingSender> sender);
  // The installed sender; null when there is none.
  static PingSender* Installed();
};
