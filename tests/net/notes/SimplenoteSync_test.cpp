// A document's "/Simplenote" kept in step with a note service on a local port:
// the cases of one pass as a table, each checked in the document and on the
// service and run again to change nothing; passes cut off at every request;
// hostile replies; deletions; trust; and the model's drivers.
#include "net/notes/SimplenoteImporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/ProgressPlacard.h"
#include "export/ExportDocument.h"
#include "foundation/time/STime.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/notes/Node.h"
#include "net/TransferWait.h"
#include "net/notes/NoteServer.h"
#include "net/notes/NoteServices.h"
#include "support/FakeClock.h"
#include "support/FakeNetworkServices.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

namespace {

using export_document::Attribute;
using export_document::Document;
using export_document::Item;
using Reply = CannedServer::Reply;
using Notes = std::map<std::string, std::string>;

// Keeps the titles and subtitles the passes show.
class TitlePlacard : public ProgressPlacard {
 public:
  // Holds references to the world's lists, so what one placard shows is still there after it is
  // gone, and several placards add to the same lists.
  TitlePlacard(std::vector<std::string>& titles, std::vector<std::string>& subtitles)
      : titles_(titles), subtitles_(subtitles) {}
  void SetTitle(const std::string& title) override { titles_.push_back(title); }
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}
  void SetSubtitle(const std::string& subtitle) override { subtitles_.push_back(subtitle); }

 private:
  std::vector<std::string>& titles_;
  std::vector<std::string>& subtitles_;
};

// One document synchronising with one service.
class World {
 public:
  // Install hands back the maker that was in place; it is kept in placard_ and put back by the
  // destructor, so one test's placards do not reach the next.
  explicit World(const std::string& tag = "work")
      : placard_(ProgressPlacard::Install(
            [this] { return std::make_unique<TitlePlacard>(titles, subtitles); })) {
    // These five preferences switch synchronising on and point it at the local service. Tests
    // change single ones later to see what stops a pass.
    auto& values = document.services.prefs.values;
    values["CheckSimplenote"] = "true";
    values["SimplenoteServer"] = server.Address();
    values["SimplenoteEmail"] = server.Email();
    values["SimplenotePassword"] = server.Password();
    values["SimplenoteTag"] = tag;
  }
  ~World() { ProgressPlacard::Install(std::move(placard_)); }

  // Runs a pass to its end; false when it hangs.
  bool Sync() {
    document.model.Sync();
    return Settle();
  }
  bool Settle() {
    // The condition is tried again and again until it holds, and each try resumes the importer
    // before asking whether it is still busy. No importer counts as settled, so a pass that was
    // never set up does not look like a hang.
    return WaitForTransfers([&] {
      SimplenoteImporter* importer = network->ImporterOf(&document.model);
      if (importer != nullptr) importer->Resume();
      return importer == nullptr || !importer->IsBusy();
    });
  }
  // Needs an importer for this document, so call it only after a pass that was allowed to start.
  SimplenoteImporter& Importer() { return *network->ImporterOf(&document.model); }
  // Null until a pass or the document has made the container; Local and NewLocal need it to exist.
  Node* Container() { return document.model.Root()->FindChildNamed("Simplenote"); }
  Node& Local(const std::string& name) {
    Node* note = Container()->FindChildNamed(name);
    // Throwing names the missing note and ends the test, where a null reference would bring down
    // the whole run.
    if (note == nullptr) throw std::runtime_error("no local note " + name);
    return *note;
  }
  // A person's edit some minutes after the last pass.
  void Edit(const std::string& name, const std::string& text) {
    Node& note = Local(name);
    note.SetText(text);
    Later(note);
  }
  // A test edits within moments of the pass, so the modified time is set 180 seconds ahead to fall
  // clearly after it.
  static void Later(Node& note) { note.Set("Modified", STime(STime::CurrentTime() + 180)); }
  // The user deletes the note.
  void Delete(const std::string& name) { Gone(&Local(name)); }
  // Hiding and then deleting stands for a deletion by the user, as opposed to nodes that go when
  // their document closes. References to the note are invalid afterwards.
  static void Gone(Node* note) {
    note->Hide(true);
    delete note;
  }
  Node& NewLocal(const std::string& name, const std::string& text) {
    Node* note = document.model.MakeNode(name, Container(), Container()->YoungestSon(), 0, 0);
    note->SetText(text);
    return *note;
  }

