// What a concrete note shows and exports, its moves as edits, names made from
// its text, its settings dialog, its clipboard form, its word profile and its
// fetches from the network, which wait for the document's trust.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/files/SafePath.h"
#include "model/attributes/Props.h"
#include "model/document/ClipWriter.h"
#include "model/document/Colors.h"
#include "model/notes/CNode.h"
#include "model/values/Value.h"
#include "support/FailureCode.h"
#include "support/FakeClock.h"
#include "support/FakeDocumentServices.h"
#include "support/FakeEditingActions.h"
#include "support/FakeActionLanguage.h"
#include "support/FakeNetworkServices.h"
#include "support/FakeWordProfiles.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

// Writes "<clip of NAME/>".
class FakeClipWriter : public ClipWriter {
 public:
  // Ends up as the text that ToXML hands back once this writer is installed, so the clipboard test
  // can tell which note was written.
  void ToClip(std::ostream& out, Node* note) override {
    out << "<clip of " << note->Name() << "/>";
  }
  // Copying a list of notes is not exercised here, so the list form leaves the stream as it is.
  void ToClip(std::ostream&, const NodeVector&) override {}
};

// Gives each test a fresh document with fake engines around it. Members are destroyed in reverse
// order, so the world and its notes go first, while the network services and the profile engine
// are still there for them.
class CNodeDisplayTest : public testing::Test {
 protected:
  // The user's attributes read here.
  CNodeDisplayTest() {
    // Two texts and one number: the word profile test relies on the mix, because a number
    // attribute must stay out of the profile and must not cause a new scan.
    world.Define("Mood", Value::kText);
    world.Define("Rating", Value::kNumber);
    world.Define("Summary", Value::kText);
  }

  // Notes are 2 wide and 1 high and lie at 0 0 unless a place is given. The map tests depend on
  // this size when they reason about which place is free.
  CNode& Make(const std::string& name, Node* parent = nullptr, double x = 0, double y = 0) {
    return world.Make(name, parent, x, y, 2, 1);
  }
  // Six decimals are printed for each number, so places are compared as text and differences far
  // below a millionth do not count. Both sides of a comparison have to go through here.
  static std::string Place(double x, double y) {
    return std::to_string(x) + " " + std::to_string(y);
  }
  static std::string PlaceOf(const Node& note) {
    double x = 0, y = 0;
    note.GetPosition(x, y);
    return Place(x, y);
  }

  // The profile engine outlives the notes that hold its profiles.
  ScopedInstall<FakeWordProfiles> profiles;
  // Records each request as text, such as "Fetch NAME" or "Geocode NAME", so the tests can check
  // what would have gone out without a network.
  ScopedInstall<FakeNetworkServices> network;
  NoteWorld world;
  // A shortcut into the world, bound after the world is built. Tests change preferences, trust and
  // editability through it, and the notes see the change at once because it is the same object.
  FakeDocumentServices& services = world.services;
};

}  // namespace

TEST_F(CNodeDisplayTest, DisplayValuesAreReadFromTheNotesAttributes) {
  CNode& note = Make("note");
  note.SetDouble("Width", 7.5);
  note.SetDouble("Height", 3);
  note.SetBoolean("Lock", true);
  note.SetBoolean("Sticky", true);
  // A percentage turned into the extra space between lines: 150 / 100 - 1 = 0.5, and 100 gives 0.
  note.SetDouble("LineSpacing", 150);
  note.Set("TextFont", std::string("Georgia"));
  note.SetLong("TextFontSize", 15);
  EXPECT_EQ(note.GetWidth(), 7.5);
  EXPECT_EQ(note.GetHeight(), 3);
  EXPECT_TRUE(note.IsLocked());
  EXPECT_TRUE(note.IsSticky());
  EXPECT_EQ(note.LineSpacing(), 0.5);
  note.SetDouble("LineSpacing", 100);
  EXPECT_EQ(note.LineSpacing(), 0.0) << "a percentage: 100 is plain spacing";
  EXPECT_EQ(note.TextFont(), "Georgia");
  EXPECT_EQ(note.TextFontSize(), 15);

  // An empty font name and a family that is not installed both end in the same answer, 1, so a
  // caller never has to deal with a failed lookup.
  EXPECT_EQ(note.NameFont(), 1) << "no name font";
  note.Set("NameFont", std::string("No Such Family"));
  EXPECT_EQ(note.NameFont(), 1) << "a family the system does not have";

  // Letter case does not matter, as "Right" and "CENTER" show. A text that names no alignment, the
  // empty one included, counts as 0, the same as "normal".
  const std::pair<const char*, int> alignments[] = {
      {"left", -2}, {"Right", -1}, {"CENTER", 1}, {"normal", 0}, {"justified", 0}, {"", 0},
  };
  for (auto [text, code] : alignments) {
    note.Set("NameAlignment", std::string(text));
    EXPECT_EQ(note.GetNameAlignment(), code) << text;
  }
}

