/*
 * Turns operations on notes into HTTP requests and hands each outcome to a completion. Single-note
 * calls and index pages go through Request, which gets a token from GetToken, puts it in the query
 * and calls Send; the login goes to Send directly. Send files the transfer under a number in
 * transfers_, and Answered takes it out again and passes on the body or an error. The requests
 * share token_, while index_ and marks_ belong to one reading of the index, so a second GetIndex
 * must wait for the first.
 */
#include "net/notes/SimpleNote.h"

#include <algorithm>
#include <cstdio>

#include "foundation/text/Base64.h"
#include "foundation/time/STime.h"
#include "net/http/HttpTransfer.h"
#include "net/http/URL.h"

namespace {

constexpr const char* kLoginPath = "/api/login";
constexpr const char* kIndexPath = "/api2/index";
constexpr const char* kNotePath = "/api2/data";
constexpr const char* kDeletePath = "/api/delete";
// Blanks and line ends around a token are no part of it.
constexpr const char* kBlanks = " \t\r\n";

// In " ab\r\n" the first kept character is at 1 and the last at 2, so the length is 2 - 1 + 1 = 2.
// Blanks alone give the empty string, which GetToken takes for a refused login.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Backslashes doubled, as Quoted writes its escapes, so that the body writer's
// halving gives back the JSON text.
std::string Doubled(const std::string& json) {
  std::string doubled;
  for (char c : json) {
    doubled += c;
    if (c == '\\') doubled += c;
  }
  return doubled;
}

void Wipe(std::string& secret) {
  std::fill(secret.begin(), secret.end(), '\0');
  secret.clear();
}

}  // namespace

// The paths begin with a slash, so those ending the address go: "host//" and "/api/login" make
// "host/api/login".
SimpleNote::SimpleNote(Account account) : account_(std::move(account)) {
  while (!account_.server.empty() && account_.server.back() == '/') account_.server.pop_back();
}

SimpleNote::~SimpleNote() {
  Cancel();
  Wipe(account_.password);
  Wipe(token_);
}

void SimpleNote::Cancel() {
  transfers_.clear();
}

std::int64_t SimpleNote::Now() const {
  return STime::CurrentTime();
}

// Zero stands for no login yet. After a login at second 1000 the token holds through 4599; at 4600
// the difference is 3600 and the next request logs in.
bool SimpleNote::TokenIsCached() const {
  return tokenTime_ != 0 && Now() - tokenTime_ < kTokenSeconds;
}

// A backslash is four: the body writer halves them into JSON's two.
std::string SimpleNote::Quoted(const std::string& content) {
  std::string quoted = "\"";
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not count as below 0x20 and pass
  // through unchanged.
  for (unsigned char c : content) {
    switch (c) {
      case '\t':
        quoted += "\\\\t";
        break;
      case '\n':
      case '\r':
        quoted += "\\\\n";
        break;
      case '"':
      case '/':
        quoted += "\\\\";
        quoted += char(c);
        break;
      case '\\':
        quoted += "\\\\\\\\";
        break;
      default:
        if (c < 0x20) {
          char escape[10];
          std::snprintf(escape, sizeof escape, "\\\\u%04x", c);
          quoted += escape;
        } else {
          quoted += char(c);
        }
    }
  }
  return quoted + "\"";
}

std::string SimpleNote::LoginBody(const std::string& email, const std::string& password) {
  std::string text = "email=" + URL::QueryValue(email) + "&password=" + URL::QueryValue(password);
  std::string body = Base64::Encode(text);
  Wipe(text);
  return body;
}

std::string SimpleNote::UpdateBody(const std::string& content, unsigned long version,
                                   const std::string& tags) {
  // The tags go in without quotes, so they must be a whole JSON array already; an empty text would
  // leave the member without a value.
  return "{\"content\":" + Quoted(content) + " , \"version\":" + std::to_string(version) +
         " , \"tags\":" + Doubled(tags) + "}";
}

std::string SimpleNote::CreationBody(const std::string& content, const std::string& tags) {
  return "{\"content\":" + Quoted(content) + " , \"tags\":" + Doubled(tags) + " }";
}

void SimpleNote::Send(const std::string& path, const Query& query, bool post,
                      const std::string& body, Done done) {
  URL url(account_.server + path);
  for (const auto& [key, value] : query) url.Add(key, URL::QueryValue(value));
  const int id = ++lastTransfer_;
  auto answered = [this, id, done = std::move(done)](const HttpReply& reply) { Answered(id, reply, done); };
  // The entry exists once Post or Get has returned. An answer delivered before that would find no
  // entry in Answered and be dropped.
  transfers_[id] = post ? url.Post(body, std::move(answered)) : url.Get(std::move(answered));
}