  // The container's notes: name, then text and tags.
  Notes LocalNotes() {
    Notes notes;
    if (Container() == nullptr) return notes;
    for (Node* child = Container()->Son(); child != nullptr; child = child->Brother()) {
      notes[child->Name()] = child->GetText() + " [" + child->GetString("SimplenoteTags") + "]";
    }
    return notes;
  }
  // The service's notes not deleted: content, then tags.
  std::vector<std::string> ServiceNotes() const {
    std::vector<std::string> notes;
    for (const NoteServer::Note& note : server.Notes()) {
      // Notes marked deleted are still in the service's list, so they have to be skipped for the
      // result to show what a user would see.
      if (note.deleted) continue;
      std::string tags;
      for (const std::string& tag : note.tags) tags += (tags.empty() ? "" : ";") + tag;
      notes.push_back(note.content + " [" + tags + "]");
    }
    // Sorted by content, so the order in which a pass uploads does not matter. Expected lists have
    // to be written in that order too.
    std::sort(notes.begin(), notes.end());
    return notes;
  }

  std::vector<std::string> titles;
  std::vector<std::string> subtitles;
  NoteServer server;
  ScopedInstall<NoteServices, NetworkServices> network;
  // Declared after the server and the network services and so destroyed before them: closing the
  // document still calls on the network services.
  ReadDocument document{Document(Item("Inbox"))};

 private:
  ProgressPlacard::Maker placard_;
};

// Two notes on the service, tagged as the document synchronises, and one that is not.
void Baseline(World& world) {
  // The keys follow the order of these lines: Alpha is note1, Beta note2 and Private note3. The
  // tests below use those keys directly, so keep the order.
  world.server.Add("Alpha\none", {"work"});
  world.server.Add("Beta\ntwo", {"work"});
  world.server.Add("Private\nthree", {"home"});
  // A failed ASSERT here leaves only this function; the test that called it goes on.
  ASSERT_TRUE(world.Sync());
  ASSERT_EQ(world.Importer().LastError(), "");
  ASSERT_EQ(world.LocalNotes(), (Notes{{"Alpha", "Alpha\none [work]"}, {"Beta", "Beta\ntwo [work]"}}));
}

// One row of the table: a change made after Baseline, and what each side must hold after one more
// pass. The expected service list includes Private, which must survive every case although the
// document never takes it in.
struct Case {
  const char* name;
  std::function<void(World&)> change;
  Notes local;
  std::vector<std::string> service;
};

