// A document's notes filled from the network: plain pages and feeds through
// their templates, what failures and hostile pages leave, notes named after
// their pages, and the model's drivers that decide what is fetched.
#include "net/fetch/Fetcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "export/ExportDocument.h"
#include "foundation/files/SFile.h"
#include "foundation/time/STime.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "net/CannedServer.h"
#include "net/TransferWait.h"
#include "net/fetch/DocumentFetchers.h"
#include "net/fetch/NewNameFetcher.h"
#include "support/FakeNetworkServices.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

namespace {

using export_document::Attribute;
using export_document::Document;
using export_document::Item;
using Reply = CannedServer::Reply;

// A feed with items numbered from 1. The tab in the channel's description shows how tabs are
// written, and the items have no description, so their templates meet a missing element.
std::string Feed(int items) {
  std::string feed =
      "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>"
      "<link>https://example.org/</link><description>All\tof it</description>";
  for (int i = 1; i <= items; ++i) {
    feed += "<item><title>Item " + std::to_string(i) + "</title><link>https://example.org/" +
            std::to_string(i) + "</link></item>";
  }
  return feed + "</channel></rss>";
}

// In this older form the items stand beside the channel, not inside it, and neither has a link or
// a description.
const char* const kRDF =
    "<?xml version=\"1.0\"?>"
    "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
    "xmlns=\"http://purl.org/rss/1.0/\">"
    "<channel><title>Old news</title></channel>"
    "<item><title>First</title></item><item><title>Second</title></item></rdf:RDF>";

// Each entity from b to f repeats the one before it 16 times, so &f; stands for 16 to the fifth,
// 1,048,576 copies of a. A reader that expanded it would swell a tiny page into many megabytes.
const char* const kEntityBomb =
    "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
    "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
    "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
    "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
    "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
    "<rss><channel><title>&f;</title></channel></rss>";

// The server's pages by path.
CannedServer::Reply Page(const CannedServer::Request& request) {
  if (request.path == "/plain") return CannedServer::Answer("line one\n\tindented\r\nlast");
  if (request.path == "/feed") return CannedServer::Answer(Feed(10));
  if (request.path == "/rdf") return CannedServer::Answer(kRDF);
  if (request.path == "/atom") {
    return CannedServer::Answer("<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title></feed>");
  }
  // The channel is never closed, so this is not well-formed XML.
  if (request.path == "/broken") return CannedServer::Answer("<rss><channel><title>x</rss>");
  if (request.path == "/bomb") return CannedServer::Answer(kEntityBomb);
  // The single byte E9 is é in Latin-1 but not valid UTF-8 by itself.
  if (request.path == "/latin1") return CannedServer::Answer("caf\xE9");
  if (request.path == "/titled") {
    return CannedServer::Answer("<html><head><title lang=\"en\">The page</title></head></html>");
  }
  // The server takes the request and never answers, so a load of this path is sure to be still
  // under way when a test acts on it.
  if (request.path == "/slow") return Reply{Reply::kSilent, 0, ""};
  // Any other path, "/missing" among them, fails with a body that must not end up in a note.
  return CannedServer::Answer("gone", 404);
}

// Each test asks for notes through network_, lets Settle turn the transfers, then looks at the
// notes and the document's fetcher. Nothing arrives before the transfers are run, so a test can
// check or change things between asking and loading.
class FetchedNotes : public ::testing::Test {
 protected:
  FetchedNotes() : server_(Page) {}