TEST_F(CNodeDisplayTest, ColoursAreColourTextsNamesOrNormal) {
  // The name has to be in the document's own table before a note uses it; "sky" is looked up there
  // each time the tests read a colour set by that name.
  world.model.GetColors()->Add("sky", PColor(0, 0x8000, 0xFFFF));
  // The text background's default is the document's preference.
  services.prefs.values["TextBackgroundColor"] = "#ff8000";
  CNode& proto = Make("proto");
  CNode& note = Make("note");

  note.Set("TextColor", std::string("#ff0000"));
  EXPECT_EQ(note.TextColor(), PColor(0xFFFF, 0, 0)) << "a colour text";
  note.Set("TextColor", std::string("sky"));
  EXPECT_EQ(note.TextColor(), PColor(0, 0x8000, 0xFFFF)) << "a name of the document's table";
  note.Set("TextColor", std::string());
  EXPECT_EQ(note.TextColor(), PColor::Black()) << "no colour at all";

  // "normal" is not a colour but a request to look elsewhere: first at the prototype's value, and
  // without a prototype at the attribute's default. The same stored text therefore gives #ff8000
  // here and sky a few lines below.
  note.Set("TextBackgroundColor", std::string("normal"));
  PColor fore, back;
  note.GetTextColors(fore, back);
  // Still black because the text colour was left empty above; the two colours are worked out
  // independently of each other.
  EXPECT_EQ(fore, PColor::Black());
  EXPECT_EQ(back, PColor("#ff8000")) << "normal without a prototype: the default";
  proto.Set("TextBackgroundColor", std::string("sky"));
  note.SetPrototype(&proto, false);
  note.GetTextColors(fore, back);
  EXPECT_EQ(back, PColor(0, 0x8000, 0xFFFF)) << "normal with a prototype: the prototype's";

  // Takes away the notices queued by the steps so far, so that what is found after SetColor can
  // only come from SetColor.
  world.TakeDeliveries();
  note.SetColor(PColor(0, 0xFFFF, 0));
  EXPECT_EQ(note.GetColor(), PColor(0, 0xFFFF, 0));
  EXPECT_TRUE(note.HasImmediate("Color"));
  ASSERT_FALSE(world.TakeDeliveries().empty());
  note.SetColor(std::string("sky"));
  EXPECT_EQ(note.GetColor(), PColor(0, 0x8000, 0xFFFF));
  // Setting "normal" is the way back to an inherited colour: the stored value is removed rather
  // than replaced by the word, which HasImmediate shows.
  note.SetColor(std::string("normal"));
  EXPECT_FALSE(note.HasImmediate("Color")) << "normal removes the note's own colour";
}