// In these rows a deletion on either side removes the note from both, while a note that merely
// lost its synchronised tag leaves the document and stays on the service. Uploaded notes gain the
// document's tag, as Epsilon does with "work", and its carriage return arrives as a line feed.
const Case kCases[] = {
    {"new on the service",
     [](World& w) { w.server.Add("Delta\nfour", {"work"}); },
     {{"Alpha", "Alpha\none [work]"}, {"Beta", "Beta\ntwo [work]"}, {"Delta", "Delta\nfour [work]"}},
     {"Alpha\none [work]", "Beta\ntwo [work]", "Delta\nfour [work]", "Private\nthree [home]"}},
    {"new here",
     [](World& w) { w.NewLocal("Epsilon", "Epsilon\rfive \"quoted\" C:\\path\\\\x\ttab"); },
     {{"Alpha", "Alpha\none [work]"},
      {"Beta", "Beta\ntwo [work]"},
      {"Epsilon", "Epsilon\nfive \"quoted\" C:\\path\\\\x\ttab [work]"}},
     {"Alpha\none [work]", "Beta\ntwo [work]", "Epsilon\nfive \"quoted\" C:\\path\\\\x\ttab [work]",
      "Private\nthree [home]"}},
    {"changed on the service",
     [](World& w) { w.server.Change("note1", "Alpha\nchanged there"); },
     {{"Alpha", "Alpha\nchanged there [work]"}, {"Beta", "Beta\ntwo [work]"}},
     {"Alpha\nchanged there [work]", "Beta\ntwo [work]", "Private\nthree [home]"}},
    {"changed here",
     [](World& w) { w.Edit("Beta", "Beta\nchanged here"); },
     {{"Alpha", "Alpha\none [work]"}, {"Beta", "Beta\nchanged here [work]"}},
     {"Alpha\none [work]", "Beta\nchanged here [work]", "Private\nthree [home]"}},
    {"changed on both sides: the text here is kept as a conflict copy",
     [](World& w) {
       // Both texts change before the pass. The service's text keeps the name Alpha, and the local
       // one becomes a second note, which the same pass uploads, so neither text is lost and both
       // sides end with both.
       w.server.Change("note1", "Alpha\nthere");
       w.Edit("Alpha", "Alpha\nhere");
     },
     {{"Alpha", "Alpha\nthere [work]"},
      {"Alpha (conflict copy)", "Alpha\nhere [work]"},
      {"Beta", "Beta\ntwo [work]"}},
     {"Alpha\nhere [work]", "Alpha\nthere [work]", "Beta\ntwo [work]", "Private\nthree [home]"}},
    {"deleted on the service",
     [](World& w) { w.server.Trash("note2"); },
     {{"Alpha", "Alpha\none [work]"}},
     {"Alpha\none [work]", "Private\nthree [home]"}},
    {"deleted here",
     [](World& w) { w.Delete("Beta"); },
     {{"Alpha", "Alpha\none [work]"}},
     {"Alpha\none [work]", "Private\nthree [home]"}},
    {"tags changed on the service",
     [](World& w) { w.server.Retag("note1", {"work", "urgent"}); },
     {{"Alpha", "Alpha\none [work;urgent]"}, {"Beta", "Beta\ntwo [work]"}},
     {"Alpha\none [work;urgent]", "Beta\ntwo [work]", "Private\nthree [home]"}},
    {"tags changed here",
     [](World& w) {
       // Tags are changed without touching the text, so the later time is set by hand, as Edit
       // does for a text.
       w.Local("Beta").SetSet("SimplenoteTags", "work;later");
       World::Later(w.Local("Beta"));
     },
     {{"Alpha", "Alpha\none [work]"}, {"Beta", "Beta\ntwo [work;later]"}},
     {"Alpha\none [work]", "Beta\ntwo [work;later]", "Private\nthree [home]"}},
    {"no longer carrying a tag the document synchronises",
     [](World& w) { w.server.Retag("note2", {"home"}); },
     {{"Alpha", "Alpha\none [work]"}},
     {"Alpha\none [work]", "Beta\ntwo [home]", "Private\nthree [home]"}},
};

TEST(SimplenoteSync, EachCaseEndsTheSameOnBothSidesAndASecondPassChangesNothing) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    // A fresh world for each row, so that keys start at note1 again and no case builds on another.
    World world;
    Baseline(world);
    test.change(world);
    ASSERT_TRUE(world.Sync());
    EXPECT_EQ(world.Importer().LastError(), "");
    EXPECT_EQ(world.LocalNotes(), test.local);
    EXPECT_EQ(world.ServiceNotes(), test.service);
    // Both values are taken after the first pass, so the comparison below covers the second pass
    // alone.
    const int writes = world.server.Writes();
    const std::string written = world.document.Written();
    ASSERT_TRUE(world.Sync());
    EXPECT_EQ(world.server.Writes(), writes) << "the second pass wrote to the service";
    // Comparing the whole written document also catches changes that LocalNotes does not show,
    // such as a touched date or counter.
    EXPECT_EQ(world.document.Written(), written) << "the second pass changed the document";
  }
}

