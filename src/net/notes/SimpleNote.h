// The client of a note-syncing web service that keeps plain-text notes with
// tags for an account (an e-mail address and a password): it logs in and keeps
// the token for an hour, fetches the index of the account's notes page by page
// (only notes carrying one of a set of tags, when a set is given), and fetches,
// updates, creates and deletes single notes. The service's address is the
// user's choice; an address without scheme is https.
//
// Requests go in the background, several at once when a caller starts them so;
// each ends by calling its
// completion with the reply, or with a message a person can read when the
// transfer failed or the service answered with an error. Destroying the client
// cancels what is under way, and nothing is called. Every value sent is escaped
// for where it goes (query values, the login text, JSON strings); the password
// travels only in the login request's body and is wiped when the client goes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/SetList.h"
#include "net/notes/SimplenoteIndex.h"

class HttpTransfer;
struct HttpReply;

class SimpleNote {
 public:
  struct Account {
    std::string server;
    std::string email;
    std::string password;
  };
  // The reply's body, or the empty text and why there is none.
  using Done = std::function<void(const std::string& reply, const std::string& error)>;
  using Finished = std::function<void(const std::string& error)>;

  static constexpr std::int64_t kTokenSeconds = 3600;
  // Pages asked for after the first, at most: an index that goes on is cut off.
  static constexpr int kMorePages = 100;

  explicit SimpleNote(Account account);
  virtual ~SimpleNote();
  SimpleNote(const SimpleNote&) = delete;
  SimpleNote& operator=(const SimpleNote&) = delete;

  const Account& GetAccount() const { return account_; }
  const std::string& Email() const { return account_.email; }
  bool IsBusy() const { return !transfers_.empty(); }
  // Stops what is under way; nothing is called.
  void Cancel();

  // A token younger than an hour is used again; otherwise the client logs in.
  // A failed login is not kept: the next request tries again.
  virtual bool TokenIsCached() const;
  void GetToken(Finished done);
  // Fills the index from the first page on; the error says why it is not whole.
  void GetIndex(const SetList& tags, Finished done);
  void GetNote(const std::string& key, Done done);
  // Updates the note of index entry `i`; `tags` is a JSON array text.
  void Upload(int i, const std::string& content, unsigned long version, const std::string& tags,
              Done done);
  void CreateNote(const std::string& content, const std::string& tags, Done done);
  void Delete(const std::string& key, Done done);

  const SimplenoteIndex& Index() const { return index_; }
  int GetCount() const { return index_.GetCount(); }
  bool IndexLists(const std::string& key) const { return index_.HasKey(key); }

  // The content as a JSON string, its escapes doubled as the request's body
  // writer takes them (see URL::SentBody).
  static std::string Quoted(const std::string& content);
  // The bodies of the login, of an update and of a creation.
  static std::string LoginBody(const std::string& email, const std::string& password);
  static std::string UpdateBody(const std::string& content, unsigned long version,
                                const std::string& tags);
  static std::string CreationBody(const std::string& content, const std::string& tags);

 protected:
  // Now, in seconds; tests move the clock.
  virtual std::int64_t Now() const;

 private:
  using Query = std::vector<std::pair<std::string, std::string>>;

  // Logs in first when the token is stale, then sends the request with the
  // account's "auth" and "email" pairs between its own two lists.
  void Request(const std::string& path, Query query, Query after, bool post, std::string body,
               Done done);
  void Send(const std::string& path, const Query& query, bool post, const std::string& body,
            Done done);
  void Answered(int id, const HttpReply& reply, const Done& done);
  void RequestPage(const SetList& tags, const std::string& mark, int page, Finished done);

  Account account_;
  SimplenoteIndex index_;
  std::string token_;
  std::int64_t tokenTime_ = 0;
  std::set<std::string> marks_;
  std::map<int, std::unique_ptr<HttpTransfer>> transfers_;
  int lastTransfer_ = 0;
};