TEST_F(CNodeDisplayTest, ExportValues) {
  CNode& note = Make("Summer Plans");
  // Accepted is a dot followed by plain letters or digits, in either case, and the text comes back
  // exactly as it was typed.
  for (const char* kept : {".htm", ".html", ".XHTML5"}) {
    note.Set("HTMLExportExtension", std::string(kept));
    EXPECT_EQ(note.GetHTMLExtension(), kept);
  }
  // The qualified call goes past CNode's override to the base class, which gives the answer
  // expected whenever the note's own extension is refused.
  const std::string preference = note.Node::GetHTMLExtension();
  for (const char* ignored :
       {"html", ".", "./../../etc/x", ".ht/ml", ".tar.gz", ".html ", ".caf\xC3\xA9", ".htm\n"}) {
    // Each text breaks the accepted form in one way or more: no dot, nothing after the dot, a
    // slash, a second dot, a trailing space, a letter outside ASCII, a line break. The extension
    // becomes part of a file name, so a refused text is dropped whole and not trimmed into shape.
    note.Set("HTMLExportExtension", std::string(ignored));
    EXPECT_EQ(note.GetHTMLExtension(), preference) << ignored;
  }
  note.Set("HTMLExportExtension", std::string(".htm"));
  EXPECT_EQ(note.ExportFileName(), note.DefaultFileName()) << "no file name of its own";
  note.Set("HTMLExportFileName", std::string("plans"));
  EXPECT_EQ(note.ExportFileName(), "plans");
  // The name must lose its way out of the export folder. The result is compared with CleanName,
  // and the search for a slash below holds even if CleanName's own rules change.
  note.Set("HTMLExportFileName", std::string("../../etc/passwd"));
  EXPECT_EQ(note.ExportFileName(), SafePath::CleanName("../../etc/passwd"))
      << "a name from the document names a file of the export folder only";
  EXPECT_EQ(note.ExportFileName().find('/'), std::string::npos);

  EXPECT_TRUE(note.CanExportChildren()) << "by default";
  note.SetBoolean("HTMLExportChildren", false);
  EXPECT_FALSE(note.CanExportChildren());
  note.SetBoolean("HTMLExportChildren", true);
  EXPECT_TRUE(note.CanExportChildren());

  // All six texts differ, so a mix-up between the indented, plain and first paragraph, or between
  // a start and an end, shows in the comparisons.
  note.Set("HTMLIndentedParagraphStart", std::string("<p class=\"in\">"));
  note.Set("HTMLIndentedParagraphEnd", std::string("</p><!--in-->"));
  note.Set("HTMLParagraphStart", std::string("<p>"));
  note.Set("HTMLParagraphEnd", std::string("</p>"));
  note.Set("HTMLFirstParagraphStart", std::string("<p class=\"first\">"));
  note.Set("HTMLFirstParagraphEnd", std::string("</p><!--first-->"));
  // The number picks the first paragraph's markup when it is 0 and the plain markup otherwise; the
  // character matters only when it is a tab. Open and close have to be called with the same pair,
  // or the tags will not match.
  EXPECT_EQ(note.OpenParagraphMarkup(0, 'A'), "<p class=\"first\">");
  EXPECT_EQ(note.CloseParagraphMarkup(0, 'A'), "</p><!--first-->");
  EXPECT_EQ(note.OpenParagraphMarkup(3, 'A'), "<p>");
  EXPECT_EQ(note.CloseParagraphMarkup(3, 'A'), "</p>");
  // Paragraph 0 with a tab qualifies for both the first and the indented markup, which settles
  // their order: the tab is looked at before the number.
  EXPECT_EQ(note.OpenParagraphMarkup(0, '\t'), "<p class=\"in\">") << "a tab wins";
  EXPECT_EQ(note.CloseParagraphMarkup(3, '\t'), "</p><!--in-->");
}

