// Network services for model tests: geocoding records the notes it is asked
// to look up. ScopedInstall<FakeNetworkServices> installs one
// for its scope.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/seams/NetworkServices.h"
#include "model/notes/Node.h"

class FakeNetworkServices : public NetworkServices {
 public:
  // "Geocode <note name>" for every lookup.
  std::vector<std::string> calls;

  void Geocode(Node* note) override { calls.push_back("Geocode " + note->Name()); }
};
