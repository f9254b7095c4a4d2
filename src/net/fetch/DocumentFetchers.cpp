/*
 * Hands each network request of the model to the worker that serves the document concerned.
 * Requests for a note first look up its document, and the document's address is then the key into
 * three maps of relays, fetchers and mailers. FetcherFor, RelayFor and CheckMail fill empty slots,
 * while the lookups for progress and saving leave the maps as they are. One document's fetcher and
 * mailer report to the same relay.
 */
#include "net/fetch/DocumentFetchers.h"

#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "net/fetch/Fetcher.h"
#include "net/fetch/ProgressRelay.h"
#include "net/mail/Mailer.h"

// Defaulted here rather than in the header, because the maps' unique_ptrs need the complete worker
// types, which the header only declares.
DocumentFetchers::DocumentFetchers() = default;

DocumentFetchers::~DocumentFetchers() = default;

Fetcher& DocumentFetchers::FetcherFor(Node* note) {
  ThrowIfNot(note != nullptr, "no note to fetch for");
  Hypertext* document = ThrowIfNil(note->GetHypertext(), "a note outside any document");
  // A missing key gives a null slot, filled below through this reference. RelayFor adds to another
  // map, so the reference stays valid.
  std::unique_ptr<Fetcher>& fetcher = fetchers_[document];
  if (fetcher == nullptr) {
    fetcher = std::make_unique<Fetcher>(document);
    fetcher->AddListener(&RelayFor(document));
  }
  return *fetcher;
}

ProgressRelay& DocumentFetchers::RelayFor(Hypertext* document) {
  std::unique_ptr<ProgressRelay>& relay = relays_[document];
  if (relay == nullptr) relay = std::make_unique<ProgressRelay>(document);
  return *relay;
}

void DocumentFetchers::FetchNote(Node* note) {
  FetcherFor(note).Fetch(note);
}

void DocumentFetchers::NameAfterPage(Node* note, const std::string& address) {
  FetcherFor(note).FetchName(note, address);
}

void DocumentFetchers::CheckMail(Hypertext* document) {
  ThrowIfNot(document != nullptr, "no document to collect mail for");
  std::unique_ptr<Mailer>& mailer = mailers_[document];
  const DocumentPrefs& prefs = document->GetPreferences();
  Mailer::Account account{prefs.GetString("MailHost"), prefs.GetString("MailUser"),
                          prefs.GetString("MailPassword")};
  if (mailer == nullptr) {
    mailer = std::make_unique<Mailer>(document, account);
    mailer->AddListener(&RelayFor(document));
  }
  // Runs for an old mailer too, so preferences changed since the last check take effect before
  // Fetch.
  mailer->SetAccount(std::move(account));
  mailer->Fetch();
}

void DocumentFetchers::DocumentSaved(Hypertext* document) {
  if (Mailer* mailer = MailerOf(document)) mailer->DocumentSaved();
}

void DocumentFetchers::Forget(Hypertext* document) {
  // The relay goes last because both workers were given its address as their listener.
  fetchers_.erase(document);
  mailers_.erase(document);
  relays_.erase(document);
}

NetworkServices::Progress DocumentFetchers::ProgressOf(const Hypertext* document) const {
  Progress progress;
  const auto relay = relays_.find(document);
  if (relay != relays_.end() && relay->second->LastReported() != nullptr) {
    progress.message = relay->second->LastReported()->StatusMessage();
  }
  // With 3 notes waiting, 8 loads under way and a busy mailer, 12 is added in all.
  if (const Fetcher* fetcher = FetcherOf(document)) progress.toDo += fetcher->ToDo() + fetcher->UnderWay();
  if (const Mailer* mailer = MailerOf(document); mailer != nullptr && mailer->IsBusy()) ++progress.toDo;
  return progress;
}

Mailer* DocumentFetchers::MailerOf(const Hypertext* document) const {
  // Uses find, not operator[], so that asking never creates an entry.
  const auto found = mailers_.find(document);
  return found != mailers_.end() ? found->second.get() : nullptr;
}

Fetcher* DocumentFetchers::FetcherOf(const Hypertext* document) const {
  const auto found = fetchers_.find(document);
  return found != fetchers_.end() ? found->second.get() : nullptr;
}