// The service's notes are anyone's text: nothing in them runs, though the
// document trusts its own commands.
TEST(SimplenoteSync, NothingInASynchronisedNoteRuns) {
  // Installed so that there is an action language that could run a command; without it the test
  // would prove little.
  AgentActionLanguage::Install();
  TemporaryFolder ran;
  // If the command ran it would leave a file in this folder, so an empty folder afterwards shows
  // that it did not.
  const std::string command = "touch '" + (ran / "ran").string() + "'";
  const std::string run = "runCommand(\"" + command + "\")";
  World world;
  // The same call is placed where it might be taken for code: in the first line that becomes the
  // name, in an action after a link, between backquotes, in an export mark, and in a tag.
  world.server.Add(run + "\nLorrimond: /Inbox [$Text=" + run + "]\n`" + command + "`\n^value(" + run + ")^",
                   {"work", "$Text=" + run});
  ASSERT_TRUE(world.Sync());
  EXPECT_EQ(world.Importer().LastError(), "");
  EXPECT_TRUE(std::filesystem::is_empty(ran.Path()));
  // The document is asked for permission once, for the pass itself. A second request would mean
  // that something in the note had tried to run.
  ASSERT_EQ(world.document.services.askedToRun.size(), 1u);
  EXPECT_EQ(world.document.services.askedToRun.front().rfind("synchronise the notes", 0), 0u);
  ASSERT_NE(world.Container(), nullptr);
  ASSERT_NE(world.Container()->Son(), nullptr);
  // The text must also arrive unaltered, with the marks neither evaluated nor stripped.
  EXPECT_EQ(world.Container()->Son()->GetText(),
            run + "\nLorrimond: /Inbox [$Text=" + run + "]\n`" + command + "`\n^value(" + run + ")^");
}

TEST(SimplenoteSync, DownloadedNotesKeepTheirServiceIdentity) {
  World world;
  Baseline(world);
  Node& alpha = world.Local("Alpha");
  // Baseline adds Alpha first and never changes it on the service, hence the key note1 and both
  // counters at 1.
  EXPECT_EQ(alpha.GetString("SimplenoteKey"), "note1");
  EXPECT_EQ(alpha.GetLong("SimplenoteSync"), 1);
  EXPECT_EQ(alpha.GetLong("SimplenoteVersion"), 1);
  EXPECT_FALSE(alpha.GetDate("SimplenoteModified").IsNever());
  EXPECT_EQ(alpha.GetString("KeyAttributes"),
            "SimplenoteKey;SimplenoteModified;SimplenoteSync;SimplenoteVersion;SimplenoteTags");
  // The service holds three notes, but the title counts two, because the one tagged home is
  // filtered out before the counting.
  EXPECT_EQ(world.titles, (std::vector<std::string>{"Simplenote: syncing 2 notes. 0 upload, 2 download."}));
  EXPECT_EQ(world.subtitles, (std::vector<std::string>{"Alpha", "Beta"})) << "each note named as it arrives";
}

TEST(SimplenoteSync, AnEditSecondsAfterAPassIsSentByTheNext) {
  // Set up before the world, so that the document is built, synchronised and closed under the same
  // fake time.
  FakeClockScope clock(STime(STime(3, 14, 2025).GetNew() + 10 * 3600 + 30));
  World world;
  Baseline(world);
  // Moves the time on by 15 seconds, far less than the 180 that Later uses, to show that an edit
  // this close to the pass is still noticed.
  clock.Clock().SetNow(STime(clock.Clock().CurrentTime() + 15));
  Node& beta = world.Local("Beta");
  beta.SetText("Beta\nedited at once");
  // Marks the note through its own method and not through Later, so its time comes from the clock
  // and not from a margin the test adds.
  beta.HasBeenModified();
  ASSERT_TRUE(world.Sync());
  EXPECT_TRUE(world.server.NoteWith("Beta\nedited at once").has_value());
}