TEST_F(CNodeDisplayTest, OnlyAnEmptySeparatorIsNotExportable) {
  struct Case {
    const char* what;
    bool separator, child, text;
    const char* name;
    bool exportable;
  };
  // A separator becomes exportable through a child, or through text together with a name. The last
  // case shows that text alone is not enough when the name is empty.
  const Case cases[] = {
      {"a plain note", false, false, false, "plain", true},
      {"a bare separator", true, false, false, "line", false},
      {"a separator holding notes", true, true, false, "line", true},
      {"a separator with text and title", true, false, true, "line", true},
      {"a separator with text but no title", true, false, true, "", false},
  };
  for (const Case& test : cases) {
    CNode& note = Make(test.name);
    note.SetBoolean("Separator", test.separator);
    // The child is made after the flag is set; exportability is worked out from the note's present
    // state, so the order of these steps does not matter to the result.
    if (test.child) Make("inside", &note);
    if (test.text) note.SetText(std::string("some words"));
    EXPECT_EQ(note.IsExportable(), test.exportable) << test.what;
    EXPECT_EQ(note.CanBeExported(), test.exportable) << test.what;
  }
  CNode& hidden = Make("hidden");
  hidden.SetBoolean("HTMLDontExport", true);
  // The two questions differ here: IsExportable looks at what the note holds, while CanBeExported
  // also respects HTMLDontExport and the need for a container.
  EXPECT_TRUE(hidden.IsExportable());
  EXPECT_FALSE(hidden.CanBeExported());
  // Created but never added to a container, so the pointer keeps ownership and the note is
  // destroyed at the end of the test.
  const std::unique_ptr<CNode> loose = CNode::Create(&world.model);
  EXPECT_FALSE(loose->CanBeExported()) << "a note without a container is a root";
}

TEST_F(CNodeDisplayTest, ANameIsTheFirstSentenceOrLineOrTheWordsThatFit) {
  const std::string word = "word";
  // Words of five bytes with their space, up to 700 bytes in all, which is well past the 511 bytes
  // that still come back whole.
  std::string words;
  while (words.size() < 700) words += word + " ";
  // Two-byte characters: a cut inside one would leave half a character.
  std::string accented;
  while (accented.size() < 700) accented += "\xC3\xA9t\xC3\xA9 ";
  struct Case {
    const char* what;
    std::string text;
    std::string name;
  };
  // Leading blanks are dropped, then the text ends at the first sentence end, line break or tab.
  // Only a longer text is cut back to whole words with an ellipsis, so 600 letters without a space
  // leave no word that fits and the ellipsis stands alone.
  const Case cases[] = {
      {"a sentence keeps its full stop", "  Buy milk. Then bread.", "Buy milk."},
      {"a line ends at its break", "Call Anna\nabout the trip", "Call Anna"},
      {"a carriage return", "Call Anna\rabout", "Call Anna"},
      {"a tab", "Title\tmore", "Title"},
      {"a short text whole", "Just this", "Just this"},
      {"511 bytes whole", std::string(511, 'a'), std::string(511, 'a')},
      {"one long word: the ellipsis alone", std::string(600, 'a'), "\xE2\x80\xA6"},
      {"nothing", "   ", ""},
  };
  CNode& note = Make("note");
  for (const Case& test : cases) {
    note.SetText(test.text);
    EXPECT_EQ(note.MakeName(), test.name) << test.what;
  }
  for (const std::string& text : {words, accented}) {
    note.SetText(text);
    const std::string name = note.MakeName();
    // Guards the subtraction below: with fewer than three bytes, size() - 3 would wrap round to a
    // huge number.
    ASSERT_GE(name.size(), 3u);
    // The ellipsis is one character but three bytes in UTF-8, so three bytes come off the end to
    // leave the words.
    const std::string body = name.substr(0, name.size() - 3);
    EXPECT_EQ(name.substr(name.size() - 3), "\xE2\x80\xA6");
    EXPECT_LE(body.size(), 513u);
    // The bounds leave room for either text. Words of five bytes end at 504 or 509 in this range,
    // and the accented ones, six bytes with their space, at 503 or 509.
    EXPECT_GT(body.size(), 500u) << "as many words as fit";
    EXPECT_EQ(text.compare(0, body.size(), body), 0) << "whole words from the start";
    EXPECT_EQ(text[body.size()], ' ') << "never a cut inside a word or character";
  }
  note.SetText(words);
  note.SetNameFromText();
  EXPECT_EQ(note.Name(), note.MakeName());
}

