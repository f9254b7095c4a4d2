// Network services for model tests: geocoding records the notes it is asked
// to look up. NetworkServicesScope installs one for its scope.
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

class NetworkServicesScope {
 public:
  NetworkServicesScope() {
    auto services = std::make_unique<FakeNetworkServices>();
    services_ = services.get();
    NetworkServices::Install(std::move(services));
  }
  ~NetworkServicesScope() { NetworkServices::Install(nullptr); }
  NetworkServicesScope(const NetworkServicesScope&) = delete;
  NetworkServicesScope& operator=(const NetworkServicesScope&) = delete;

  FakeNetworkServices& Services() { return *services_; }

 private:
  FakeNetworkServices* services_;
};