TEST(SimplenoteSync, AnEmptyNoteHereIsSentWithItsNameAsText) {
  World world;
  Baseline(world);
  Node& empty = world.NewLocal("Only a name", "");
  ASSERT_TRUE(world.Sync());
  // The name is written into the note here as well, so both sides hold the same text after the
  // pass.
  EXPECT_EQ(empty.GetText(), "Only a name");
  EXPECT_FALSE(empty.GetString("SimplenoteKey").empty());
  EXPECT_TRUE(world.server.NoteWith("Only a name").has_value());
}

TEST(SimplenoteSync, TheTokenIsKeptForItsHourAcrossPasses) {
  World world;
  Baseline(world);
  ASSERT_TRUE(world.Sync());
  // Baseline's pass logged in, and the second one goes on with that token.
  EXPECT_EQ(world.server.Logins(), 1);
  for (const NoteServer::Request& request : world.server.Requests()) {
    // The password holds "ss", which no escaping changes, and the service's own paths and the
    // account's address do not. Finding it in a path would therefore mean the password was sent
    // there.
    EXPECT_EQ(request.path.find("ss"), std::string::npos) << "the password left the login body";
  }
}

// The state both sides reach from one set of changes, with the pass cut off
// at the n-th request first (0: never).
struct Outcome {
  Notes local;
  std::vector<std::string> service;
  // Counts the first pass only, not Baseline or the pass that repairs a cut, so the uncut run
  // gives the range of n to try.
  int requests = 0;
};

Outcome CutOffAt(int n) {
  World world;
  Baseline(world);
  // Four changes, one for each kind of traffic: a changed note to fetch, a changed note to send, a
  // new note to fetch and a new one to create.
  world.server.Change("note1", "Alpha\nthere");
  world.Edit("Beta", "Beta\nhere");
  world.server.Add("Delta\nfour", {"work"});
  world.NewLocal("Epsilon", "Epsilon\nfive");
  // Baseline has already made requests, so the pass is measured from here.
  const int before = world.server.RequestCount();
  const Notes local = world.LocalNotes();
  const std::vector<std::string> service = world.ServiceNotes();
  Outcome outcome;
  // Counted from the next request on, so n = 1 hits the first request of the pass below and not
  // one of Baseline's.
  world.server.CutOffAt(n);
  EXPECT_TRUE(world.Sync());
  outcome.requests = world.server.RequestCount() - before;
  if (n != 0) {
    // The pass must report the cut; ending quietly would leave the user believing that both sides
    // agree.
    EXPECT_NE(world.Importer().LastError(), "") << "cut off at " << n;
    // Whole notes on both sides: each is as it was or as it ends.
    for (const auto& [name, text] : world.LocalNotes()) {
      // After a cut only names from before the pass may appear, or Delta, which may have been
      // fetched already. A conflict copy would fail here, since no note was changed on both sides.
      EXPECT_TRUE(local.count(name) != 0 || name == "Delta") << name;
    }
    // The service may have gained Epsilon by now, but a cut pass must not have removed anything
    // from it.
    EXPECT_GE(world.ServiceNotes().size(), service.size());
    // Cleared so that the second pass runs undisturbed and has to finish what the first one left.
    world.server.CutOffAt(0);
    EXPECT_TRUE(world.Sync());
    EXPECT_EQ(world.Importer().LastError(), "");
  }
  outcome.local = world.LocalNotes();
  outcome.service = world.ServiceNotes();
  return outcome;
}

TEST(SimplenoteSync, APassCutOffAtAnyRequestLosesNothingAndTheNextCompletesIt) {
  const Outcome whole = CutOffAt(0);
  // The index, two notes fetched, one updated and one created make five; the login is kept from
  // Baseline. Fewer would mean that the loop below misses a kind of request.
  ASSERT_GE(whole.requests, 5);
  EXPECT_EQ(whole.local.at("Beta"), "Beta\nhere [work]");
  for (int n = 1; n <= whole.requests; ++n) {
    SCOPED_TRACE("cut off at request " + std::to_string(n));
    // Each n starts from a new world with the same changes, so only the place of the cut differs
    // and the results can be compared with the uncut run.
    const Outcome cut = CutOffAt(n);
    EXPECT_EQ(cut.local, whole.local);
    EXPECT_EQ(cut.service, whole.service);
  }
}

