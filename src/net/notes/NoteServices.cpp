/*
 * Keeps one note importer per document and a single queue of address lookups shared by all
 * documents, and drives both from idle time. The public calls set up or queue work and start
 * idling; SpendTime then runs the transfers until nothing is under way and stops idling. One
 * lookup runs at a time, its completion storing the result and starting the next. Forget must be
 * called while the document still exists, since importers, relays and lookups hold plain pointers
 * to it.
 */
#include "net/notes/NoteServices.h"

#include <chrono>

#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "net/fetch/ProgressRelay.h"
#include "net/http/HttpTransfer.h"
#include "net/http/HttpTransfers.h"
#include "net/notes/Geocoder.h"
#include "net/notes/SimplenoteImporter.h"

namespace {

bool SameAccount(const SimpleNote::Account& a, const SimpleNote::Account& b) {
  return a.server == b.server && a.email == b.email && a.password == b.password;
}

}  // namespace

NoteServices::NoteServices() = default;

NoteServices::~NoteServices() = default;

SimpleNote::Account NoteServices::AccountOf(const Hypertext* document) {
  const DocumentPrefs& prefs = document->GetPreferences();
  return {prefs.GetString("SimplenoteServer"), prefs.GetString("SimplenoteEmail"),
          prefs.GetString("SimplenotePassword")};
}

// The client, and the token it keeps, stay while the account does.
SimplenoteImporter& NoteServices::ImporterFor(Hypertext* document) {
  SimpleNote::Account account = AccountOf(document);
  std::unique_ptr<SimplenoteImporter>& importer = importers_[document];
  if (importer == nullptr) {
    importer = std::make_unique<SimplenoteImporter>(document, std::make_unique<SimpleNote>(account));
    // The importer is given only a plain pointer to its relay, so the map keeps the relay alive.
    // Members are destroyed in reverse order of declaration, so the importers go before the
    // relays.
    std::unique_ptr<ProgressRelay>& relay = noteRelays_[document];
    relay = std::make_unique<ProgressRelay>(document);
    importer->AddListener(relay.get());
  } else if (!SameAccount(importer->Service().GetAccount(), account)) {
    // Only the client is replaced when the preferences name another account; the importer and its
    // listener stay.
    importer->SetService(std::make_unique<SimpleNote>(account));
  }
  return *importer;
}

void NoteServices::SyncNotes(Hypertext* document) {
  ThrowIfNot(document != nullptr, "no document to synchronise");
  if (AccountOf(document).server.empty()) return;
  ImporterFor(document).Synchronize();
  StartIdling();
}

// A note the pass hides itself is gone from the service already.
void NoteServices::DeleteNote(Node* note) {
  Hypertext* document = note != nullptr ? note->GetHypertext() : nullptr;
  if (document == nullptr || AccountOf(document).server.empty()) return;
  SimplenoteImporter& importer = ImporterFor(document);
  if (importer.IsHiding(note) || !importer.Imports(note)) return;
  const std::string key = note->GetString("SimplenoteKey");
  if (key.empty()) return;
  // Clearing the key first means a second deletion of the same note ends at the empty key above
  // and sends nothing more.
  note->Set("SimplenoteKey", std::string());
  importer.DeleteOnService(key);
  StartIdling();
}

void NoteServices::Geocode(Node* note) {
  Hypertext* document = note != nullptr ? note->GetHypertext() : nullptr;
  if (document == nullptr || document->GetPreferences().GetString("GeocoderServer").empty()) return;
  if (!Geocoder(note).NeedsUpdate()) return;
  // The queue holds the identity, not the pointer, because the note may be deleted before its turn
  // comes.
  const std::uint64_t noteID = note->GetID().GetID();
  for (const Lookup& queued : lookups_) {
    if (queued.document == document && queued.noteID == noteID) return;
  }
  // The lookup under way has already left the queue, so it is compared separately. current_ keeps
  // its old value after a lookup ends, hence the test of lookup_.
  if (lookup_ != nullptr && current_.document == document && current_.noteID == noteID) return;
  lookups_.push_back({document, noteID});
  if (lookup_ == nullptr) NextLookup();
  StartIdling();
}

void NoteServices::NextLookup() {
  // Lookup answers null for a note that has gained coordinates meanwhile or when the server
  // preference was emptied. The loop then passes on to the next entry, so one such note does not
  // hold up the queue.
  while (lookup_ == nullptr && !lookups_.empty()) {
    current_ = lookups_.front();
    lookups_.pop_front();
    Node* note = current_.document->FindNode(current_.noteID);
    if (note == nullptr || note->IsHidden()) continue;
    const std::string server = current_.document->GetPreferences().GetString("GeocoderServer");
    const Lookup lookup = current_;
    lookup_ = Geocoder(note).Lookup(server, [this, lookup](const HttpReply& reply) {
      LookedUp(lookup, reply);
    });
  }
}

// The note is found again by its identity: it may have gone meanwhile.
void NoteServices::LookedUp(const Lookup& lookup, const HttpReply& reply) {
  // Emptying lookup_ is what lets NextLookup start another request; its loop does not run while
  // one is held.
  const std::unique_ptr<HttpTransfer> finished = std::move(lookup_);
  if (!reply.completed) {
    geocodeError_ = reply.error;
  } else if (!reply.Succeeded()) {
    geocodeError_ = "The geocoder answered with the error " + std::to_string(reply.status) + ".";
  } else if (Node* note = lookup.document->FindNode(lookup.noteID)) {
    // Parse answers an empty string on success, which clears the error of an earlier lookup.
    geocodeError_ = Geocoder(note).Parse(reply.body);
  }
  NextLookup();
}

void NoteServices::Forget(Hypertext* document) {
  // The importer goes before the relay that listens to it.
  importers_.erase(document);
  noteRelays_.erase(document);
  // Queued entries are dropped before NextLookup runs below, or it could take up one for the
  // document that is going away. Other documents' lookups stay queued and carry on.
  std::erase_if(lookups_, [document](const Lookup& lookup) { return lookup.document == document; });
  if (lookup_ != nullptr && current_.document == document) {
    lookup_.reset();
    NextLookup();
  }
  DocumentFetchers::Forget(document);
}

SimplenoteImporter* NoteServices::ImporterOf(const Hypertext* document) const {
  // A search, not the index operator, so that asking does not leave an empty entry that IsBusy
  // would dereference.
  const auto found = importers_.find(document);
  return found != importers_.end() ? found->second.get() : nullptr;
}

bool NoteServices::IsBusy() const {
  if (IsGeocoding()) return true;
  for (const auto& [document, importer] : importers_) {
    if (importer->IsBusy()) return true;
  }
  return false;
}

// Completions may start the next request at once, so one pass carries many;
// the importers' own held-back work comes first and counts toward the pass.
void NoteServices::SpendTime(const EventRecord&) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::milliseconds(kPassMilliseconds);
  for (const auto& [document, importer] : importers_) importer->Resume();
  // An importer can be busy with no transfer open; the count then ends the pass instead of
  // spinning until the deadline. The clock is read between runs, so a single run may overshoot it.
  while (IsBusy() && HttpTransfers::Current().Count() != 0 && Clock::now() < end) {
    HttpTransfers::Current().Run(1);
  }
  // Idling goes on while work remains, and the next call that brings work starts it again.
  if (!IsBusy()) StopIdling();
}

void NoteServices::Install() {
  NetworkServices::Install(std::make_unique<NoteServices>());
}
