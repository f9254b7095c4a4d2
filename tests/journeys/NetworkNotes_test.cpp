// A document from elsewhere whose note follows a feed: opened, it asks to
// reach the network, the person allows it, and the note fills with the feed;
// a page's address dropped on the map makes a note named after the page.
// Saved and opened again, both notes keep what the network gave them. A card
// from elsewhere whose note has an address asks nothing while no geocoder is set;
// once the person names one, an address beyond ASCII is looked up whole.
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "net/CannedServer.h"
#include "views/map/MapPane.h"

namespace {

const char* const kFeed =
    "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Weather</title>"
    "<link>https://example.org/</link><description>Today</description>"
    "<item><title>Rain at noon</title><link>https://example.org/rain</link></item>"
    "</channel></rss>";

const char* const kPage =
    "<html><head><title>Garden diary</title></head><body>Seeds sown.</body></html>";

CannedServer::Reply Serve(const CannedServer::Request& request) {
  return CannedServer::Answer(request.path == "/page" ? kPage : kFeed);
}

void WriteDocument(const std::filesystem::path& file, const std::string& address) {
  std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
                         "<item ID=\"1\" Creator=\"me\" ><attribute name=\"Name\" >Feeds</attribute>\n"
                         "<item ID=\"2\" Creator=\"me\" ><attribute name=\"Name\" >News</attribute>\n"
                         "<attribute name=\"URL\" >"
                      << address
                      << "</attribute>\n<attribute name=\"AutoFetch\" >true</attribute></item>\n"
                         "</item>\n</lorrimond>\n";
}

void WriteCard(const std::filesystem::path& file, const std::string& address = "12 Elm St., Town") {
  std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
                         "<item ID=\"1\" Creator=\"me\" ><attribute name=\"Name\" >Cards</attribute>\n"
                         "<item ID=\"2\" Creator=\"me\" ><attribute name=\"Name\" >Ann Lee</attribute>\n"
                         "<attribute name=\"Address\" >"
                      << address << "</attribute></item>\n</item>\n</lorrimond>\n";
}

const char* const kKoeln =
    "<?xml version=\"1.0\"?><GeocodeResponse><status>OK</status><result><geometry><location>"
    "<lat>50.9375</lat><lng>6.9603</lng></location></geometry></result></GeocodeResponse>";

}  // namespace

TEST_F(Journey, AFeedNoteFillsAndADroppedPageNamesItsNoteOnceThePersonAllowsTheNetwork) {
  CannedServer server(Serve);
  const std::filesystem::path file = person.Files() / "Feeds.lrd";
  WriteDocument(file, server.Endpoint("/feed"));
  WillOpenFromTheStartScreen(file);
  person.WillClickButton("Allow");
  MapPane* map = StartOnTheMap();
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  Node* news = model.FindNodeNamed("News");
  ASSERT_NE(news, nullptr) << Outline(model.Root());
  EXPECT_TRUE(Person::WaitUntil([&] { return !news->GetText().empty(); })) << "the feed never arrived";
  EXPECT_EQ(news->GetText().rfind("Weather\rhttps://example.org/\rToday\r\rRain at noon\r", 0), 0u)
      << news->GetText();
  EXPECT_TRUE(news->GetBoolean("ReadOnly"));
  EXPECT_TRUE(person.AnsweredAll()) << "the document did not ask to reach the network";

  QWidget* canvas = map->GetWidget();
  Person::DropFromElsewhere(canvas, QPoint(canvas->width() - 80, canvas->height() - 80), {server.Endpoint("/page")});
  EXPECT_TRUE(Person::WaitUntil([&] { return model.FindNodeNamed("Garden diary") != nullptr; }))
      << Outline(model.Root());

  person.Save();
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Node* again = reopened->GetHypertext()->FindNodeNamed("News");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetText().rfind("Weather\r", 0), 0u);
  const Node* page = reopened->GetHypertext()->FindNodeNamed("Garden diary");
  ASSERT_NE(page, nullptr) << Outline(reopened->GetHypertext()->Root());
  EXPECT_EQ(page->GetString("URL"), server.Endpoint("/page"));
}

// The trust answer would hold for all the document's network use, so a lookup
// that would never happen must not ask it.
TEST_F(Journey, ACardFromElsewhereWithAnAddressAsksNothingWhileNoGeocoderIsSet) {
  const std::filesystem::path file = person.Files() / "Card.lrd";
  WriteCard(file);
  MapPane* map = StartOnTheMapOf(file);
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->GetHypertext()->FindNodeNamed("Ann Lee"), nullptr) << Outline(map->GetHypertext()->Root());
  Person::Wait(std::chrono::milliseconds(1500));
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();
}

TEST_F(Journey, AnAddressBeyondASCIIIsLookedUpWholeOnceThePersonNamesAGeocoder) {
  CannedServer geocoder([](const CannedServer::Request&) { return CannedServer::Answer(kKoeln); });
  const std::filesystem::path file = person.Files() / "Card.lrd";
  WriteCard(file, "Domkloster 4, K\xC3\xB6ln");
  MapPane* map = StartOnTheMapOf(file);
  ASSERT_NE(map, nullptr);
  Node* card = map->GetHypertext()->FindNodeNamed("Ann Lee");
  ASSERT_NE(card, nullptr) << Outline(map->GetHypertext()->Root());

  person.WillAnswer([](QWidget& settings) { return Person::ClickTab(settings, "Notes"); });
  person.WillAnswer([&](QWidget& settings) {
    return Person::FillField(settings, "Geocoder server:", QString::fromStdString(geocoder.Endpoint("")));
  });
  person.WillClickButton("OK");
  ASSERT_TRUE(person.ChooseMenuItem("File", "Document Settings\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));

  // The card's window asks for its address once the person allows the document the network.
  person.WillClickButton("Allow");
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, card));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Open Selected"));
  ASSERT_TRUE(Person::WaitUntil([&] { return card->GetDouble("Latitude") != 0; }))
      << "the geocoder heard " << geocoder.Requests().size() << " requests";
  EXPECT_EQ(card->GetDouble("Longitude"), 6.9603);
  ASSERT_EQ(geocoder.Requests().size(), 1u);
  EXPECT_EQ(geocoder.Requests()[0].path,
            "/maps/api/geocode/xml?sensor=false&address=Domkloster%204%2C%20K%C3%B6ln");
}