struct Hostile {
  const char* name;
  const char* path;
  // Gets the request's number, so that a reply can differ each time, as the endless index needs.
  std::function<Reply(int number)> reply;
  // A part of the expected error. An empty one is found in any text, so for the hang-up only the
  // check that there is an error counts.
  const char* message;
};

// The rest goes in behind the list and brings its own comma: Page("", ",\"mark\":7") gives
// {"data":[],"mark":7}.
std::string Page(const std::string& entries, const std::string& rest = {}) {
  return "{\"data\":[" + entries + "]" + rest + "}";
}

// Two rows lead the client on without end: one sends a new mark each time, the other the same mark
// again, so watching for repeats alone would not stop the first. The oversized row is valid JSON
// followed by 9 MiB of spaces, so only its size is at fault.
const Hostile kHostile[] = {
    {"malformed JSON", "/api2/index", [](int) { return CannedServer::Answer("{\"data\":[{\"key\":"); },
     "index could not be read: the reply is not JSON"},
    {"an index that never ends", "/api2/index",
     [](int n) { return CannedServer::Answer(Page("", ",\"mark\":\"m" + std::to_string(n) + "\"")); },
     "index does not end"},
    {"an index that repeats itself", "/api2/index",
     [](int) { return CannedServer::Answer(Page("", ",\"mark\":\"again\"")); }, "index does not end"},
    {"an oversized index", "/api2/index",
     [](int) { return CannedServer::Answer(Page("") + std::string(9 << 20, ' ')); }, "larger than"},
    {"data that is no list", "/api2/index", [](int) { return CannedServer::Answer("{\"data\":{}}"); },
     "holds no list of notes"},
    {"a key that is a number", "/api2/index",
     [](int) { return CannedServer::Answer(Page("{\"key\":5}")); }, "an entry has no key"},
    {"an entry that is no object", "/api2/index",
     [](int) { return CannedServer::Answer(Page("[]")); }, "an entry is not an object"},
    {"tags that are a word", "/api2/index",
     [](int) { return CannedServer::Answer(Page("{\"key\":\"note1\",\"tags\":\"work\"}")); },
     "tags of note1 are not a list"},
    {"a counter that is an object", "/api2/index",
     [](int) { return CannedServer::Answer(Page("{\"key\":\"note1\",\"syncnum\":{}}")); },
     "counters of note1 are not numbers"},
    {"a mark that is a number", "/api2/index",
     [](int) { return CannedServer::Answer(Page("", ",\"mark\":7")); }, "mark is not a word"},
    {"an error status", "/api2/index", [](int) { return CannedServer::Answer("busy", 503); },
     "error 503"},
    {"a refused login", "/api/login", [](int) { return CannedServer::Answer("", 401); }, "error 401"},
    {"an empty login", "/api/login", [](int) { return CannedServer::Answer("  \r\n"); },
     "refused the login"},
    {"a hang-up", "/api2/index", [](int) { return Reply{Reply::kHangUp}; }, ""},
};

TEST(SimplenoteSync, HostileRepliesSayWhatWentWrongAndChangeNothing) {
  for (const Hostile& test : kHostile) {
    SCOPED_TRACE(test.name);
    World world;
    Baseline(world);
    // There is work waiting in both directions, so a pass that goes on after the bad reply would
    // show up as a changed document or a write.
    world.server.Change("note1", "Alpha\nchanged there");
    world.Edit("Beta", "Beta\nchanged here");
    // Taken after the local edit, so the comparison leaves that edit out.
    const std::string written = world.document.Written();
    const std::string path = test.path;
    const auto reply = test.reply;
    world.server.Answer([path, reply](const CannedServer::Request& request, int n) -> std::optional<Reply> {
      // Requests for other paths go on to the service itself, so only the reply under test is
      // wrong.
      if (request.path.rfind(path, 0) != 0) return std::nullopt;
      return reply(n);
    });
    // The token from Baseline would still be good and no login would be sent, so what is kept for
    // the document is dropped first.
    if (path == "/api/login") world.network->Forget(&world.document.model);
    ASSERT_TRUE(world.Sync()) << "the pass hangs";
    EXPECT_NE(world.Importer().LastError(), "");
    EXPECT_NE(world.Importer().LastError().find(test.message), std::string::npos)
        << world.Importer().LastError();
    EXPECT_EQ(world.document.Written(), written);
    // Zero and not a difference, because Baseline adds its notes directly and such additions are
    // not counted as writes.
    EXPECT_EQ(world.server.Writes(), 0);
  }
}

