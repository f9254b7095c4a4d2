// The network services the model reaches through its seam: one Fetcher and
// one Mailer per document, made when the document first fetches or checks its
// mail and destroyed, with their transfers, when the document goes; their
// progress reaches the document's own listeners. Install
// puts these in place of the model's network services.
#pragma once

#include <map>
#include <memory>

#include "model/seams/NetworkServices.h"

class Fetcher;
class Mailer;
class ProgressRelay;

class DocumentFetchers : public NetworkServices {
 public:
  DocumentFetchers();
  ~DocumentFetchers() override;

  void FetchNote(Node* note) override;
  void NameAfterPage(Node* note, const std::string& address) override;
  // The account is read from the document's preferences at every check.
  void CheckMail(Hypertext* document) override;
  void DocumentSaved(Hypertext* document) override;
  void Forget(Hypertext* document) override;
  // The fetcher's loads waiting or under way, and the mail check under way.
  Progress ProgressOf(const Hypertext* document) const override;

  // The document's fetcher and mailer; null until first needed.
  Fetcher* FetcherOf(const Hypertext* document) const;
  Mailer* MailerOf(const Hypertext* document) const;

 private:
  Fetcher& FetcherFor(Node* note);
  // What passes the document's fetchers' progress on to its listeners.
  ProgressRelay& RelayFor(Hypertext* document);

  // Before the fetchers, so that it outlives them.
  std::map<const Hypertext*, std::unique_ptr<ProgressRelay>> relays_;
  std::map<const Hypertext*, std::unique_ptr<Fetcher>> fetchers_;
  std::map<const Hypertext*, std::unique_ptr<Mailer>> mailers_;
};
