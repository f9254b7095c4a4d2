// What came of one HTTP transfer: whether it ended with a reply, the reply's
// status and body, the address it ended at after redirections, and, when it
// failed, a message a person can read.
#pragma once

#include <string>

struct HttpReply {
  bool completed = false;
  long status = 0;
  std::string body;
  std::string finalAddress;
  std::string error;

  // A reply whose status is not an HTTP error.
  bool Succeeded() const { return completed && status < kFirstErrorStatus; }

  static constexpr long kFirstErrorStatus = 400;
};