  // A note of the document asking for the path.
  Node* NoteFor(const std::string& name, const std::string& path, long limit = 0) {
    Node* note = &document_.Note(name);
    note->Set("URL", server_.Endpoint(path));
    // A limit of 0 leaves the attribute unset, so the note keeps whatever limit it has by default.
    if (limit != 0) note->SetLong("RSSItemLimit", limit);
    return note;
  }
  // For use while the document has a fetcher; after Forget there is none, and a test has to ask
  // FetcherOf itself.
  Fetcher& TheFetcher() {
    Fetcher* fetcher = network_->FetcherOf(&document_.model);
    EXPECT_NE(fetcher, nullptr);
    return *fetcher;
  }
  bool Settle() {
    // False if loads are still under way after WaitForTransfers' ten seconds. A load that failed
    // counts as settled too.
    return WaitForTransfers([&] { return TheFetcher().UnderWay() == 0; });
  }
  // Templates of the test in the "import" folder beside the document.
  void TemplatesBesideDocument() {
    std::filesystem::create_directories(folder_.Path() / "import");
    std::ofstream(folder_.Path() / "import" / "Headline") << "[^title^]";
    std::ofstream(folder_.Path() / "Notes.lrd") << "saved";
    // Giving the document a file gives it a folder, which is where its own templates are looked
    // for.
    document_.model.SetFile(std::make_unique<SFile>(SFile::At(folder_.Path() / "Notes.lrd")));
  }

