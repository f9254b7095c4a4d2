#include "net/xmlrpc/XmlRpcThread.h"

#include <curl/curl.h>

#include "foundation/core/Failure.h"
#include "net/xmlrpc/XmlRpc.h"

namespace {

CURL* Easy(void* handle) {
  return static_cast<CURL*>(handle);
}

CURLM* Multi(void* handle) {
  return static_cast<CURLM*>(handle);
}

void InitializeCurlOnce() {
  static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  ThrowIfNot(initialized == CURLE_OK, "the network library does not start");
}

}  // namespace

XmlRpcThread::XmlRpcThread(const std::string& endpoint, const std::string& request, XmlRpc* owner,
                           long timeoutSeconds)
    : request_(request), owner_(owner) {
  InitializeCurlOnce();
  easy_ = ThrowIfNil(curl_easy_init(), "no network transfer");
  multi_ = ThrowIfNil(curl_multi_init(), "no network transfer");
  CURL* easy = Easy(easy_);
  const std::string url = FixURL(endpoint);
  headers_ = curl_slist_append(nullptr, "Content-Type: text/xml");
  // No "100 continue" round trip before the body.
  headers_ = curl_slist_append(static_cast<curl_slist*>(headers_), "Expect:");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.data());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.size()));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Lorrimond");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &XmlRpcThread::Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_multi_add_handle(Multi(multi_), easy);
}

XmlRpcThread::~XmlRpcThread() {
  curl_multi_remove_handle(Multi(multi_), Easy(easy_));
  curl_easy_cleanup(Easy(easy_));
  curl_multi_cleanup(Multi(multi_));
  curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

std::string XmlRpcThread::FixURL(const std::string& endpoint) {
  return endpoint.find("://") == std::string::npos ? "https://" + endpoint : endpoint;
}

std::size_t XmlRpcThread::Collect(char* bytes, std::size_t size, std::size_t count, void* thread) {
  std::string& reply = static_cast<XmlRpcThread*>(thread)->reply_;
  const std::size_t length = size * count;
  // Answering less than was given stops the transfer.
  if (reply.size() + length > kMaxReplySize) return 0;
  reply.append(bytes, length);
  return length;
}

bool XmlRpcThread::Run(int waitMilliseconds) {
  if (!running_) return false;
  int active = 0;
  curl_multi_perform(Multi(multi_), &active);
  if (active != 0) {
    curl_multi_poll(Multi(multi_), nullptr, 0, waitMilliseconds, nullptr);
    curl_multi_perform(Multi(multi_), &active);
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    running_ = false;
    Report(message->data.result);
  }
  return running_;
}

void XmlRpcThread::Report(int result) {
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &status);
    if (owner_ != nullptr) owner_->Response(status, reply_);
  } else {
    ReportFailure(result);
  }
  if (owner_ != nullptr) owner_->Finished(this);
}

void XmlRpcThread::ReportFailure(int result) {
  switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      if (owner_ != nullptr) owner_->ConnectionError(this, kUnknownHost);
      if (owner_ != nullptr) owner_->Offline(this);
      return;
    case CURLE_OPERATION_TIMEDOUT:
      if (owner_ != nullptr) owner_->TimedOut(this);
      return;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_WRITE_ERROR:
      if (owner_ != nullptr) owner_->ConnectionError(this, kConnectionLost);
      return;
    default:
      // Refused connections, failed TLS handshakes and certificates, bad addresses.
      if (owner_ != nullptr) owner_->Offline(this);
  }
}