// The finished transfer goes before the completion, which may start the next.
void SimpleNote::Answered(int id, const HttpReply& reply, const Done& done) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  // Held until the function ends, since the completion being run may live inside the transfer's
  // own callback. Nothing after the call to done may touch a member: the importer's Finish can
  // replace, and so destroy, this client from within it.
  const std::unique_ptr<HttpTransfer> finished = std::move(found->second);
  transfers_.erase(found);
  if (!reply.completed) {
    done({}, reply.error);
  } else if (!reply.Succeeded()) {
    done({}, "The note service answered with the error " + std::to_string(reply.status) + ".");
  } else {
    done(reply.body, {});
  }
}

void SimpleNote::GetToken(Finished done) {
  // With a cached token the completion runs before GetToken returns, so callers must have their
  // own state ready first.
  if (TokenIsCached()) {
    done({});
    return;
  }
  std::string body = LoginBody(account_.email, account_.password);
  Send(kLoginPath, {}, true, body, [this, done = std::move(done)](const std::string& reply,
                                                                  const std::string& error) {
    if (!error.empty()) {
      done(error);
      return;
    }
    const std::string token = Trimmed(reply);
    if (token.empty()) {
      done("The note service refused the login.");
      return;
    }
    // Wiped before the assignment, which may take a new buffer and leave the old token's
    // characters behind.
    Wipe(token_);
    token_ = token;
    tokenTime_ = Now();
    done({});
  });
  Wipe(body);
}

void SimpleNote::Request(const std::string& path, Query query, Query after, bool post,
                         std::string body, Done done) {
  GetToken([this, path, query = std::move(query), after = std::move(after), post,
            body = std::move(body), done = std::move(done)](const std::string& error) mutable {
    if (!error.empty()) {
      done({}, error);
      return;
    }
    query.emplace_back("auth", token_);
    query.emplace_back("email", account_.email);
    query.insert(query.end(), after.begin(), after.end());
    Send(path, query, post, body, std::move(done));
  });
}

void SimpleNote::GetIndex(const SetList& tags, Finished done) {
  index_.Clear();
  marks_.clear();
  RequestPage(tags, {}, 0, std::move(done));
}

void SimpleNote::RequestPage(const SetList& tags, const std::string& mark, int page,
                             Finished done) {
  Query after;
  if (!mark.empty()) after.emplace_back("mark", mark);
  Request(kIndexPath, {{"length", std::to_string(SimplenoteIndex::kPageLength)}}, std::move(after), false, {},
          [this, tags, page, done = std::move(done)](const std::string& reply,
                                                     const std::string& error) {
            if (!error.empty()) {
              done(error);
              return;
            }
            const std::string next = index_.Parse(reply, tags);
            if (!index_.PageError().empty()) {
              done("The note service's index could not be read: " + index_.PageError() + ".");
            } else if (next.empty()) {
              done({});
            } else if (page >= kMorePages || !marks_.insert(next).second) {
              // Pages count from 0, so page 100 is the last one read and a further mark from it is
              // an error. A repeated mark ends the reading sooner: with the marks a, b, a the
              // third insert fails, where following it would go round in a circle.
              done("The note service's index does not end.");
            } else {
              RequestPage(tags, next, page + 1, done);
            }
          });
}

void SimpleNote::GetNote(const std::string& key, Done done) {
  Request(std::string(kNotePath) + "/" + URL::QueryValue(key), {}, {}, false, {}, std::move(done));
}

void SimpleNote::Upload(int i, const std::string& content, unsigned long version,
                        const std::string& tags, Done done) {
  Request(std::string(kNotePath) + "/" + URL::QueryValue(index_.Key(i)), {}, {}, true,
          UpdateBody(content, version, tags), std::move(done));
}

void SimpleNote::CreateNote(const std::string& content, const std::string& tags, Done done) {
  Request(kNotePath, {}, {}, true, CreationBody(content, tags), std::move(done));
}

void SimpleNote::Delete(const std::string& key, Done done) {
  // The key goes in unescaped because Send escapes query values; GetNote and Upload put theirs in
  // the path and escape it themselves.
  Request(kDeletePath, {{"key", key}}, {}, false, {}, std::move(done));
}
