// The network services the model reaches through its seam, with the note
// service and the geocoder: the fetchers and mailers of DocumentFetchers, plus,
// per document, one SimplenoteImporter that synchronises "/Simplenote" and
// sends the deletions of its notes, and one queue of address lookups, all
// gone with the document. The services' addresses are the document's
// preferences "SimplenoteServer" and "GeocoderServer"; while one is empty its
// service is off. While a synchronisation or lookup is under way the services
// move the transfers on from idle time within a budget shorter than a frame,
// so that many short requests go in each pass without the program stalling.
// Install puts these in place of the model's network services.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "framework/commanders/LPeriodical.h"
#include "net/fetch/DocumentFetchers.h"
#include "net/notes/SimpleNote.h"

class HttpTransfer;
class ProgressRelay;
class SimplenoteImporter;

class NoteServices : public DocumentFetchers, public LPeriodical {
 public:
  // Milliseconds of one idle pass spent moving the transfers on.
  static constexpr int kPassMilliseconds = 8;

  NoteServices();
  ~NoteServices() override;

  void SyncNotes(Hypertext* document) override;
  void DeleteNote(Node* note) override;
  void Geocode(Node* note) override;
  void Forget(Hypertext* document) override;
  void SpendTime(const EventRecord& event) override;

  // The document's importer; null until it first synchronises.
  SimplenoteImporter* ImporterOf(const Hypertext* document) const;
  // Why the last lookup set no coordinates; empty when it did.
  const std::string& GeocodeError() const { return geocodeError_; }
  bool IsGeocoding() const { return lookup_ != nullptr || !lookups_.empty(); }
  // The account of the document's preferences.
  static SimpleNote::Account AccountOf(const Hypertext* document);

  static void Install();

 private:
  struct Lookup {
    Hypertext* document;
    std::uint64_t noteID;
  };

  SimplenoteImporter& ImporterFor(Hypertext* document);
  bool IsBusy() const;
  void NextLookup();
  void LookedUp(const Lookup& lookup, const HttpReply& reply);

  std::map<const Hypertext*, std::unique_ptr<ProgressRelay>> noteRelays_;
  std::map<const Hypertext*, std::unique_ptr<SimplenoteImporter>> importers_;
  std::deque<Lookup> lookups_;
  std::unique_ptr<HttpTransfer> lookup_;
  Lookup current_{};
  std::string geocodeError_;
};
