// Addresses turned into coordinates: which notes are looked up, the request,
// the replies read (and the hostile ones that change nothing), and lookups
// through the network services from a geocoder on a local port.
#include "net/notes/Geocoder.h"

#include <gtest/gtest.h>

#include <string>

#include "export/ExportDocument.h"
#include "model/notes/Node.h"
#include "net/CannedServer.h"
#include "net/TransferWait.h"
#include "net/notes/NoteServices.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"

namespace {

using export_document::Attribute;
using export_document::Document;
using export_document::Item;

// Builds a reply with decoys around the given location: a viewport with its own lat and lng in the
// first result, and a second result at 9, 9. Reading the first lat found anywhere, or the last
// result, would give wrong coordinates. The location is inserted as it is and may be empty.
std::string Answer(const std::string& status, const std::string& location) {
  return "<?xml version=\"1.0\"?><GeocodeResponse><status>" + status +
         "</status><result><type>street_address</type><geometry>" + location +
         "<viewport><lat>1</lat><lng>2</lng></viewport></geometry></result>"
         "<result><geometry><location><lat>9</lat><lng>9</lng></location></geometry></result>"
         "</GeocodeResponse>";
}

const std::string kFound = Answer("OK", "<location><lat>42.3601</lat><lng>-71.0589</lng></location>");

class Geocoding : public ::testing::Test {
 protected:
  Node& Home() { return document_.Note("Home"); }
  // A coordinate that was never set reads as 0, so the pair 0, 0 stands for an untouched note in
  // these tests.
  std::pair<double, double> Coordinates() {
    return {Home().GetDouble("Latitude"), Home().GetDouble("Longitude")};
  }

