// What notes ask of the network services: the geocoding of a note's address.
// The network library installs its implementation; without one nothing is
// looked up. Model tests install a fake.
#pragma once

#include <memory>

class Node;

class NetworkServices {
 public:
  virtual ~NetworkServices() = default;

  // Looks the note's address up with a geocoding service and stores what it
  // finds in the note.
  virtual void Geocode(Node* note) = 0;

  // Installs the network services used from now on (null: none); returns the ones they replace.
  static std::unique_ptr<NetworkServices> Install(std::unique_ptr<NetworkServices> services);
  // The installed network services; null when there are none.
  static NetworkServices* Installed();
};
