// The HTTP exchange of one XML-RPC call: the request posted to the endpoint as
// a libcurl transfer that the caller moves on from its idle time or while it
// waits, never blocking longer than it asks. When the transfer ends the thread
// tells its call what came of it (a reply, a network failure, a time-out) and
// then that it has finished; a call that gave up on it makes it forget its
// owner first, so that it never calls back.
//
// https endpoints are checked against the system's certificates; an endpoint
// without a scheme is taken as https. Only http and https are spoken, and
// redirections are not followed.
#pragma once

#include <cstddef>
#include <string>

class XmlRpc;

class XmlRpcThread {
 public:
  // Codes the call hears through ConnectionError.
  static constexpr int kUnknownHost = 3170;
  static constexpr int kConnectionLost = 3260;
  // A reply longer than this ends the exchange as a lost connection.
  static constexpr std::size_t kMaxReplySize = std::size_t(16) << 20;

  // Starts the exchange; `timeoutSeconds` bounds connecting and any stretch in
  // which no byte moves.
  XmlRpcThread(const std::string& endpoint, const std::string& request, XmlRpc* owner,
               long timeoutSeconds);
  ~XmlRpcThread();
  XmlRpcThread(const XmlRpcThread&) = delete;
  XmlRpcThread& operator=(const XmlRpcThread&) = delete;

  // The endpoint with "https://" in front when it names no scheme.
  static std::string FixURL(const std::string& endpoint);

  // Moves the exchange on, waiting at most `waitMilliseconds` for the network;
  // false once it has ended and its owner has been told.
  bool Run(int waitMilliseconds);
  bool IsRunning() const { return running_; }
  // The owner hears nothing more.
  void Forget() { owner_ = nullptr; }

 private:
  static std::size_t Collect(char* bytes, std::size_t size, std::size_t count, void* thread);
  // Tells the owner how the transfer ended.
  void Report(int result);
  void ReportFailure(int result);

  std::string request_;
  std::string reply_;
  XmlRpc* owner_;
  void* easy_ = nullptr;
  void* multi_ = nullptr;
  void* headers_ = nullptr;
  bool running_ = true;
};
