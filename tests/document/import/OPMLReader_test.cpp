/*
 * Parses outline texts into a small world of notes and checks the resulting tree, texts, links,
 * checks and attributes. The reader is bound to the world's root, so what it imports appears as
 * the root's children and is found again by name. Besides the notes, a parse sets the default of
 * KeyAttributes, which belongs to the document and not to one note, and keeps the expansion state
 * in the reader. Refused input has to leave the root without children.
 */
#include "document/import/OPMLReader.h"

#include <gtest/gtest.h>

#include <string>

#include "document/import/ImportedTree.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "model/attributes/Attribute.h"
#include "support/NoteWorld.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

using imported_tree::CountBelow;
using imported_tree::Fixture;
using imported_tree::Tree;

namespace {

// A text parse passes the reader's refusal on as a Failure.
bool Reads(XMLReader& reader, const std::string& text) {
  try {
    // The parse can refuse in two ways, by answering false or by throwing, and callers of this
    // helper see both as false.
    return reader.Parse(text);
  } catch (const Failure&) {
    return false;
  }
}

// Wraps the body in a complete document. The prologue and the opml tag take 59 characters, a
// figure that the cut case relies on.
std::string Outline(const std::string& body, const std::string& head = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\"><head>" + head +
         "</head><body>" + body + "</body></opml>\n";
}

// The world is declared before the reader because members are built in that order and the reader
// needs its root.
class OPMLReaderTest : public testing::Test {
 protected:
  bool Read(const std::string& text) { return reader.Parse(text); }
  Node* Note(const std::string& name) { return world.model.FindNodeNamed(name); }
  // The document-wide default, which notes without a value of their own show, not the value of a
  // particular note.
  std::string DefaultKeys() { return world.Get("KeyAttributes")->GetDefaultValueAsString(); }

