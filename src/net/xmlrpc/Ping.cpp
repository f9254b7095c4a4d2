/*
 * Sends weblog update pings and reduces the server's answer to a code and a text. Run builds the
 * call, waits, and lets ReadAnswer store the answer before the call is dropped, so the results are
 * read after Run. Install plugs a PingRunner into PingSender, which makes a fresh Ping for each
 * request.
 */
#include "net/xmlrpc/Ping.h"

#include <cstdlib>

#include "document/PingSender.h"
#include "net/xmlrpc/XmlRpc.h"

namespace {

// Documents' pings, sent one by one.
class PingRunner : public PingSender {
 public:
  Answer Send(const Request& request) override {
    Ping ping(request.server, request.method, request.name, request.address, request.first,
              request.second);
    ping.Run();
    return {ping.ResultCode(), ping.ResultString()};
  }
};

}  // namespace

Ping::Ping(const std::string& server, const std::string& method, const std::string& name,
           const std::string& address)
    : Ping(server, method, name, address, {}, {}) {}

Ping::Ping(const std::string& server, const std::string& method, const std::string& name,
           const std::string& address, const std::string& first, const std::string& second)
    : server_(server),
      method_(method),
      name_(name),
      address_(address),
      first_(first),
      second_(second) {}

// Defined here, where XmlRpc is a complete type, as the unique_ptr needs that to delete the call.
Ping::~Ping() = default;

int Ping::Status() const {
  return call_ != nullptr ? call_->Status() : 0;
}

void Ping::Run() {
  call_ = std::make_unique<XmlRpc>(server_);
  call_->Use(method_);
  call_->AddParameter(name_);
  call_->AddParameter(address_);
  // Empty texts are left out, not sent blank, so a plain ping has just two parameters.
  if (!first_.empty()) call_->AddParameter(first_);
  if (!second_.empty()) call_->AddParameter(second_);
  call_->Start();
  call_->WaitForCompletion();
  ReadAnswer();
  // The answer must be read before this, as it is taken from the call; from here Status() gives 0
  // again.
  call_.reset();
}

void Ping::ReadAnswer() {
  // The fault is tested first because a faulted call can be done as well.
  if (call_->IsFaulted()) {
    resultText_ = call_->GetFault("faultString");
    resultCode_ = LeadingInteger(call_->GetFault("faultCode"));
  } else if (call_->IsDone()) {
    resultText_ = call_->GetResult("message");
    resultCode_ = LeadingInteger(call_->GetResult("flerror"));
  } else {
    resultCode_ = -1;
    resultText_ = kNoAnswer;
  }
}

int Ping::LeadingInteger(const std::string& text) {
  return int(std::strtol(text.c_str(), nullptr, 10));
}

void Ping::Install() {
  PingSender::Install(std::make_unique<PingRunner>());
}
