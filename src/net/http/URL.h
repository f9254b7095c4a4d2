// A request to a web service: a base address and query pairs, sent as a GET or
// a form POST over HttpTransfer. Every request is asynchronous: it answers the
// transfer under way (the caller keeps it; dropping it cancels the request) and
// its completion hears the reply. Query pairs are inserted as given: callers
// encode what needs encoding before Add.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/http/HttpTransfer.h"

class URL {
 public:
  // Seconds a GET may take in all.
  static constexpr long kGetSeconds = 15;

  explicit URL(const std::string& base) : base_(base) {}
  virtual ~URL() = default;

  virtual void Add(const std::string& key, const std::string& value);
  virtual void Add(const std::string& key, long value);
  // The base, then "?" and the pairs joined with "&"; the base alone without pairs.
  virtual std::string URLWithQuery() const;

  // The reply to a GET of the address with its query.
  [[nodiscard]] virtual std::unique_ptr<HttpTransfer> Get(HttpTransfer::Completion done) const;
  // The reply to a form POST of the body.
  [[nodiscard]] virtual std::unique_ptr<HttpTransfer> Post(const std::string& body,
                                                           HttpTransfer::Completion done) const;
  // As Post, the reply's body beginning with its status line and headers.
  [[nodiscard]] virtual std::unique_ptr<HttpTransfer> PostAndGetHeaders(
      const std::string& body, HttpTransfer::Completion done) const;
  // A GET of the base address alone, limited to `timeoutSeconds` in all.
  [[nodiscard]] virtual std::unique_ptr<HttpTransfer> GetNew(double timeoutSeconds,
                                                             HttpTransfer::Completion done) const;

  // The value escaped for a query: every byte but ASCII letters, digits and
  // "-._~" as %XX, so that it cannot end its pair or add another.
  static std::string QueryValue(const std::string& value);

  // The body as a shell's double quotes would hand it on: each doubled
  // backslash becomes one.
  static std::string SentBody(const std::string& body);

 private:
  std::unique_ptr<HttpTransfer> Send(const std::string& address, bool post, const std::string& body,
                                     bool headers, HttpTransfer::Completion done) const;

  std::string base_;
  std::vector<std::string> keys_;
  std::vector<std::string> values_;
};
