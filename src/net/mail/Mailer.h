// Collects a document's mail from one POP3 account into notes. Each message
// becomes a new note (two messages with the same subject are two notes) named
// after its subject, holding its decoded text, with its sender in "Email",
// under "/Mail" or under the container a directive line names ("Lorrimond:
// /Path [action]" in the subject, else in the body). Whoever can send mail to
// the account writes the directive, so its action is never run: the note's
// text ends saying it was ignored. The account is the document's: a bare host is POP3
// over TLS with its certificate checked; "pop3://host" is plain POP3 as the
// user chose, with STLS when the server offers it. A message leaves the
// server only after the document holding its note has been saved; until
// then a later check passes over it. Everything runs in the background.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "net/fetch/AbstractFetcher.h"
#include "net/http/HttpTransfer.h"

class Hypertext;
class Node;
struct HttpReply;

class Mailer : public AbstractFetcher {
 public:
  struct Account {
    std::string host;
    std::string user;
    std::string password;
  };

  Mailer(Hypertext* document, Account account);
  ~Mailer() override;

  // The account of later collections; a collection under way keeps its own.
  void SetAccount(Account account);
  // The time limits and size cap of each exchange (a whole message must fit).
  void SetLimits(const HttpTransfer::Limits& limits) { limits_ = limits; }
  static HttpTransfer::Limits DefaultLimits();
  // Starts one collection; nothing while one is under way.
  void Fetch();
  // The directive line of a message: the path of its container (empty: none)
  // and whether it carried a bracketed action.
  struct Directive {
    std::string path;
    bool carriesAction = false;
  };

  // Files one message under the document's root.
  void Fetched(const std::string& subject, const std::string& from, const std::string& body,
               Node* root);
  // The directive of the subject, else of the body.
  static Directive DirectiveOf(const std::string& subject, const std::string& body);
  // The container for a message: the directive's, else "/Mail", made when missing.
  Node* Mailbox(const Directive& directive, Node* root);
  static std::string DirectivePattern();

  // The document was saved: the messages filed so far leave the server.
  void DocumentSaved();

  bool IsBusy() const { return transfer_ != nullptr; }
  // Messages filed and still on the server.
  std::size_t Pending() const { return filed_.size(); }
  // Why the last collection or removal stopped; empty when it did not.
  const std::string& LastError() const { return lastError_; }

 private:
  enum class Step { kList, kRetrieve, kListForRemoval, kRemove };

  std::string Address(const std::string& path) const;
  void Send(Step step, const std::string& path, const std::string& command, bool last = false);
  void Answered(const HttpReply& reply);
  void Listed(const std::string& listing);
  void RetrieveNext();
  void Retrieved(const std::string& message);
  void RemoveNext();
  void Done(const std::string& error);
  Node* CreateMailbox(const std::string& path, Node* root);
  Node* NewNote(const std::string& name, Node* container);

  Hypertext* document_;
  Account account_;
  HttpTransfer::Limits limits_ = DefaultLimits();
  Step step_ = Step::kList;
  std::unique_ptr<HttpTransfer> transfer_;
  // Message numbers and identities still to retrieve, or to remove.
  std::deque<std::pair<std::string, std::string>> queue_;
  std::string current_;
  // Identities of messages filed in notes and still on the server.
  std::set<std::string> filed_;
  // Identities filed since the document was last saved.
  std::set<std::string> unsaved_;
  std::string lastError_;
};