TEST_F(CNodeDisplayTest, AMoveOnTheMapPostsOneEditOfItsKind) {
  // The fake records each edit as a line of text and does not carry it out, so the notes stay
  // where they are throughout the test.
  ScopedInstall<FakeEditingActions>& editing = world.editing;
  CNode& map = Make("map");
  CNode& elder = Make("elder", &map);
  CNode& note = Make("note", &map);
  CNode& other = Make("other");
  NodeVector bundle;
  bundle.push_back(&note);
  bundle.push_back(&other);
  struct Case {
    const char* what;
    bool atPlace, duplicate, alias;
    std::string edit;
  };
  // Both overloads post one edit for the whole bundle, named after the note that was dragged. The
  // alias flag is looked at before the duplicate flag. A move to a place also carries the sibling
  // before the note, elder, which copies and aliases do not.
  const Case cases[] = {
      {"a move", true, false, false,
       "MoveBundle note with note,other under map at 3 4 elder elder"},
      {"a copy", true, true, false, "DuplicateBundle note with note,other under map at 3 4"},
      {"aliases", true, false, true, "AliasBundle note with note,other under map at 3 4"},
      {"aliases win over copies", true, true, true,
       "AliasBundle note with note,other under map at 3 4"},
      {"a move after", false, false, false,
       "MoveBundle note with note,other under map after other"},
      {"a copy after", false, true, false,
       "DuplicateBundle note with note,other under map after other"},
      {"aliases after", false, false, true,
       "AliasBundle note with note,other under map after other"},
  };
  for (const Case& test : cases) {
    // Without this the comparison below would also see the edits of the cases before.
    editing->edits.clear();
    const bool posted = test.atPlace
                            ? note.MoveTo(&map, 3, 4, test.duplicate, test.alias, bundle)
                            : note.MoveTo(&map, &other, test.duplicate, test.alias, bundle);
    EXPECT_TRUE(posted) << test.what;
    EXPECT_EQ(editing->edits, std::vector<std::string>{test.edit}) << test.what;
  }
  editing->edits.clear();
  // A missing container is a failure and not a quiet refusal, in both overloads. The check for an
  // empty list further down also covers these two calls: they fail before any edit is posted.
  EXPECT_EQ(CodeOf([&] { note.MoveTo(nullptr, 3, 4, false, false, bundle); }), kNilPointer);
  EXPECT_EQ(CodeOf([&] { note.MoveTo(nullptr, &other, false, false, bundle); }), kNilPointer);
  // From here on the answer is false and no edit is posted, which tells a caller that the drop did
  // not happen.
  services.editable = false;
  EXPECT_FALSE(note.MoveTo(&map, 3, 4, false, false, bundle));
  EXPECT_FALSE(note.MoveTo(&map, &other, false, false, bundle));
  EXPECT_TRUE(editing->edits.empty()) << "a document that may not be edited";
  EXPECT_EQ(PlaceOf(note), Place(0, 0)) << "nothing moves until the edit is done";
  (void)elder;
}

