// What notes and documents ask of the network services: pages and feeds
// fetched into notes, notes named after the pages they point to, mail
// collected into notes, the document's notes kept in step with a note-syncing
// service, and the geocoding of a note's address. The network library installs its
// implementation; without one nothing is fetched or looked up. Model tests
// install a fake.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class Hypertext;
class Node;

class NetworkServices {
 public:
  virtual ~NetworkServices() = default;

  // Loads the note's URL in the background and puts the page, or the feed
  // through its templates, into the note when it arrives.
  virtual void FetchNote(Node* note) = 0;
  // Names the note after the title of the page at the address once it arrives.
  virtual void NameAfterPage(Node* note, const std::string& address) = 0;
  // Collects the mail of the account the document's preferences name into notes.
  virtual void CheckMail(Hypertext* document) = 0;
  // The document has been saved: mail filed in it may leave the server.
  virtual void DocumentSaved(Hypertext* document) = 0;
  // The document is going away: its loads stop and nothing reaches its notes.
  virtual void Forget(Hypertext* document) = 0;
  // Looks the note's address up with a geocoding service and stores what it
  // finds in the note; services without a geocoder leave the note as it is.
  virtual void Geocode(Node* note) {}
  // Starts a synchronisation of the document's "/Simplenote" with the note
  // service its preferences name; services without one do nothing.
  virtual void SyncNotes(Hypertext* document) {}
  // The user is deleting the note: its copy on the note service goes too when
  // the note is one the service synchronises.
  virtual void DeleteNote(Node* note) {}

  // What a document's fetchers are doing, for its status displays: the status
  // message of the one that reported last, and the loads and mail checks not
  // yet done.
  struct Progress {
    std::string message;
    std::size_t toDo = 0;
  };
  virtual Progress ProgressOf(const Hypertext* document) const { return {}; }

  // Installs the network services used from now on (null: none); returns the ones they replace.
  static std::unique_ptr<NetworkServices> Install(std::unique_ptr<NetworkServices> services);
  // The installed network services; null when there are none.
  static NetworkServices* Installed();
};
