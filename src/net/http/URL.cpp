/*
 * Builds a web address from a base and its query pairs and turns it into a transfer. Add collects
 * the pairs in two parallel lists, URLWithQuery joins them in the order they came, and Get, Post
 * and PostAndGetHeaders hand the result to Send, which fills in the request. GetNew makes its own
 * request from the bare base, so pairs added before do not reach it.
 */
#include "net/http/URL.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

void URL::Add(const std::string& key, const std::string& value) {
  keys_.push_back(key);
  values_.push_back(value);
}

// Goes through the virtual Add for strings, so an override of that one sees numbers too.
void URL::Add(const std::string& key, long value) {
  Add(key, std::to_string(value));
}

std::string URL::URLWithQuery() const {
  if (keys_.empty() || keys_.size() != values_.size()) return base_;
  std::string address = base_;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    address += (i == 0 ? "?" : "&") + keys_[i] + "=" + values_[i];
  }
  return address;
}

std::string URL::QueryValue(const std::string& value) {
  std::string escaped;
  for (unsigned char c : value) {
    // The test against 0x80 keeps a locale from passing bytes of multi-byte characters as letters:
    // "a b&é" in UTF-8 becomes "a%20b%26%C3%A9".
    if ((c < 0x80 && std::isalnum(c) != 0) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      escaped += hex;
    }
  }
  return escaped;
}

std::string URL::SentBody(const std::string& body) {
  std::string sent;
  sent.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    sent += body[i];
    // Skipping the second backslash keeps it from pairing with a third: three in a row become two,
    // and so do four.
    if (body[i] == '\\' && i + 1 < body.size() && body[i + 1] == '\\') ++i;
  }
  return sent;
}

std::unique_ptr<HttpTransfer> URL::Send(const std::string& address, bool post,
                                        const std::string& body, bool headers,
                                        HttpTransfer::Completion done) const {
  HttpTransfer::Request request;
  request.address = address;
  request.post = post;
  request.body = post ? SentBody(body) : std::string();
  request.includeHeaders = headers;
  // A POST keeps the default of Limits, 60 seconds.
  if (!post) request.limits.totalSeconds = kGetSeconds;
  return std::make_unique<HttpTransfer>(request, std::move(done));
}

std::unique_ptr<HttpTransfer> URL::Get(HttpTransfer::Completion done) const {
  return Send(URLWithQuery(), false, {}, false, std::move(done));
}

std::unique_ptr<HttpTransfer> URL::Post(const std::string& body,
                                        HttpTransfer::Completion done) const {
  return Send(URLWithQuery(), true, body, false, std::move(done));
}

std::unique_ptr<HttpTransfer> URL::PostAndGetHeaders(const std::string& body,
                                                     HttpTransfer::Completion done) const {
  return Send(URLWithQuery(), true, body, true, std::move(done));
}

// A time-out below a second still allows one.
std::unique_ptr<HttpTransfer> URL::GetNew(double timeoutSeconds,
                                          HttpTransfer::Completion done) const {
  HttpTransfer::Request request;
  request.address = base_;
  request.limits.totalSeconds = std::max(1L, std::lround(timeoutSeconds));
  return std::make_unique<HttpTransfer>(request, std::move(done));
}
