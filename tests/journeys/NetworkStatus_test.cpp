// A person opens a document whose notes follow feeds on a slow server on this
// computer, allows it to reach the network, and watches the Network Status
// palette (Window > Network Status) while the feeds come in: the bar counts
// them and goes when they are all in, the status says the fetcher is idle.
// "Update Now" fetches them all again at once.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "net/CannedServer.h"

namespace {

// The notes are numbered from 0, so three feeds give "Feed 0" to "Feed 2". The last is named
// outright after the reopening, so a smaller count needs that name changed too.
constexpr int kFeeds = 3;
// Every answer is held back this long so that the bar stays up long enough for a polling wait to
// see it.
constexpr std::chrono::milliseconds kSlowAnswer{400};
// Even served one after another, three answers take only 3 x 400 ms = 1.2 s, so this limit leaves
// ample room.
constexpr std::chrono::milliseconds kFetchPatience{15000};

// The requested path goes into the feed's title, so "/feed1" yields "Feed /feed1" and a note's
// text tells which feed filled it.
CannedServer::Reply SlowFeed(const CannedServer::Request& request) {
  std::this_thread::sleep_for(kSlowAnswer);
  return CannedServer::Answer("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Feed " + request.path +
                              "</title><link>https://example.org/</link><description>Today</description>"
                              "<item><title>News</title><link>https://example.org/news</link></item>"
                              "</channel></rss>");
}

void WriteDocument(const std::filesystem::path& file, const CannedServer& server) {
  std::ofstream out(file);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"me\" ><attribute name=\"Name\" >Feeds</attribute>\n";
  for (int i = 0; i < kFeeds; ++i) {
    // ID 1 belongs to the container, so the feeds start at 2: i = 0 writes ID 2, "Feed 0" and an
    // address for "/feed0".
    out << "<item ID=\"" << i + 2 << "\" Creator=\"me\" ><attribute name=\"Name\" >Feed " << i
        << "</attribute>\n<attribute name=\"URL\" >" << server.Endpoint("/feed" + std::to_string(i))
        << "</attribute>\n<attribute name=\"AutoFetch\" >true</attribute></item>\n";
  }
  out << "</item>\n</lorrimond>\n";
}

QWidget* Palette() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == "Network Status") return window;
  }
  return nullptr;
}

// False for a missing bar as well as a hidden one, so its absence means "finished" only after the
// bar has been seen once.
bool BarShows(QWidget* palette) {
  const auto* bar = palette->findChild<QProgressBar*>();
  return bar != nullptr && bar->isVisible();
}

// The whole text must match, case included, and hidden labels are passed over.
bool Says(QWidget* palette, const QString& text) {
  for (const QLabel* label : palette->findChildren<QLabel*>()) {
    if (label->isVisible() && label->text() == text) return true;
  }
  return false;
}

}  // namespace

TEST_F(Journey, APersonWatchesTheNetworkStatusWhileFeedsComeInAndFetchesThemAllAgain) {
  CannedServer server(SlowFeed);
  const std::filesystem::path file = person.Files() / "Feeds.lrd";
  WriteDocument(file, server);
  WillOpenFromTheStartScreen(file);
  // Queued before the document opens, so the answer is ready when the network question comes up.
  person.WillClickButton("Allow");
  HypertextDoc* document = StartOnTheDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();

  ASSERT_TRUE(person.ChooseMenuItem("Window", "Network Status"));
  QWidget* palette = Palette();
  ASSERT_NE(palette, nullptr) << "no Network Status palette";
  EXPECT_TRUE(Person::WaitUntil([&] { return BarShows(palette); })) << "the fetches never showed";
  const auto filled = [&] {
    for (int i = 0; i < kFeeds; ++i) {
      const Node* feed = model.FindNodeNamed("Feed " + std::to_string(i));
      // Searching backwards from position 0 tests the beginning of the text alone. A note that is
      // missing or still empty counts as not filled.
      if (feed == nullptr || feed->GetText().rfind("Feed /feed", 0) != 0) return false;
    }
    return true;
  };
  EXPECT_TRUE(Person::WaitUntil([&] { return filled() && !BarShows(palette); }, kFetchPatience));
  EXPECT_TRUE(Says(palette, "idle"));
  EXPECT_EQ(server.Requests().size(), std::size_t(kFeeds));

  ASSERT_TRUE(Person::ClickButton(palette, "Update Now"));
  EXPECT_TRUE(Person::WaitUntil([&] { return BarShows(palette); })) << "Update Now fetched nothing";
  // The server's count runs on from the first round, so 3 + 3 = 6 is awaited. The refetched texts
  // are identical and could not show a second round, and a counted request does not prove its
  // answer has come in, hence the bar.
  EXPECT_TRUE(Person::WaitUntil([&] { return server.Requests().size() == std::size_t(2 * kFeeds) && !BarShows(palette); },
                                kFetchPatience));
  EXPECT_TRUE(Says(palette, "idle"));
  EXPECT_TRUE(person.AnsweredAll());

  person.Save();
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  const Node* again = reopened->GetHypertext()->FindNodeNamed("Feed 2");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetText().rfind("Feed /feed2", 0), 0u) << again->GetText();
}
