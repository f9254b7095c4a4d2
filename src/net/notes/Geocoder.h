// Turns a note's postal address into map coordinates: a note with an "Address"
// and neither "Latitude" nor "Longitude" is looked up with a geocoding web
// service, whose XML reply gives the first result's latitude and longitude.
// The service's address is the user's choice; an address without scheme is https.
#pragma once

#include <memory>
#include <string>

#include "net/http/HttpTransfer.h"

class Node;

class Geocoder {
 public:
  static constexpr double kLookupSeconds = 10;

  explicit Geocoder(Node* note) : note_(note) {}
  virtual ~Geocoder() = default;

  // An address, and both coordinates exactly 0.
  virtual bool NeedsUpdate() const;
  // The service's address, the request's path and the address as its query,
  // percent-encoded as a query value.
  virtual std::string ConstructURL(const std::string& server) const;
  // The request of a lookup (null when none is needed); its completion hears the reply.
  [[nodiscard]] std::unique_ptr<HttpTransfer> Lookup(const std::string& server,
                                                     HttpTransfer::Completion done) const;
  // Sets the coordinates from the reply; answers why it set none, or empty.
  virtual std::string Parse(const std::string& reply) const;

 private:
  Node* note_;
};