TEST(SimplenoteSync, AnUnreadableNoteIsPassedOverAndTheOthersStillGo) {
  // Each reply spoils one note in its own way: content of the wrong type, tags of the wrong type,
  // a list in place of an object, and text that is not JSON.
  const std::pair<const char*, const char*> replies[] = {
      {"{\"content\":5}", "its content is not text"},
      {"{\"content\":\"x\",\"tags\":[1]}", "tags are not a list of words"},
      {"[\"content\"]", "the reply is not a note"},
      {"not json", "the reply is not JSON"},
  };
  for (const auto& [body, message] : replies) {
    SCOPED_TRACE(body);
    World world;
    Baseline(world);
    // Both notes are due for download, the spoilt one first, so Beta arrives only if the pass
    // carries on after the failure.
    world.server.Change("note1", "Alpha\nchanged there");
    world.server.Change("note2", "Beta\nchanged there");
    const std::string bad = body;
    world.server.Answer([bad](const CannedServer::Request& request, int) -> std::optional<Reply> {
      if (request.path.rfind("/api2/data/note1", 0) == 0) return CannedServer::Answer(bad);
      return std::nullopt;
    });
    ASSERT_TRUE(world.Sync());
    EXPECT_NE(world.Importer().LastError().find(message), std::string::npos)
        << world.Importer().LastError();
    // The spoilt note keeps its old text whole, even for the reply whose content is readable and
    // only its tags are wrong.
    EXPECT_EQ(world.Local("Alpha").GetText(), "Alpha\none");
    EXPECT_EQ(world.Local("Beta").GetText(), "Beta\nchanged there");
  }
}

TEST(SimplenoteSync, AnUntrustedDocumentReachesNoService) {
  World world;
  world.server.Add("Alpha\none", {"work"});
  // Withdrawn before the first pass, so not even a login may be sent, and the container must not
  // be made.
  world.document.services.trusted = false;
  ASSERT_TRUE(world.Sync());
  EXPECT_EQ(world.server.RequestCount(), 0);
  EXPECT_EQ(world.Container(), nullptr);
}

TEST(SimplenoteSync, WithoutAServiceAddressNothingIsAsked) {
  World world;
  world.server.Add("Alpha\none", {"work"});
  // The two switches are tried one at a time: first no address with checking on, then the address
  // back with checking off. The request count at the end covers both passes.
  world.document.services.prefs.values["SimplenoteServer"] = "";
  ASSERT_TRUE(world.Sync());
  world.document.services.prefs.values["SimplenoteServer"] = world.server.Address();
  world.document.services.prefs.values["CheckSimplenote"] = "false";
  ASSERT_TRUE(world.Sync());
  EXPECT_EQ(world.server.RequestCount(), 0);
}

TEST(SimplenoteSync, WithoutSynchronisedTagsALocalDeletionStaysLocal) {
  // With no tag to filter by, both notes come down, including the one that has no tag at all.
  World world("");
  world.server.Add("Alpha\none", {"work"});
  world.server.Add("Private\nthree");
  ASSERT_TRUE(world.Sync());
  EXPECT_EQ(world.LocalNotes().size(), 2u);
  world.Delete("Alpha");
  // Waits without starting a pass, because a deletion would go out by itself; another pass would
  // test something else.
  ASSERT_TRUE(world.Settle());
  EXPECT_EQ(world.server.Writes(), 0);
}