// The children form two rows: a at 0 0 and b at 4 0 above, c at 0 3 below. Their outline order is
// a, b, c, the same as their reading order.
TEST_F(CNodeDisplayTest, APlaceInAContainerAndAfterWhichChildADropGoes) {
  CNode& map = Make("map");
  CNode& a = Make("a", &map, 0, 0);
  CNode& b = Make("b", &map, 4, 0);
  CNode& c = Make("c", &map, 0, 3);
  CNode& stranger = Make("stranger", nullptr, 7, 7);

  double x = -1, y = -1;
  // Without neighbours the answer is simply 0 0, even though a already lies there; no free place
  // is searched for.
  stranger.CalculateMapPosition(&map, nullptr, nullptr, x, y);
  EXPECT_EQ(Place(x, y), Place(0, 0)) << "no neighbours";
  // b is already a child of map, so its own place is returned and the neighbours a and c are
  // ignored.
  b.CalculateMapPosition(&map, &a, &c, x, y);
  EXPECT_EQ(Place(x, y), Place(4, 0)) << "within its own container it stays";
  stranger.CalculateMapPosition(nullptr, &a, &b, x, y);
  EXPECT_EQ(Place(x, y), Place(7, 7)) << "no container";
  double nearX = -1, nearY = -1;
  // The expected place is built from the same two steps, a place near the neighbours and then
  // clear of the other notes. The test thus pins the order of the steps and not the numbers they
  // give.
  stranger.FindAPlaceNear(&a, &b, nearX, nearY);
  stranger.AvoidCollision(&map, nearX, nearY);
  stranger.CalculateMapPosition(&map, &a, &b, x, y);
  EXPECT_EQ(Place(x, y), Place(nearX, nearY)) << "a new container: a free place near them";

  EXPECT_EQ(map.PreceedsInMap(nullptr, 1, 1), nullptr);
  // c is already a child, so the point 9 9 is ignored and its present predecessor b is returned.
  // For a, the first child, that is null, which means the front of the list.
  EXPECT_EQ(map.PreceedsInMap(&c, 9, 9), &b) << "a child keeps its outline place";
  EXPECT_EQ(map.PreceedsInMap(&a, 9, 9), nullptr);
  EXPECT_EQ(map.PreceedsInMap(&stranger, 9, 9), &c) << "others go in reading order";
  // In the top row 2 0 lies right of a at 0 0 and left of b at 4 0, so the newcomer goes after a.
  // At 9 9 it lies below every child and goes after the last one, c.
  EXPECT_EQ(map.PreceedsInMap(&stranger, 2, 0), &a);
}

TEST_F(CNodeDisplayTest, RenamingRunsTheSettingsDialog) {
  ScopedInstall<FakeEditingActions>& editing = world.editing;
  CNode& note = Make("note");
  note.Rename(true);
  note.Rename(false);
  // The root cannot be renamed, and neither can a note in a document that may not be edited. Both
  // calls leave no trace, so the list holds just the first two.
  world.Root()->Rename(true);
  services.editable = false;
  note.Rename(true);
  EXPECT_EQ(editing->edits,
            (std::vector<std::string>{"EditNote note true", "EditNote note false"}));
}

TEST_F(CNodeDisplayTest, TheClipboardFormComesFromTheInstalledWriter) {
  CNode& note = Make("note");
  // Without an installed writer the result is an empty text and not a failure.
  EXPECT_EQ(note.ToXML(), "");
  ScopedInstall<FakeClipWriter> writer;
  EXPECT_EQ(note.ToXML(), "<clip of note/>");
}