  // Declared first and so destroyed last: the network services outlive the document that uses
  // them.
  ScopedInstall<DocumentFetchers, NetworkServices> network_;
  TemporaryFolder folder_;
  ReadDocument document_{Document(Item("Plain") + Item("Feed") + Item("Other") +
                                  Item("Alias target"))};
  CannedServer server_;
};

TEST_F(FetchedNotes, APageBecomesTheNotesReadOnlyTextStampedToday) {
  Node* note = NoteFor("Plain", "/plain");
  network_->FetchNote(note);
  ASSERT_TRUE(Settle());
  // Both LF and CR LF became a single CR, and the tab became four spaces.
  EXPECT_EQ(note->GetText(), "line one\r    indented\rlast");
  EXPECT_TRUE(note->GetBoolean("ReadOnly"));
  const std::uint64_t fetched = note->GetDate("LastFetched").GetNew();
  // The stamp is unsigned, so one ahead of the clock would wrap to a huge difference and fail here
  // too.
  EXPECT_LT(STime::CurrentTime() - fetched, 120u);
  EXPECT_EQ(TheFetcher().StatusMessage(), "idle");
  EXPECT_EQ(TheFetcher().GetStatus(), AbstractFetcher::kFinished);
}

TEST_F(FetchedNotes, AFeedIsWrittenThroughItsTemplatesUpToItsItemLimit) {
  Node* limited = NoteFor("Feed", "/feed", 3);
  Node* all = NoteFor("Other", "/feed");
  network_->FetchNote(limited);
  // Both notes ask for the same address, which shows that the limit belongs to the note and not to
  // the feed.
  network_->FetchNote(all);
  ASSERT_TRUE(Settle());
  // The channel's title, link and description come first, each with a line end. Each item then
  // opens with an empty line and, having no description, closes with bare line ends.
  EXPECT_EQ(limited->GetText(),
            "News\rhttps://example.org/\rAll    of it\r"
            "\rItem 1\rhttps://example.org/1\r\r\r"
            "\rItem 2\rhttps://example.org/2\r\r\r"
            "\rItem 3\rhttps://example.org/3\r\r\r");
  // The feed has ten items, so finding the tenth shows that nothing was cut off.
  EXPECT_NE(all->GetText().find("Item 10\r"), std::string::npos);
}

TEST_F(FetchedNotes, ANoteNamesItsTemplatesBesideTheDocument) {
  TemplatesBesideDocument();
  Node* note = NoteFor("Feed", "/rdf");
  note->Set("RSSItemTemplate", "Headline");
  // No such template exists, and the name tries to climb out of the folder. The channel is still
  // written, in the built-in layout: its title, then bare line ends for the missing link and
  // description.
  note->Set("RSSChannelTemplate", "../../Missing");
  network_->FetchNote(note);
  ASSERT_TRUE(Settle());
  // The brackets come from the test's Headline template, which is applied once for each item with
  // nothing between.
  EXPECT_EQ(note->GetText(), "Old news\r\r\r[First][Second]");
}

TEST_F(FetchedNotes, WhatIsNoFeedIsTheTextAsItCame) {
  // In turn: sound XML of another kind, XML that is not well-formed, entities that must stay
  // unexpanded, and a Latin-1 byte that comes out as the two UTF-8 bytes of é.
  const std::pair<const char*, const char*> cases[] = {
      {"/atom", "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title></feed>"},
      {"/broken", "<rss><channel><title>x</rss>"},
      {"/bomb", kEntityBomb},
      {"/latin1", "caf\xC3\xA9"},
  };
  // One note serves all the cases, so each fetch must also replace the text an earlier one left,
  // read-only or not.
  for (const auto& [path, text] : cases) {
    Node* note = NoteFor("Other", path);
    network_->FetchNote(note);
    ASSERT_TRUE(Settle()) << path;
    EXPECT_EQ(note->GetText(), text) << path;
  }
}

TEST_F(FetchedNotes, AFailedLoadLeavesTheNoteAndSaysWhy) {
  Node* note = NoteFor("Other", "/missing");
  // With text there beforehand, a fetch that emptied the note or took the 404's body would show.
  note->SetText("kept");
  network_->FetchNote(note);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(note->GetText(), "kept");
  EXPECT_FALSE(note->GetBoolean("ReadOnly"));
  EXPECT_EQ(TheFetcher().LastError(), server_.Endpoint("/missing") + ": The server answered 404.");
}

TEST_F(FetchedNotes, NotesThatCannotBeFetchedAreLeftAlone) {
  Node* hidden = NoteFor("Plain", "/plain");
  // This note has an address but is hidden; the other is visible but has no address. Either lack
  // is enough to refuse it.
  hidden->Hide(true);
  Node* bare = &document_.Note("Other");
  network_->FetchNote(hidden);
  network_->FetchNote(bare);
  // Checked without running the transfers: a refused note is neither started nor queued, and the
  // server hears of nothing.
  EXPECT_EQ(TheFetcher().UnderWay(), 0u);
  EXPECT_EQ(TheFetcher().ToDo(), 0u);
  EXPECT_TRUE(server_.Requests().empty());
  delete hidden;
}

TEST_F(FetchedNotes, ANoteDeletedOrADocumentClosedWhileItsPageLoadsHearsNothing) {
  Node* note = NoteFor("Plain", "/plain");
  network_->FetchNote(note);
  // The request is already out when the note is hidden. The load must still end, so that Settle
  // succeeds, but write nothing.
  note->Hide(true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(note->GetText(), "");
  delete note;
  Node* slow = NoteFor("Other", "/slow");
  network_->FetchNote(slow);
  EXPECT_EQ(TheFetcher().UnderWay(), 1u);
  // Closing the document drops its fetcher and the load under way, so no transfer may be left that
  // could report to either.
  network_->Forget(&document_.model);
  EXPECT_EQ(network_->FetcherOf(&document_.model), nullptr);
  EXPECT_EQ(HttpTransfers::Current().Count(), 0u);
}

TEST_F(FetchedNotes, ManyNotesLoadAFewAtATimeAndOneGoneWhileWaitingIsPassedOver) {
  constexpr std::size_t kNotes = 20;
  std::vector<Node*> notes;
  for (std::size_t i = 0; i < kNotes; ++i) {
    Node* note = document_.model.MakeNode("Many " + std::to_string(i), document_.model.Root(), nullptr, 0, 0);
    note->Set("URL", server_.Endpoint("/plain"));
    notes.push_back(note);
  }
  for (Node* note : notes) network_->FetchNote(note);
  // Asking starts loads at once up to the limit, and the rest queue. None can have ended yet, so
  // the two counts add up to all 20.
  EXPECT_EQ(TheFetcher().UnderWay(), Fetcher::kLoadsAtOnce);
  EXPECT_EQ(TheFetcher().ToDo(), kNotes - Fetcher::kLoadsAtOnce);
  // The last note asked for is at the end of the queue, so it is still waiting when it goes. The
  // fetcher has to pass over it without touching the deleted note, and the queue must still run
  // dry.
  notes.back()->Hide(true);
  delete notes.back();
  notes.pop_back();
  std::size_t most = 0;
  ASSERT_TRUE(WaitForTransfers([&] {
    // Sampled before each run of the transfers, because every load that ends lets the next one
    // start.
    most = std::max(most, TheFetcher().UnderWay());
    return TheFetcher().UnderWay() == 0;
  }));
  EXPECT_LE(most, Fetcher::kLoadsAtOnce);
  EXPECT_EQ(TheFetcher().ToDo(), 0u);
  for (const Node* note : notes) EXPECT_EQ(note->GetText(), "line one\r    indented\rlast") << note->Name();
}

TEST_F(FetchedNotes, ANoteIsNamedAfterItsPageWhenItArrives) {
  Node* note = &document_.Note("Other");
  network_->NameAfterPage(note, server_.Endpoint("/titled"));
  // Asking changes nothing yet; the name comes with the page.
  EXPECT_EQ(note->Name(), "Other");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(note->Name(), "The page");
  // The 404's body is the short text "gone", which could serve as a name if the status were
  // ignored.
  network_->NameAfterPage(note, server_.Endpoint("/missing"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(note->Name(), "The page");
}

// Pages and feeds are anyone's text: nothing in them runs, though the
// document trusts its own commands.
TEST_F(FetchedNotes, NothingInAFetchedPageFeedOrTitleRuns) {
  // The language is installed so that a command could run if anything evaluated the text; without
  // it the test would prove little.
  AgentActionLanguage::Install();
  TemporaryFolder ran;
  // Running this would leave a file in a folder that is otherwise empty, which the test looks for
  // at the end.
  const std::string command = "touch '" + (ran / "ran").string() + "'";
  const std::string run = "runCommand(\"" + command + "\")";
  // The command is offered in three forms: as an action in brackets after a note's name, between
  // backquotes, and inside ^value()^, which resembles the ^title^ of the templates.
  const std::string hostile = "Lorrimond: /Plain [$Text=" + run + "]\n`" + command + "`\n^value(" + run + ")^";
  CannedServer hostileServer([&](const CannedServer::Request& request) {
    if (request.path == "/feed") {
      return CannedServer::Answer("<rss><channel><title>" + hostile + "</title><item><title>" + hostile +
                                  "</title><description>" + run + "</description></item></channel></rss>");
    }
    if (request.path == "/titled") return CannedServer::Answer("<title>" + run + "</title>");
    return CannedServer::Answer(hostile);
  });
  Node* page = &document_.Note("Plain");
  page->Set("URL", hostileServer.Endpoint("/page"));
  Node* feed = &document_.Note("Feed");
  feed->Set("URL", hostileServer.Endpoint("/feed"));
  network_->FetchNote(page);
  network_->FetchNote(feed);
  Node* named = &document_.Note("Other");
  network_->NameAfterPage(named, hostileServer.Endpoint("/titled"));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(std::filesystem::is_empty(ran.Path()));
  EXPECT_TRUE(document_.services.askedToRun.empty());
  // The page arrives letter for letter, with only its line ends changed.
  EXPECT_EQ(page->GetText(), "Lorrimond: /Plain [$Text=" + run + "]\r`" + command + "`\r^value(" + run + ")^");
  // The command must be there as text; an empty note would pass the checks above without proving
  // anything.
  EXPECT_NE(feed->GetText().find(run), std::string::npos) << feed->GetText();
  EXPECT_NE(named->Name().find("runCommand"), std::string::npos) << named->Name();
}

// What a status display of the document hears from it, and the progress the
// network services give it then: "<to do> <message>".
class HeardProgress : public ModelListener {
 public:
  explicit HeardProgress(const NetworkServices& network) : network_(network) {}
  void ListenToMessage(long message, const void* data) override {
    // The document sends its listeners other messages too, and they would upset the exact list the
    // test expects.
    if (message != Hypertext::kFetchProgress) return;
    fetchers.push_back(data);
    const NetworkServices::Progress progress = network_.ProgressOf(document);
    shown.push_back(std::to_string(progress.toDo) + " " + progress.message);
  }
  // To be set before the first message comes, since the progress is asked for this document.
  const Hypertext* document = nullptr;
  std::vector<const void*> fetchers;
  std::vector<std::string> shown;

 private:
  const NetworkServices& network_;
};

TEST_F(FetchedNotes, TheDocumentsListenersHearTheFetchersProgressUntilItCloses) {
  HeardProgress display(*network_);
  display.document = &document_.model;
  document_.model.AddListener(&display);
  network_->FetchNote(NoteFor("Plain", "/plain"));
  network_->FetchNote(NoteFor("Feed", "/feed"));
  ASSERT_TRUE(Settle());
  network_->FetchNote(NoteFor("Other", "/missing"));
  ASSERT_TRUE(Settle());
  // Listeners get the fetcher as a bare pointer, so the comparison needs the address of its
  // AbstractFetcher part, which can differ from that of the whole object.
  const void* fetcher = static_cast<const AbstractFetcher*>(&TheFetcher());
  EXPECT_EQ(display.fetchers, std::vector<const void*>(display.shown.size(), fetcher));
  // Two notes asked for count up to 2 and, as they load, down to 0 with the message "idle". The
  // failed third goes to 1, still showing the old message, and back to 0.
  EXPECT_EQ(display.shown, (std::vector<std::string>{"1 ", "2 ", "1 ", "0 idle", "1 idle", "0 idle"}));
  network_->Forget(&document_.model);
  EXPECT_EQ(network_->ProgressOf(&document_.model).toDo, 0u);
  EXPECT_EQ(display.shown.size(), 6u);
  // The display is local to the test and the document is not, so it must leave the list before it
  // is destroyed.
  document_.model.RemoveListener(&display);
}

TEST(NewNameFetcher, NamesFromTheFirstLowerCaseTitleOrAShortPage) {
  const std::string longPage(120, 'x');
  // A title's text is taken raw, spaces and entities included. Without a lower-case title tag a
  // short page, here up to 50 characters, is the name itself, and one of 120 is not. A tag that is
  // begun but not properly closed gives no name, however short the page.
  const std::tuple<std::string, bool, std::string> cases[] = {
      {"<head><title lang=\"en\">Hello</title></head>", true, "Hello"},
      {"<title>  Spaced &amp; raw </title>", true, "  Spaced &amp; raw "},
      {"<TITLE>Shouting</TITLE>" + longPage, false, ""},
      {"<TITLE>Short</TITLE>", true, "<TITLE>Short</TITLE>"},
      {std::string(50, 'p'), true, std::string(50, 'p')},
      {longPage, false, ""},
      {"<title>Never closed", false, ""},
      {"<title</title>", false, ""},
  };
  for (const auto& [page, named, name] : cases) {
    std::string found;
    EXPECT_EQ(NewNameFetcher::NameFromPage(page, found), named) << page;
    // Where no name is found, the string handed in stays empty.
    EXPECT_EQ(found, name) << page;
  }
}

// The model's drivers, over recorded network services.
TEST(DocumentNetworkDrivers, ACommandWinsOverTheURLAndUntrustedDocumentsFetchNothing) {
  AgentActionLanguage::Install();
  ScopedInstall<FakeNetworkServices> network;
  ReadDocument document(Document(
      Item("Both", {}, Attribute("URL", "https://example.org/") +
                           Attribute("AutoFetchCommand", "$Text=\"ran\"") +
                           Attribute("AutoFetch", "true")) +
      Item("Page", {}, Attribute("URL", "https://example.org/p") + Attribute("AutoFetch", "true")) +
      Item("Still", {}, Attribute("URL", "https://example.org/s"))));
  // Both has a command, so its address is not used; Still has an address but no AutoFetch. That
  // leaves Page as the only fetch.
  document.model.UpdateAllFromNetwork(true);
  EXPECT_EQ(document.Note("Both").GetText(), "ran");
  EXPECT_EQ(network->calls, std::vector<std::string>{"Fetch Page"});
  network->calls.clear();
  // The same update with trust withdrawn: Page, fetched a moment ago, is now left alone.
  document.services.trusted = false;
  document.model.UpdateAllFromNetwork(true);
  EXPECT_TRUE(network->calls.empty());
}

}  // namespace
