// One XML-RPC method call: the caller names the endpoint and the method, adds
// typed parameters, starts the call and waits; the request is posted by an
// XmlRpcThread that runs in the call's idle time and while it waits, and the
// reply is read into a scalar result, a list of array values, a struct of
// results or a fault. Every call is used once: made, filled, started, waited
// on, read and destroyed by the same function while the user waits.
//
// Every scalar parameter is escaped for XML as it is added; a struct's members
// are markup the caller writes and escapes. The reply is read defensively:
// text that is not XML, or XML that is no method response, ends the call as a
// bad reply, never as a crash.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/xml/XMLReader.h"
#include "framework/commanders/LPeriodical.h"
#include "net/xmlrpc/XmlRpcStruct.h"

class XMLItem;
class XmlRpcThread;

class XmlRpc : public LPeriodical {
 public:
  enum Status {
    kNotStarted = 0,
    kBusy = 1,
    // No usable reply.
    kFailed = 2,
    // A reply was read; a fault too.
    kDone = 3,
    // The reply is not XML, or not a method response.
    kBad = 4,
    kNetworkProblem = 5,
    // Given up while its exchange still ran.
    kAbandoned = 6,
  };
  // How long a caller waits, in ticks (45 seconds), and how long connecting or
  // a silent network may take, in seconds.
  static constexpr std::uint32_t kWaitTicks = 2700;
  static constexpr long kNetworkSeconds = 20;

  explicit XmlRpc(const std::string& endpoint);
  // Abandons an exchange still running.
  ~XmlRpc() override;
  XmlRpc(const XmlRpc&) = delete;
  XmlRpc& operator=(const XmlRpc&) = delete;

  // Lets the exchange run while the program idles.
  void SpendTime(const EventRecord& event) override;

  virtual void Use(const std::string& method);
  // A parameter of the type named; the value is escaped for XML unless the type
  // is "struct" or "array", whose members the caller writes.
  virtual void AddParameter(const std::string& type, const std::string& value);
  virtual void AddBoolean(bool value);
  virtual void AddInt(long value);
  // At most six significant digits, as a stream writes it by default.
  virtual void AddDouble(double value);
  virtual void AddStruct(const std::string& members);
  // A "string" parameter.
  virtual void AddParameter(const std::string& value);

  // Heard from the exchange.
  virtual void Finished(XmlRpcThread* thread);
  virtual void Offline(XmlRpcThread* thread);
  virtual void TimedOut(XmlRpcThread* thread);
  virtual void ConnectionError(XmlRpcThread* thread, int code);
  // The HTTP status and the whole body of the reply.
  virtual void Response(long httpStatus, const std::string& body);

  // Waits for the end of the call, at most the wait limit, then cleans up. A
  // call not started yet is started first.
  virtual void WaitForCompletion();
  // Posts the request; nothing without a method name.
  virtual void Start();
  // Stops idling and abandons an exchange still running.
  virtual void Cleanup();

  virtual int Status() const { return status_; }
  virtual const std::string& StatusMessage() const { return statusMessage_; }
  virtual bool IsBusy() const { return status_ == kBusy; }
  virtual bool IsFailed() const { return status_ == kFailed || status_ == kAbandoned; }
  virtual bool IsFaulted() const { return faulted_; }
  virtual bool HasNetworkProblem() const { return status_ == kNetworkProblem; }
  virtual bool IsDone() const { return status_ == kDone; }
  virtual bool IsBad() const { return status_ == kBad; }
  // The raw text of the last reply.
  virtual const std::string& XMLResult() const { return reply_; }
  virtual const std::string& Result() const { return result_; }
  // The fault member of that name after a fault reply; otherwise empty.
  virtual std::string GetFault(const std::string& name) const;
  virtual const XmlRpcStruct& GetFaults() const { return faults_; }
  virtual const XmlRpcStruct& GetResults() const { return results_; }
  // Empty after a fault; the member of that name after a struct reply; else
  // the scalar result, whatever the name.
  virtual std::string GetResult(const std::string& name) const;
  const std::vector<std::string>& GetArrayResults() const { return arrayResults_; }
  // Ticks from Start to the reply or the end of the exchange.
  virtual long GetElapsedTime() const { return elapsed_; }
  // The reply's document element; null when the reply was not XML.
  virtual const XMLItem* GetResponse() const { return response_; }

  // The request: the declaration, the method and every parameter, on one line.
  virtual std::string BuildRequest() const;
  virtual std::string RequestParameters() const;

  // The limits every call from now on keeps (tests shorten them); answers the
  // ones they replace.
  struct Limits {
    std::uint32_t waitTicks = kWaitTicks;
    long networkSeconds = kNetworkSeconds;
  };
  static Limits SetLimits(Limits limits);

 protected:
  // Told when an exchange ended without a usable reply; nothing here.
  virtual void ReportFailure() {}
  // Reads the typed element of the first parameter.
  virtual void ProcessValue(const XMLItem* params);
  virtual void ProcessFault(const XMLItem* fault);
  virtual void ExtractArray(const XMLItem* array);

 private:
  // Moves the exchange on for at most `waitMilliseconds`; drops it once ended.
  void Poll(int waitMilliseconds);
  void ReadReply(const std::string& body);
  long TicksSinceStart() const;

  std::string endpoint_;
  std::string method_;
  std::vector<std::string> types_;
  std::vector<std::string> values_;
  int status_ = kNotStarted;
  bool faulted_ = false;
  std::unique_ptr<XmlRpcThread> thread_;
  // The exchange the call listens to; null once it finished or was abandoned.
  XmlRpcThread* current_ = nullptr;
  bool polling_ = false;
  std::string statusMessage_;
  int offlineCount_ = 0;
  std::string reply_;
  XMLReader reader_;
  XmlRpcStruct faults_;
  XmlRpcStruct results_;
  std::vector<std::string> arrayResults_;
  std::string result_;
  const XMLItem* response_ = nullptr;
  std::uint64_t startTicks_ = 0;
  long elapsed_ = 0;
};
