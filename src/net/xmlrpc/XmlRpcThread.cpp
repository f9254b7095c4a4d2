/*
 * Runs one HTTP POST through libcurl's multi interface on the caller's own thread; no thread is
 * started. The constructor prepares the transfer, and each Run moves it on while Collect gathers
 * the reply. When libcurl announces the end, Report passes the outcome to the owner and then
 * Finished. Any report may make the owner call Forget, so owner_ is tested again before each call.
 */
#include "net/xmlrpc/XmlRpcThread.h"

#include "foundation/core/Failure.h"
#include "net/http/CurlLibrary.h"
#include "net/xmlrpc/XmlRpc.h"

namespace {

CURL* Easy(void* handle) {
  return static_cast<CURL*>(handle);
}

CURLM* Multi(void* handle) {
  return static_cast<CURLM*>(handle);
}

}  // namespace

XmlRpcThread::XmlRpcThread(const std::string& endpoint, const std::string& request, XmlRpc* owner,
                           long timeoutSeconds)
    : request_(request), owner_(owner) {
  const CurlLibrary& curl = CurlLibrary::Get();
  easy_ = ThrowIfNil(curl.easy_init(), "no network transfer");
  multi_ = ThrowIfNil(curl.multi_init(), "no network transfer");
  CURL* easy = Easy(easy_);
  const std::string url = FixURL(endpoint);
  // libcurl uses the header list without copying it, so the list is kept until the destructor.
  headers_ = curl.slist_append(nullptr, "Content-Type: text/xml");
  // No "100 continue" round trip before the body.
  headers_ = curl.slist_append(static_cast<curl_slist*>(headers_), "Expect:");
  curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl.easy_setopt(easy, CURLOPT_POST, 1L);
  // The body is not copied either: request_ must stay unchanged for as long as the transfer lives.
  // The URL is copied, so a local string is enough for it.
  curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request_.data());
  curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.size()));
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
  curl.easy_setopt(easy, CURLOPT_USERAGENT, "Lorrimond");
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
  // Less than one byte a second for the whole period ends the transfer as a time-out. A slow reply
  // that keeps moving has no limit here; the owner's wait bounds it.
  curl.easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl.easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeoutSeconds);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &XmlRpcThread::Collect);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl.multi_add_handle(Multi(multi_), easy);
}

XmlRpcThread::~XmlRpcThread() {
  const CurlLibrary& curl = CurlLibrary::Get();
  // The transfer has to leave the multi handle before either is cleaned up, and the headers go
  // last because the transfer refers to them.
  curl.multi_remove_handle(Multi(multi_), Easy(easy_));
  curl.easy_cleanup(Easy(easy_));
  curl.multi_cleanup(Multi(multi_));
  curl.slist_free_all(static_cast<curl_slist*>(headers_));
}

std::string XmlRpcThread::FixURL(const std::string& endpoint) {
  return endpoint.find("://") == std::string::npos ? "https://" + endpoint : endpoint;
}

std::size_t XmlRpcThread::Collect(char* bytes, std::size_t size, std::size_t count, void* thread) {
  // libcurl passes back the pointer given as CURLOPT_WRITEDATA. A refused block ends in
  // CURLE_WRITE_ERROR, which ReportFailure tells the owner as a lost connection.
  std::string& reply = static_cast<XmlRpcThread*>(thread)->reply_;
  const std::size_t length = size * count;
  // Answering less than was given stops the transfer.
  if (reply.size() + length > kMaxReplySize) return 0;
  reply.append(bytes, length);
  return length;
}

bool XmlRpcThread::Run(int waitMilliseconds) {
  const CurlLibrary& curl = CurlLibrary::Get();
  if (!running_) return false;
  int active = 0;
  curl.multi_perform(Multi(multi_), &active);
  // Waits only while the transfer is active; network activity ends the wait early, and a wait of 0
  // returns at once.
  if (active != 0) {
    curl.multi_poll(Multi(multi_), nullptr, 0, waitMilliseconds, nullptr);
    curl.multi_perform(Multi(multi_), &active);
  }
  int queued = 0;
  while (CURLMsg* message = curl.multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Set before reporting, so an owner that asks IsRunning during the report hears that the
    // exchange is over.
    running_ = false;
    Report(message->data.result);
  }
  return running_;
}

void XmlRpcThread::Report(int result) {
  const CurlLibrary& curl = CurlLibrary::Get();
  // Any HTTP status arrives here, 404 or 500 included, as libcurl is not told to fail on them; the
  // owner judges the status.
  if (result == CURLE_OK) {
    long status = 0;
    curl.easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &status);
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
      // An unknown host is reported twice, first with its code and then as offline.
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