TEST_F(CNodeDisplayTest, AFetchWaitsFiveMinutesAndForTheDocumentsTrust) {
  // Both the test and the note take the present from this clock, so ages such as 299 and 300
  // seconds come out exact.
  FakeClockScope clock(STime(6, 1, 2024));
  ScopedInstall<FakeActionLanguage> language;
  const std::int64_t now = STime::CurrentTime();
  struct Case {
    const char* what;
    bool autoFetch;
    std::string command, url;
    std::int64_t lastFetched;  // seconds before now
    bool force, trusted;
    bool fetched;
  };
  // A fetch needs AutoFetch, something to fetch, and either force or 300 seconds since the last
  // one. A last fetch in the future counts as due, since waiting for that date could block the
  // note for long.
  const Case cases[] = {
      {"not asked to fetch", false, "", "https://example.org/feed", 3600, false, true, false},
      {"nothing to fetch", true, "", "", 3600, false, true, false},
      {"299 seconds after", true, "", "https://example.org/feed", 299, false, true, false},
      {"300 seconds after", true, "", "https://example.org/feed", 300, false, true, true},
      {"forced", true, "", "https://example.org/feed", 10, true, true, true},
      {"last fetched in the future", true, "", "https://example.org/feed", -600, false, true, true},
      {"never fetched", true, "curl example.org", "", now, false, true, true},
      {"untrusted", true, "curl example.org", "", 3600, false, false, false},
  };
  // The note fetches through its document once the document trusts what it asks
  // to run; the question shows how far it got.
  for (const Case& test : cases) {
    // The note is named after its case, so the lists checked after the loop show which cases got
    // through.
    CNode& note = Make(test.what);
    note.SetBoolean("AutoFetch", test.autoFetch);
    note.Set("AutoFetchCommand", test.command);
    note.Set("URL", test.url);
    // A negative age gives a date ahead of now, and an age of now gives 0, the date used for a
    // note that was never fetched.
    note.Set("LastFetched", Value::ForDate(STime(now - test.lastFetched)));
    services.trusted = test.trusted;
    services.askedToRun.clear();
    note.UpdateFromNetwork(test.force);
    // The question is put whenever a fetch is due, whatever the answer will be. This works because
    // the one untrusted case is due; an untrusted case that is not due would need a different
    // expectation.
    const bool asks = test.fetched || !test.trusted;
    const std::string question = test.command.empty() ? "fetch " + test.url : test.command;
    EXPECT_EQ(services.askedToRun,
              asks ? std::vector<std::string>{question} : std::vector<std::string>{})
        << test.what;
  }
  CNode& command = Make("command");
  command.SetBoolean("AutoFetch", true);
  command.Set("AutoFetchCommand", std::string("curl example.org"));
  // The last case left the document untrusted, so trust has to be given again before the next
  // call.
  services.trusted = true;
  services.askedToRun.clear();
  command.UpdateFromNetwork(true);
  EXPECT_EQ(services.askedToRun, std::vector<std::string>{"curl example.org"})
      << "the document says what it wants to run";
  // Two notes ran a command: the trusted one of the loop and this one. The untrusted case has the
  // same command and is absent, so its question was asked but nothing ran.
  EXPECT_EQ(language->applied, (std::vector<std::string>{"curl example.org -> never fetched",
                                                          "curl example.org -> command"}))
      << "a command runs on its note";
  EXPECT_EQ(network->calls, (std::vector<std::string>{"Fetch 300 seconds after", "Fetch forced",
                                                       "Fetch last fetched in the future"}))
      << "an address is fetched by the network services";
  network->calls.clear();

  // Has both a URL and an address, so an alias that passed the request on to its original would
  // show up in one of the lists.
  CNode& original = Make("original");
  original.SetBoolean("AutoFetch", true);
  original.Set("URL", std::string("https://example.org"));
  original.Set("Address", std::string("1 Main St"));
  AliasNode& alias = world.MakeAlias(original);
  services.askedToRun.clear();
  alias.UpdateFromNetwork(true);
  EXPECT_TRUE(services.askedToRun.empty()) << "an alias fetches nothing";
  EXPECT_TRUE(network->calls.empty());

  // Detached for this one call only. The command is forced and would be due, so the missing
  // document is the only thing that stops it.
  world.model.SetDocument(nullptr);
  command.UpdateFromNetwork(true);
  world.model.SetDocument(&services);
  EXPECT_TRUE(services.askedToRun.empty())
      << "without a document object nobody trusts the document";
}