  NoteWorld world;
  OPMLReader reader{world.Root()};
};

TEST_F(OPMLReaderTest, NestedOutlinesBecomeNotesWithTextsLinksAndChecks) {
  // The first title is escaped twice: XML turns &amp; into &, and the reader then has to decode
  // the remaining &#10; itself. The name stops at that break while the text keeps both lines,
  // parted by a carriage return. Where two sources compete, description wins over _note, url over
  // htmlUrl, and the later expansionState over the earlier. A checked status on an outline that
  // has a link does not check the note.
  ASSERT_TRUE(Read(Outline(
      "<outline text=\"Trip&amp;#10;to the sea\">"
      "  <outline text=\"Both\" description=\"from description\" _note=\"from note\"/>"
      "  <outline text=\"Note only\" _note=\"line one&#10;line two\"/>"
      "  <outline text=\"Linked\" url=\"http://a.example/\" htmlUrl=\"http://b.example/\""
      "           _status=\"checked\"/>"
      "  <outline text=\"Done\" _status=\"checked\"/>"
      "  <outline text=\"Open\" _status=\"\"/>"
      "</outline>",
      "<expansionState>1</expansionState><expansionState>0,2</expansionState>")));
  EXPECT_EQ(Tree(world.Root()), "Trip{Both, Note only, Linked, Done, Open}");
  EXPECT_EQ(Note("Trip")->GetText(), "Trip\rto the sea");
  EXPECT_EQ(Note("Both")->GetText(), "from description");
  EXPECT_EQ(Note("Note only")->GetText(), "line one\rline two");
  EXPECT_FALSE(Note("Linked")->HasText());
  EXPECT_EQ(Note("Linked")->GetString("URL"), "http://a.example/");
  EXPECT_FALSE(Note("Linked")->GetBoolean("Checked"));
  EXPECT_TRUE(Note("Done")->GetBoolean("Checked"));
  EXPECT_FALSE(Note("Open")->GetBoolean("Checked"));
  EXPECT_EQ(DefaultKeys(), "URL");
  EXPECT_EQ(reader.ExpansionState(), "0,2");
}

TEST_F(OPMLReaderTest, FurtherAttributesBecomeUserAttributesAndDefaultKeys) {
  ASSERT_TRUE(Read(Outline(
      "<outline text=\"Pear\" ripeness=\"soft\"><outline text=\"Seed\" origin=\"tree\"/></outline>"
      "<outline text=\"Plum\"/>")));
  // An unknown attribute is defined with an empty default, so Plum, which does not carry it, reads
  // empty. The key list names origin first although ripeness comes first in the text.
  for (const char* name : {"ripeness", "origin"}) {
    const Attribute* made = world.Get(name);
    ASSERT_TRUE(made != nullptr && made->IsValid()) << name;
    EXPECT_EQ(made->GetDefaultValueAsString(), "") << name;
  }
  EXPECT_EQ(Note("Pear")->GetString("ripeness"), "soft");
  EXPECT_EQ(Note("Seed")->GetString("origin"), "tree");
  EXPECT_EQ(Note("Plum")->GetString("ripeness"), "");
  EXPECT_EQ(DefaultKeys(), "origin;ripeness");
}

TEST_F(OPMLReaderTest, AFeedAddressBesideAPageAddressIsKeptAsItsOwnAttribute) {
  ASSERT_TRUE(Read(Outline(
      "<outline text=\"News\" htmlUrl=\"https://news.example/\""
      "         xmlUrl=\"https://news.example/feed.xml\"/>"
      "<outline text=\"Blog\" xmlUrl=\"https://blog.example/rss\"/>"
      "<outline text=\"Page\" htmlUrl=\"https://page.example/\"/>")));
  // The page address takes precedence for URL, and the feed address stays under xmlUrl. With a
  // feed address alone, URL gets that, as for Blog. Only URL joins the default keys, although
  // xmlUrl holds a value.
  EXPECT_EQ(Note("News")->GetString("URL"), "https://news.example/");
  EXPECT_EQ(Note("News")->GetString("xmlUrl"), "https://news.example/feed.xml");
  EXPECT_EQ(Note("Blog")->GetString("URL"), "https://blog.example/rss");
  EXPECT_EQ(Note("Page")->GetString("xmlUrl"), "");
  EXPECT_EQ(DefaultKeys(), "URL");
}

TEST_F(OPMLReaderTest, AnAttributeTheDocumentKnowsKeepsItsDefinitionAndItsIdentityIsNotTheOutlines) {
  // Defined before the reading, so the import meets an existing attribute: it may set Sky's value
  // to grey but must leave the default blue. ID and Creator describe the note itself, and an
  // outline must not overwrite them.
  world.Define("Colour", Value::kText)->SetDefault("blue");
  ASSERT_TRUE(Read(Outline("<outline text=\"Sky\" Colour=\"grey\" ID=\"1\" Creator=\"x\"/>")));
  EXPECT_EQ(world.Get("Colour")->GetDefaultValueAsString(), "blue");
  EXPECT_EQ(Note("Sky")->GetString("Colour"), "grey");
  EXPECT_NE(Note("Sky")->GetString("Creator"), "x");
  EXPECT_NE(Note("Sky")->GetID().GetID(), 1u);
}

TEST_F(OPMLReaderTest, EachLevelIsLaidOutSoNoTwoSiblingsShareAPlace) {
  std::string outlines;
  for (int i = 0; i < 9; ++i) outlines += "<outline text=\"n" + std::to_string(i) + "\"/>";
  ASSERT_TRUE(Read(Outline(outlines)));
  // A set drops equal pairs, so it holds nine places only if all nine notes stand apart.
  std::set<std::pair<double, double>> places;
  for (const Node* note = world.Root()->Son(); note != nullptr; note = note->Brother()) {
    double x = 0, y = 0;
    note->GetPosition(x, y);
    places.insert({x, y});
  }
  EXPECT_EQ(places.size(), 9u);
}

TEST_F(OPMLReaderTest, AnEmptyBodyMakesNoNotesAndNoDefaultKeys) {
  // A default set beforehand shows that a parse replaces the key list even when it finds no
  // attributes, instead of leaving the old one.
  world.Get("KeyAttributes")->SetDefault("Before");
  ASSERT_TRUE(Read(Outline("")));
  EXPECT_EQ(world.Root()->Son(), nullptr);
  EXPECT_EQ(DefaultKeys(), "");
}

TEST_F(OPMLReaderTest, TextThatIsNoOutlineBuildsNothing) {
  // Nothing at all, an outline without a body, a cut one, another kind of XML and plain words. The
  // cut keeps 60 characters, one more than the prologue and opml tag, so it ends on the bare
  // opening bracket of the head.
  for (const std::string& text : {std::string(""), std::string("<opml><head/></opml>"),
                                  Outline("<outline text=\"cut\">").substr(0, 60),
                                  std::string("<map><node TEXT=\"other\"/></map>"),
                                  std::string("just words")}) {
    SCOPED_TRACE(text);
    // A new reader for each text keeps what one refusal leaves in a reader out of the next. The
    // root is shared, so a note built by an earlier text would show as well.
    OPMLReader fresh(world.Root());
    EXPECT_FALSE(Reads(fresh, text));
    EXPECT_EQ(world.Root()->Son(), nullptr);
  }
}

TEST_F(OPMLReaderTest, AFeedListInGreekKeepsItsLettersNestingAndAttributes) {
  ScopedInstall<ScriptedDialogs> dialogs;
  ASSERT_TRUE(reader.Parse(SFile::At(Fixture("greek_feeds.opml"))));
  EXPECT_EQ(CountBelow(world.Root()), 18);
  // Kathimerina Nea - Eidiseis, written as character references.
  const Node* news = Note("\u039A\u03B1\u03B8\u03B7\u03BC\u03B5\u03C1\u03B9\u03BD\u03AC "
                          "\u039D\u03AD\u03B1 - \u0395\u03B9\u03B4\u03AE\u03C3\u03B5\u03B9\u03C2");
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(news->GetString("URL"), "https://news.example.gr");
  EXPECT_EQ(news->GetString("xmlUrl"), "https://news.example.gr/rss.php?cat=1&n=20&lang=el");
  EXPECT_EQ(news->GetString("type"), "rss");
  // Without a description the text falls back to the title.
  EXPECT_EQ(news->GetText(), news->Name());
  // Written as raw UTF-8, with a description of its own for its text.
  const Node* weather = Note("\u039C\u03B5\u03C4\u03B5\u03C9\u03C1\u03BF\u03BB\u03BF\u03B3\u03AF\u03B1: "
                             "\u03A0\u03C1\u03CC\u03B3\u03BD\u03C9\u03C3\u03B7");
  ASSERT_NE(weather, nullptr);
  EXPECT_EQ(weather->GetText(), "\u03A0\u03C1\u03CC\u03B3\u03BD\u03C9\u03C3\u03B7 "
                                "\u03BA\u03B1\u03B9\u03C1\u03BF\u03CD \u03B3\u03B9\u03B1 "
                                "\u03C0\u03AD\u03BD\u03C4\u03B5 \u03B7\u03BC\u03AD\u03C1\u03B5\u03C2");
  EXPECT_EQ(news->Father(), weather->Father());
  // A feed with no page address is linked to its feed.
  EXPECT_EQ(Note("Kernel Letters")->GetString("URL"), "https://letters.example.net/rss");
  const char* const comics = "\u039A\u03CC\u03BC\u03B9\u03BA\u03C2";
  // Two steps up from one feed check that the nesting holds over more than one level.
  EXPECT_EQ(Note("Stick Figures Daily")->Father()->Name(), comics);
  EXPECT_EQ(Note(comics)->Father()->Name(), "\u0394\u03B9\u03B5\u03B8\u03BD\u03AE");
  EXPECT_EQ(DefaultKeys(), "URL");
  // Its search folders' "rule" is a user attribute, never the note's own rule.
  const Node* readStatus = Note("\u039A\u03B1\u03C4\u03AC\u03C3\u03C4\u03B1\u03C3\u03B7 "
                                "\u03B1\u03BD\u03AC\u03B3\u03BD\u03C9\u03C3\u03B7\u03C2");
  ASSERT_NE(readStatus, nullptr);
  // Attribute names differ by case: the outline's value is under the lower-case name, and the
  // capitalised one stays empty.
  EXPECT_EQ(readStatus->GetString("rule"), "unread");
  EXPECT_EQ(readStatus->GetString("Rule"), "");
}

TEST_F(OPMLReaderTest, DeepNestingIsReadWithoutRecursion) {
  std::string nested;
  // The opening tags come first and the closing ones after, so each outline lies inside the one
  // before and 3000 notes form a single chain. CountBelow does recurse, one call a level, so a
  // much greater depth would strain the test's own stack.
  for (int i = 0; i < 3000; ++i) nested += "<outline text=\"level\">";
  for (int i = 0; i < 3000; ++i) nested += "</outline>";
  ASSERT_TRUE(Read(Outline(nested)));
  EXPECT_EQ(CountBelow(world.Root()), 3000);
}

}  // namespace
