// Network services for model tests: each request is recorded as a line, and
// nothing reaches the network. ScopedInstall<FakeNetworkServices> installs one
// for its scope.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/seams/NetworkServices.h"
#include "model/notes/Node.h"

class FakeNetworkServices : public NetworkServices {
 public:
  // "Geocode <note name>", "Fetch <note name>", "Name <note name> <address>",
  // "CheckMail", "Saved", "Forget", "SyncNotes", "DeleteNote <note name>" for each request.
  std::vector<std::string> calls;

  void Geocode(Node* note) override { calls.push_back("Geocode " + note->Name()); }
  void FetchNote(Node* note) override { calls.push_back("Fetch " + note->Name()); }
  void NameAfterPage(Node* note, const std::string& address) override {
    calls.push_back("Name " + note->Name() + " " + address);
  }
  void CheckMail(Hypertext*) override { calls.push_back("CheckMail"); }
  void DocumentSaved(Hypertext*) override { calls.push_back("Saved"); }
  void Forget(Hypertext*) override { calls.push_back("Forget"); }
  void SyncNotes(Hypertext*) override { calls.push_back("SyncNotes"); }
  void DeleteNote(Node* note) override { calls.push_back("DeleteNote " + note->Name()); }
};
