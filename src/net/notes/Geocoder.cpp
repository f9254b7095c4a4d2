/*
 * Asks a web service where a note's address lies and writes the answer into the note. Lookup
 * checks that coordinates are still wanted, builds the URL from the server and the address, and
 * hands back the request, or null. Its caller holds that request and passes the reply's body to
 * Parse, which walks the XML and sets the note's attributes.
 */
#include "net/notes/Geocoder.h"

#include <cmath>
#include <sstream>

#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLReader.h"
#include "model/notes/Node.h"
#include "net/http/URL.h"

namespace {

constexpr const char* kPath = "/maps/api/geocode/xml";
constexpr const char* kQuery = "?sensor=false&address=";
constexpr double kLatitudeLimit = 90;
constexpr double kLongitudeLimit = 180;

// The text as a finite number within the limit, the whole text read.
bool Coordinate(const std::string& text, double limit, double& value) {
  std::istringstream in(text);
  in >> value;
  // The failure test comes first because skipping blanks at the end of the text may itself mark
  // the stream failed. With limit 90, "45.5 " passes, while "45.5N" and "91" are refused.
  return !in.fail() && (in >> std::ws).eof() && std::isfinite(value) && std::fabs(value) <= limit;
}

}  // namespace

bool Geocoder::NeedsUpdate() const {
  return note_ != nullptr && !note_->GetString("Address").empty() &&
         note_->GetDouble("Latitude") == 0 && note_->GetDouble("Longitude") == 0;
}

std::string Geocoder::ConstructURL(const std::string& server) const {
  const std::string address = URL::QueryValue(note_->GetString("Address"));
  // kPath brings its own leading slash, so a server ending in one or more still gives a single
  // slash at the join.
  std::string base = server;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kPath + kQuery + address;
}

std::unique_ptr<HttpTransfer> Geocoder::Lookup(const std::string& server,
                                               HttpTransfer::Completion done) const {
  // NeedsUpdate also rules out a null note, which ConstructURL reads without checking.
  if (server.empty() || !NeedsUpdate()) return nullptr;
  return URL(ConstructURL(server)).GetNew(kLookupSeconds, std::move(done));
}

std::string Geocoder::Parse(const std::string& reply) const {
  if (reply.empty()) return "The geocoder sent nothing.";
  XMLReader reader;
  if (!reader.Parse(reply) || reader.Root() == nullptr) return "The geocoder's reply is not XML.";
  const XMLItem* top = reader.Root();
  const XMLItem* status = top->Son();
  if (!top->Is("GeocodeResponse") || status == nullptr || !status->Is("status")) {
    return "The geocoder's reply is not a geocoding answer.";
  }
  if (status->Text() != "OK") return "The geocoder found nothing (" + status->Text() + ").";
  const XMLItem* result = top->First("result");
  const XMLItem* geometry = result != nullptr ? result->First("geometry") : nullptr;
  const XMLItem* location = geometry != nullptr ? geometry->Son() : nullptr;
  if (location == nullptr) return "The geocoder's answer holds no location.";
  bool set = false;
  for (const XMLItem* child : location->Children()) {
    double value = 0;
    if (child->Is("lat") && Coordinate(child->Text(), kLatitudeLimit, value)) {
      // The reply's own text is stored; the parsed number serves only as the check, so no digits
      // are lost to reformatting here.
      note_->Set("Latitude", child->Text());
      set = true;
    } else if (child->Is("lng") && Coordinate(child->Text(), kLongitudeLimit, value)) {
      note_->Set("Longitude", child->Text());
      set = true;
    }
  }
  return set ? std::string() : "The geocoder's answer holds no coordinates.";
}
