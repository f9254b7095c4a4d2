/*
 * Carries out one web or POP3 transfer on a libcurl easy handle and reports it as an HttpReply.
 * The constructor sets all options and then gives the object to the shared HttpTransfers. Collect
 * gathers the body as it arrives, and Finish turns libcurl's result code into the reply and calls
 * the completion. Cancel, which the destructor also calls, withdraws a running transfer without
 * calling the completion.
 */
#include "net/http/HttpTransfer.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/core/Failure.h"
#include "net/http/CurlLibrary.h"
#include "net/http/HttpTransfers.h"

namespace {

constexpr const char* kUserAgent = "Lorrimond";
constexpr const char* kSecureScheme = "https://";
constexpr const char* kMailScheme = "pop3://";
constexpr const char* kSecureMailScheme = "pop3s://";
// The authorities file OpenSSL's own programs read in place of the system's.
constexpr const char* kAuthoritiesVariable = "SSL_CERT_FILE";

CURL* Easy(void* handle) {
  return static_cast<CURL*>(handle);
}

bool Begins(const std::string& address, const char* scheme) {
  // An address shorter than the scheme simply compares unequal, so no length check is needed.
  return address.compare(0, std::char_traits<char>::length(scheme), scheme) == 0;
}

bool IsMail(const std::string& address) {
  return Begins(address, kMailScheme) || Begins(address, kSecureMailScheme);
}

}  // namespace

HttpTransfer::HttpTransfer(const Request& request, Completion completion)
    : request_(request), completion_(std::move(completion)) {
  const CurlLibrary& curl = CurlLibrary::Get();
  HttpTransfers& transfers = HttpTransfers::Current();
  // Must come before the options, which choose protocols by the scheme at the front of the
  // address.
  request_.address = WithScheme(request_.address);
  easy_ = ThrowIfNil(curl.easy_init(), "no network transfer");
  CURL* easy = Easy(easy_);
  const Limits& limits = request_.limits;
  curl.easy_setopt(easy, CURLOPT_URL, request_.address.c_str());
  // Any other scheme, such as file, ends as CURLE_UNSUPPORTED_PROTOCOL.
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, IsMail(request_.address) ? "pop3,pop3s" : "http,https");
  // A load begun over https may only be redirected to https, so it never drops to an unencrypted
  // connection; one begun over http may go to either.
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                   Begins(request_.address, kSecureScheme) ? "https" : "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  const char* authorities = std::getenv(kAuthoritiesVariable);
  if (authorities != nullptr && *authorities != '\0') curl.easy_setopt(easy, CURLOPT_CAINFO, authorities);
  curl.easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  // Together with the next option, ends a transfer that stays below 1 byte a second for
  // stallSeconds, well before totalSeconds if that is longer.
  curl.easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl.easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
  curl.easy_setopt(easy, CURLOPT_TIMEOUT, limits.totalSeconds);
  // Lets libcurl refuse a body by its announced size; Collect counts the bytes that arrive, after
  // any decompression.
  curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBodyBytes));
  curl.easy_setopt(easy, CURLOPT_HEADER, request_.includeHeaders ? 1L : 0L);
  if (!request_.user.empty()) {
    curl.easy_setopt(easy, CURLOPT_USERNAME, request_.user.c_str());
    curl.easy_setopt(easy, CURLOPT_PASSWORD, request_.password.c_str());
  }
  if (Begins(request_.address, kMailScheme)) curl.easy_setopt(easy, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
  if (!request_.command.empty()) {
    curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request_.command.c_str());
    // Without this libcurl would wait for a body after a command that is answered by a status line
    // alone.
    if (!request_.commandAnswers) curl.easy_setopt(easy, CURLOPT_NOBODY, 1L);
  }
  if (request_.closeAfter) curl.easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  if (request_.post) {
    // libcurl does not copy these bytes, so they must stay unchanged in request_ until the
    // transfer ends.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.data());
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body.size()));
  }
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Collect);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
  // Last, so that the transfer is handed over with every option set. HttpTransfers and libcurl now
  // hold this address, so the object must stay where it is.
  transfers.Add(this);
}

// The password is wiped from memory as the transfer goes.
HttpTransfer::~HttpTransfer() {
  const CurlLibrary& curl = CurlLibrary::Get();
  // The transfer must be withdrawn before its easy handle is freed on the next line.
  Cancel();
  curl.easy_cleanup(Easy(easy_));
  std::fill(request_.password.begin(), request_.password.end(), '\0');
}

void HttpTransfer::Cancel() {
  if (!running_) return;
  running_ = false;
  HttpTransfers::Current().Remove(this);
}

std::string HttpTransfer::WithScheme(const std::string& address) {
  return address.find("://") == std::string::npos ? kSecureScheme + address : address;
}

// Answering less than was given stops the transfer.
std::size_t HttpTransfer::Collect(char* bytes, std::size_t size, std::size_t count, void* transfer) {
  auto* self = static_cast<HttpTransfer*>(transfer);
  const std::size_t length = size * count;
  // With a limit of 100 and 90 bytes held, 10 more are accepted and 11 are refused. The 0 returned
  // makes libcurl end with CURLE_WRITE_ERROR, which Describe words as a page too large.
  if (self->body_.size() + length > self->request_.limits.maxBodyBytes) {
    self->tooLarge_ = true;
    return 0;
  }
  self->body_.append(bytes, length);
  return length;
}

// The completion is the last thing done here: it may destroy this transfer.
void HttpTransfer::Finish(int result) {
  const CurlLibrary& curl = CurlLibrary::Get();
  // Cleared before the completion runs, so that a destructor called from there does not remove the
  // transfer again.
  running_ = false;
  HttpReply reply;
  if (result == CURLE_OK) {
    // Any HTTP status counts as completed, even 404; Succeeded tells errors apart. On failure the
    // part of the body received so far is dropped.
    reply.completed = true;
    curl.easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(body_);
  } else {
    reply.error = Describe(result);
  }
  const char* address = nullptr;
  curl.easy_getinfo(Easy(easy_), CURLINFO_EFFECTIVE_URL, &address);
  // The text belongs to the easy handle, so it is copied before the completion can destroy that
  // handle.
  reply.finalAddress = address != nullptr ? address : request_.address;
  body_.clear();
  // Moved to a local so that the function being called outlives this transfer if the call destroys
  // it.
  Completion completion = std::move(completion_);
  if (completion) completion(reply);
}

std::string HttpTransfer::Describe(int result) const {
  const CurlLibrary& curl = CurlLibrary::Get();
  switch (result) {
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
      return "The page is larger than " +
             std::to_string(request_.limits.maxBodyBytes >> 20) + " MB.";
    case CURLE_OPERATION_TIMEDOUT:
      return "The server did not answer in time.";
    case CURLE_TOO_MANY_REDIRECTS:
      return "The server redirected too many times.";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "The address, or a redirection, leads to a protocol that is not allowed.";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
      return "The server's certificate could not be trusted.";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "The server's name is unknown.";
    case CURLE_COULDNT_CONNECT:
      return "The server refused the connection.";
    case CURLE_LOGIN_DENIED:
      return "The server refused the user name or password.";
    default:
      return curl.easy_strerror(static_cast<CURLcode>(result));
  }
}