  // Placed has a latitude but no longitude, and that one value is enough to keep it from being
  // looked up.
  ReadDocument document_{Document(
      Item("Home", {}, Attribute("Address", "12 Elm St., Town")) + Item("Nowhere") +
      Item("Placed", {}, Attribute("Address", "1 Main St") + Attribute("Latitude", "12.5")))};
};

TEST_F(Geocoding, OnlyANoteWithAnAddressAndNoCoordinatesIsLookedUp) {
  EXPECT_TRUE(Geocoder(&Home()).NeedsUpdate());
  EXPECT_FALSE(Geocoder(&document_.Note("Nowhere")).NeedsUpdate());
  EXPECT_FALSE(Geocoder(&document_.Note("Placed")).NeedsUpdate());
  // The slash at the end of the server's address isn't doubled; the bare "h" in the next test gets
  // one added.
  EXPECT_EQ(Geocoder(&Home()).ConstructURL("https://maps.example.com/"),
            "https://maps.example.com/maps/api/geocode/xml?sensor=false&address=12%20Elm%20St.%2C%20Town");
}

// The address goes out whole, as a query value: letters beyond ASCII as their
// UTF-8 bytes, and nothing in it can end the value or add a parameter.
TEST_F(Geocoding, TheAddressIsPercentEncodedAsAQueryValue) {
  // Only letters, digits and "-", "_", ".", "~" pass unchanged. A space becomes %20 and a plus
  // %2B, since a bare plus in a query is often read as a space. "&", "=" and "#" are encoded too,
  // so "a=b&key=x#top?" remains one value.
  const std::pair<std::string, std::string> addresses[] = {
      {"K\xC3\xB6ln", "K%C3%B6ln"},
      {"caf\xC3\xA9 & co", "caf%C3%A9%20%26%20co"},
      {"1+2 Rue de l'\xC3\x89glise", "1%2B2%20Rue%20de%20l%27%C3%89glise"},
      {"a=b&key=x#top?", "a%3Db%26key%3Dx%23top%3F"},
      {"100% Main_St.-East~2", "100%25%20Main_St.-East~2"},
      {"\xE6\x9D\xB1\xE4\xBA\xAC/\xE6\xB8\x8B\xE8\xB0\xB7", "%E6%9D%B1%E4%BA%AC%2F%E6%B8%8B%E8%B0%B7"},
  };
  for (const auto& [address, query] : addresses) {
    Home().Set("Address", address);
    EXPECT_EQ(Geocoder(&Home()).ConstructURL("h"), "h/maps/api/geocode/xml?sensor=false&address=" + query)
        << address;
  }
}

TEST_F(Geocoding, TheFirstResultsLocationBecomesTheCoordinates) {
  EXPECT_EQ(Geocoder(&Home()).Parse(kFound), "");
  EXPECT_EQ(Coordinates(), std::make_pair(42.3601, -71.0589));
  // Once the coordinates are set the note no longer qualifies, so it isn't looked up again.
  EXPECT_FALSE(Geocoder(&Home()).NeedsUpdate());
}

TEST_F(Geocoding, RepliesWithoutAnAnswerSayWhyAndChangeNothing) {
  // The status decides before any location is read: OVER_QUERY_LIMIT is refused although a
  // location comes with it. The status must also come first, ahead of the results. Numbers are
  // checked as well: "1e999" is too large for a double, 91 exceeds the 90 degrees of latitude, and
  // -181 lies beyond -180.
  const std::pair<std::string, std::string> replies[] = {
      {"", "sent nothing"},
      {"<GeocodeResponse><status>OK", "not XML"},
      {"{\"status\":\"OK\"}", "not XML"},
      {Answer("ZERO_RESULTS", ""), "found nothing (ZERO_RESULTS)"},
      {Answer("OVER_QUERY_LIMIT", "<location><lat>1</lat><lng>1</lng></location>"), "found nothing"},
      {"<GeocodeResponse><result/><status>OK</status></GeocodeResponse>", "not a geocoding answer"},
      {"<Other><status>OK</status></Other>", "not a geocoding answer"},
      {"<GeocodeResponse><status>OK</status></GeocodeResponse>", "no location"},
      {"<GeocodeResponse><status>OK</status><result><geometry/></result></GeocodeResponse>", "no location"},
      {Answer("OK", "<location><lat>north</lat><lng>1e999</lng></location>"), "no coordinates"},
      {Answer("OK", "<location><lat>91</lat><lng>-181</lng></location>"), "no coordinates"},
  };
  for (const auto& [reply, message] : replies) {
    const std::string why = Geocoder(&Home()).Parse(reply);
    EXPECT_NE(why.find(message), std::string::npos) << reply << " gave " << why;
    // The same note serves all the replies, so a value set by one of them would show up here at
    // once.
    EXPECT_EQ(Coordinates(), std::make_pair(0.0, 0.0)) << reply;
  }
}

TEST_F(Geocoding, ALocationWithOneCoordinateSetsThatOne) {
  // The longitude stays 0 and isn't filled from the viewport, whose lng is 2.
  EXPECT_EQ(Geocoder(&Home()).Parse(Answer("OK", "<location><lat>5.5</lat></location>")), "");
  EXPECT_EQ(Coordinates(), std::make_pair(5.5, 0.0));
}

TEST_F(Geocoding, TheServicesLookUpANoteOnceItsGeocoderIsNamed) {
  CannedServer geocoder(CannedServer::Answer(kFound));
  ScopedInstall<NoteServices, NetworkServices> network;
  // With no geocoder in the preferences this call starts nothing, and it must not keep the later
  // one from working.
  network->Geocode(&Home());
  EXPECT_FALSE(network->IsGeocoding()) << "no geocoder named";
  document_.services.prefs.values["GeocoderServer"] = geocoder.Endpoint("");
  document_.model.UpdateAllFromNetwork(false);
  network->Geocode(&Home());
  ASSERT_TRUE(WaitForTransfers([&] { return !network->IsGeocoding(); }));
  EXPECT_EQ(Coordinates(), std::make_pair(42.3601, -71.0589));
  // Two calls that may look the note up follow the setting of the preference, yet the geocoder
  // must be asked only once.
  ASSERT_EQ(geocoder.Requests().size(), 1u);
  EXPECT_EQ(geocoder.Requests()[0].path,
            "/maps/api/geocode/xml?sensor=false&address=12%20Elm%20St.%2C%20Town");
}

TEST_F(Geocoding, AGeocoderThatFailsLeavesTheNoteForTheNextTry) {
  CannedServer geocoder(CannedServer::Answer("busy", 503));
  ScopedInstall<NoteServices, NetworkServices> network;
  document_.services.prefs.values["GeocoderServer"] = geocoder.Endpoint("");
  network->Geocode(&Home());
  ASSERT_TRUE(WaitForTransfers([&] { return !network->IsGeocoding(); }));
  // The 503 reply is reported by its number, and its body "busy" is not parsed. The note still has
  // no coordinates, so it qualifies for another lookup.
  EXPECT_EQ(network->GeocodeError(), "The geocoder answered with the error 503.");
  EXPECT_TRUE(Geocoder(&Home()).NeedsUpdate());
}

TEST_F(Geocoding, AnUntrustedDocumentLooksNothingUp) {
  CannedServer geocoder(CannedServer::Answer(kFound));
  ScopedInstall<NoteServices, NetworkServices> network;
  document_.services.prefs.values["GeocoderServer"] = geocoder.Endpoint("");
  // The geocoder is named and Home has an address, so the missing trust is the only thing that
  // holds the lookup back.
  document_.services.trusted = false;
  document_.model.UpdateAllFromNetwork(false);
  EXPECT_FALSE(network->IsGeocoding());
  // IsGeocoding could also be false after a lookup that had already ended; the empty request list
  // rules that out.
  EXPECT_TRUE(geocoder.Requests().empty());
}

}  // namespace