TEST(SimplenoteImporterTitles, MakeTitleCutsAtTheFirstLineOrALongTextsFirstSentence) {
  // The text is 120 characters long and is cut before the full stop at position 30. The 120
  // characters without a break stay whole, as does the 65-character text, although it has a full
  // stop. With no full stop, the 102-character text ends at its space after 100. A break at the
  // very start does not cut, as the title would be empty.
  const std::string sentence = std::string(30, 's') + "." + std::string(89, 't');
  const std::string unbroken(120, 'u');
  const std::pair<std::string, std::string> cases[] = {
      {"Groceries\nmilk\neggs", "Groceries"},
      {"Mac line\rnext", "Mac line"},
      {sentence, std::string(30, 's')},
      {unbroken, unbroken},
      {std::string(50, 'w') + ". A short text.", std::string(50, 'w') + ". A short text."},
      {"\nbegins with a break", "\nbegins with a break"},
      {std::string(100, 'a') + " b", std::string(100, 'a')},
  };
  for (const auto& [text, title] : cases) EXPECT_EQ(SimplenoteImporter::MakeTitle(text), title) << text;
  // The order is total, uploads, downloads: 7 is made up of 4 and 3.
  EXPECT_EQ(SimplenoteImporter::PlacardTitle(7, 4, 3), "Simplenote: syncing 7 notes. 4 upload, 3 download.");
}

// The model's drivers, over recorded network services.
TEST(DocumentNoteDrivers, SyncAndDeletionGoOnlyWhereTheDocumentAllows) {
  ScopedInstall<FakeNetworkServices> network;
  // Only Kept has a service key, so only its deletion concerns the service; Fresh was never
  // uploaded.
  ReadDocument document(Document(Item("Simplenote", Item("Kept", {}, Attribute("SimplenoteKey", "k1")) +
                                                        Item("Fresh"))));
  auto& values = document.services.prefs.values;
  // The conditions are met one after another, with a pass tried after each, so the first recorded
  // call shows when all of them hold.
  document.model.Sync();
  EXPECT_TRUE(network->calls.empty()) << "off by default";
  values["CheckSimplenote"] = "true";
  document.model.Sync();
  EXPECT_TRUE(network->calls.empty()) << "no service named";
  values["SimplenoteServer"] = "notes.example.com";
  document.model.Sync();
  // Deleted with synchronising fully on, yet no call is expected, since there is no key to name it
  // by.
  World::Gone(&document.Note("Fresh"));
  document.Note("Kept").SetID(NodeID(4242, std::string()));
  World::Gone(&document.Note("Kept"));
  // One SyncNotes from three attempts, and one deletion from two.
  EXPECT_EQ(network->calls, (std::vector<std::string>{"SyncNotes", "DeleteNote Kept"}));
  network->calls.clear();
  // Withdrawing trust alone stops the pass, although the preferences still allow it.
  document.services.trusted = false;
  document.model.Sync();
  EXPECT_TRUE(network->calls.empty());
}

TEST(DocumentNoteDrivers, ClosingADocumentDeletesNothingOnTheService) {
  ScopedInstall<FakeNetworkServices> network;
  auto document = std::make_unique<ReadDocument>(
      Document(Item("Simplenote", Item("Kept", {}, Attribute("SimplenoteKey", "k1")))));
  // Checking is on, a service is named and the note has a key, so a deletion by the user would be
  // sent. Only the closing makes the difference.
  document->services.prefs.values["CheckSimplenote"] = "true";
  document->services.prefs.values["SimplenoteServer"] = "notes.example.com";
  // Destroys the document while the recording services are still installed, so that whatever its
  // nodes call on the way out is seen.
  document.reset();
  // Closing only drops what is kept for the document; a DeleteNote here would mean that closing a
  // file erased its notes on the service.
  EXPECT_EQ(network->calls, (std::vector<std::string>{"Forget"}));
}

}  // namespace
