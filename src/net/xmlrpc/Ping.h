// One weblog update ping: an XML-RPC call (usually "weblogUpdates.ping") that
// tells one server the weblog's name and address, and in the extended form up
// to two more texts, and keeps the server's answer as a result code (0 for
// success) and a result text. A server that does not answer gives -1 and
// "is busy.". Install makes documents send their pings through it.
#pragma once

#include <memory>
#include <string>

class XmlRpc;

class Ping {
 public:
  static constexpr const char* kNoAnswer = "is busy.";

  Ping(const std::string& server, const std::string& method, const std::string& name,
       const std::string& address);
  Ping(const std::string& server, const std::string& method, const std::string& name,
       const std::string& address, const std::string& first, const std::string& second);
  virtual ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  // Sends the ping and waits for the answer.
  virtual void Run();
  virtual std::string ResultString() const { return resultText_; }
  virtual int ResultCode() const { return resultCode_; }
  // The status of the call under way; 0 outside Run.
  virtual int Status() const;

  // Makes documents send their pings through this class.
  static void Install();

 private:
  void ReadAnswer();
  // The integer at the start of the text; 0 when there is none.
  static int LeadingInteger(const std::string& text);

  std::string server_;
  std::string method_;
  std::string name_;
  std::string address_;
  std::string first_;
  std::string second_;
  int resultCode_ = 0;
  std::string resultText_;
  std::unique_ptr<XmlRpc> call_;
};