TEST_F(CNodeDisplayTest, GeocodingLooksUpAnAddressOnlyForATrustedDocument) {
  world.Define("Latitude", Value::kNumber);
  world.Define("Longitude", Value::kNumber);
  CNode& home = Make("home");
  CNode& nowhere = Make("nowhere");
  CNode& placed = Make("placed");
  home.Set("Address", std::string("1 Main St, Springfield"));
  placed.Set("Address", std::string("2 Main St"));
  // One coordinate is enough to count as placed; Longitude is left unset.
  placed.Set("Latitude", std::string("12.5"));
  services.trusted = false;
  home.UpdateFromNetwork(false);
  EXPECT_TRUE(services.askedToRun.empty()) << "no geocoder is named: nothing would be looked up";

  // Naming a server is what turns geocoding on. The first call above had an address but no server,
  // and so did not even ask.
  services.prefs.values["GeocoderServer"] = "https://geo.example.org";
  nowhere.UpdateFromNetwork(false);
  placed.UpdateFromNetwork(false);
  EXPECT_TRUE(services.askedToRun.empty()) << "a note without an address or with coordinates asks nothing";
  // Everything is in place except trust: the question quotes the address that would leave the
  // machine, and no request follows it.
  home.UpdateFromNetwork(false);
  EXPECT_TRUE(network->calls.empty());
  EXPECT_EQ(services.askedToRun,
            std::vector<std::string>{
                "look up the address \"1 Main St, Springfield\" with a geocoding service"});

  services.trusted = true;
  home.UpdateFromNetwork(false);
  EXPECT_EQ(network->calls, std::vector<std::string>{"Geocode home"});
}

TEST_F(CNodeDisplayTest, TheWordProfileFollowsTextNameAndUserTexts) {
  CNode& note = Make("Harbour");
  ASSERT_NE(note.GetLynx(), nullptr);
  note.SetText(std::string("boats and gulls"));
  // Making the note and setting its text have scanned already, so the count is taken here and only
  // later scans are measured.
  const int scans = profiles->scans;
  note.Set("Mood", std::string("calm"));
  note.Set("Rating", std::string("5"));
  note.Set("Summary", std::string("a quiet bay"));
  EXPECT_EQ(FakeWordProfiles::Of(note.GetLynx()).texts,
            (std::vector<std::string>{"boats and gulls", "Harbour", "calm", "a quiet bay"}))
      << "the text, the name, then the user's text attributes";
  // Three values were set, but Rating is a number and adds neither a scan nor an entry to the
  // profile.
  EXPECT_EQ(profiles->scans - scans, 2) << "each user text set re-indexes";

  // While suspended, neither a new value, a new name nor a direct call to Index reaches the
  // profile. Resuming brings it up to date with all of them.
  note.SuspendIndexing();
  note.Set("Mood", std::string("stormy"));
  note.SetName("Port");
  note.Index();
  EXPECT_EQ(FakeWordProfiles::Of(note.GetLynx()).texts[1], "Harbour") << "suspended";
  note.ResumeIndexing();
  EXPECT_EQ(FakeWordProfiles::Of(note.GetLynx()).texts,
            (std::vector<std::string>{"boats and gulls", "Port", "stormy", "a quiet bay"}));

  const int freed = profiles->freed;
  // The temporary owner destroys the note at once. Exactly one more freed profile shows that the
  // note had one from its creation and gave it back.
  CNode::Create(&world.model).reset();
  EXPECT_EQ(profiles->freed, freed + 1) << "a profile goes with its note";
}

// Stands outside the fixture on purpose, because the fixture installs a profile engine.
TEST(CNodeWithoutEnginesTest, ANoteWithoutAProfileEngineKeepsNoProfile) {
  ScopedInstall<FakeNetworkServices> network;
  NoteWorld world;
  CNode& note = world.Make("note");
  EXPECT_EQ(note.GetLynx(), nullptr);
  // Both calls must do nothing without a profile, and must not create one on the way.
  note.Index();
  note.ResumeIndexing();
  EXPECT_EQ(note.GetLynx(), nullptr) << "nothing to index";
  note.Set("Address", std::string("1 Main St"));
  world.model.SetDocument(nullptr);
  note.UpdateFromNetwork(true);
  world.model.SetDocument(&world.services);
  EXPECT_TRUE(network->calls.empty()) << "no document object, no geocoder";
  EXPECT_TRUE(world.services.askedToRun.empty());
  // A folder counts as existing too, not just a plain file.
  EXPECT_TRUE(CNode::file_exists(SFile::At("/")));
  EXPECT_FALSE(CNode::file_exists(SFile::At("/no/such/file/here")));
}
