/*
 * Reads mind maps from strings and files into a small world of notes, then checks the tree,
 * attributes and links that result. Nested nodes become nested notes under the world's root, and
 * the tests compare them through a text form in which braces enclose children. Font sizes are
 * turned into percentages of the map label size, so tests about sizes set that preference before
 * parsing. The last tests turn to character references and to the encoding of files.
 */
#include "document/import/FreemindReader.h"

#include <gtest/gtest.h>

#include <string>

#include "document/import/ImportedTree.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "model/links/Link.h"
#include "prefs/preferences/Prefs.h"
#include "support/NoteWorld.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

using imported_tree::CountBelow;
using imported_tree::Fixture;
using imported_tree::Tree;

namespace {

// The label size lives in the global preferences, so the destructor clears them to keep one test's
// size out of the next. The world is declared before the reader, which is built on its root.
class FreemindReaderTest : public testing::Test {
 protected:
  ~FreemindReaderTest() override { Prefs::SetGlobalPrefs(nullptr); }
  // Gives null when no note has the name, which some tests check before using the result.
  Node* Note(const std::string& name) { return world.model.FindNodeNamed(name); }

  NoteWorld world;
  FreemindReader reader{world.Root()};
};

// Covers several edge cases at once: a second top node that is left out, empty colours, a BOLD of
// "false", and an arrow to an ID that no node here has.
const char* const kMap = R"(<map version="1.0.1">
<node TEXT="Kaffee &#x2615;" BACKGROUND_COLOR="#ff0000" COLOR="#00ff00">
  <font NAME="DejaVu Sans" SIZE="18" BOLD="false"/>
  <node TEXT="Bohnen">
    <node TEXT="Arabica"/>
    <node TEXT="Robusta"><font SIZE="9"/></node>
    <arrowlink DESTINATION="ID_1"/>
  </node>
  <node TEXT="Tassen" BACKGROUND_COLOR="" COLOR=""/>
</node>
<node TEXT="Second top node"/>
</map>)";

TEST_F(FreemindReaderTest, TheFirstTopNodeAndItsDescendantsBecomeStyledNotes) {
  // Sizes are percentages of this: a font of 18 gives 18 / 12 = 150, and one of 9 gives 75.
  Prefs::Get().SetMapLabelSize(12);
  ASSERT_TRUE(reader.Parse(std::string(kMap)));
  EXPECT_EQ(Tree(world.Root()), "Kaffee \u2615{Bohnen{Arabica, Robusta}, Tassen}");
  const Node* top = Note("Kaffee \u2615");
  EXPECT_EQ(top->GetString("Color"), "#ff0000");
  EXPECT_EQ(top->GetString("NameColor"), "#00ff00");
  EXPECT_EQ(top->GetString("NameFont"), "DejaVu Sans");
  // Any BOLD text, even "false", makes the name bold.
  EXPECT_TRUE(top->GetBoolean("NameBold"));
  EXPECT_EQ(top->GetLong("MapTextSize"), 150);
  EXPECT_EQ(top->GetLong("OutlineTextSize"), 150);
  EXPECT_EQ(Note("Robusta")->GetLong("MapTextSize"), 75);
  // An empty COLOR counts as no colour, so the note keeps the inherited one instead of storing an
  // empty string.
  EXPECT_FALSE(Note("Tassen")->HasImmediate("NameColor"));
  // Notes holding others are 6 units square; leaves keep the usual size.
  for (const char* name : {"Kaffee \u2615", "Bohnen"}) {
    EXPECT_EQ(Note(name)->GetWidth(), 6.0) << name;
    EXPECT_EQ(Note(name)->GetHeight(), 6.0) << name;
  }
  // Checks that the width was not set on the leaf itself, rather than comparing it with a default
  // that could change.
  EXPECT_FALSE(Note("Arabica")->HasImmediate("Width"));
}

TEST_F(FreemindReaderTest, SmallLabelSizesCountAsNine) {
  // Sizes below 9 are raised to 9 before dividing, so 18 gives 18 / 9 = 200 per cent; dividing by
  // 6 would have given 300.
  Prefs::Get().SetMapLabelSize(6);
  ASSERT_TRUE(reader.Parse(std::string(R"(<map><node TEXT="x"><font SIZE="18"/></node></map>)")));
  EXPECT_EQ(Note("x")->GetLong("MapTextSize"), 200);
}

TEST_F(FreemindReaderTest, TextThatIsNoMapBuildsNothing) {
  // The 120-byte piece of kMap breaks off inside the font's NAME value, when the first top node
  // has already been opened. It shows that a map that fails halfway leaves no notes behind.
  for (const std::string& text :
       {std::string(""), std::string("<map version=\"1.0.1\"></map>"),
        std::string(kMap).substr(0, 120), std::string("<opml><body/></opml>"),
        std::string("just words")}) {
    SCOPED_TRACE(text);
    FreemindReader fresh(world.Root());
    bool read = true;
    // Text can be refused by returning false or by throwing a Failure; the test takes either as
    // not read.
    try {
      read = fresh.Parse(text);
    } catch (const Failure&) {
      read = false;
    }
    EXPECT_FALSE(read);
    // The cases share one world, so notes left by one text would also show up in the checks after
    // it.
    EXPECT_EQ(world.Root()->Son(), nullptr);
  }
}

TEST_F(FreemindReaderTest, AMapWrittenByAMindMapperKeepsItsNestingTitlesNotesAndLinks) {
  // Scripted dialogs are installed before the file is read and put back when the test ends.
  ScopedInstall<ScriptedDialogs> dialogs;
  ASSERT_TRUE(reader.Parse(SFile::At(Fixture("garden_plan.mm"))));
  EXPECT_EQ(CountBelow(world.Root()), 18);
  const std::string start = "Garden plan for spring{Beds{North bed{Leaves{Lettuce, two rows, Spinach";
  // Compares the beginning of the tree; the count of 18 above covers the notes beyond it.
  EXPECT_EQ(Tree(world.Root()).substr(0, start.size()), start);
  EXPECT_EQ(Note("Spinach")->Father()->Name(), "Leaves");
  EXPECT_NE(Note("Rocket, the \"wild\" kind"), nullptr);
  EXPECT_NE(Note("A trowel that's not bent"), nullptr);
  EXPECT_NE(Note("Herbs along the path\nwhere the hose reaches"), nullptr);
  // A title written as rich content, its markup gone.
  const Node* tomatoes = Note("Tomatoes, staked");
  ASSERT_NE(tomatoes, nullptr);
  EXPECT_EQ(tomatoes->Father()->Name(), "South bed");
  EXPECT_EQ(tomatoes->GetString("NameFont"), "DejaVu Serif");
  EXPECT_EQ(tomatoes->GetString("plants"), "12");
  EXPECT_EQ(Note("Herbs along the path\nwhere the hose reaches")->GetString("water"), "daily");
  EXPECT_EQ(Note("Seeds")->GetString("URL"), "https://seeds.example.org/catalogue?season=spring&sort=name");
  EXPECT_NE(Note("Dates")->GetText().find("Sow indoors in March"), std::string::npos);
}

// What mind-map programs write that the first map above does not: titles and
// notes as HTML, links, attributes, arrows, and fonts named as they name them.
const char* const kRichMap = R"(<map version="freeplane 1.9.13">
<node ID="ID_top" TEXT="&lt;html&gt;&lt;head&gt;&lt;title&gt;t&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;Caf&amp;#233; &lt;b&gt;au&lt;/b&gt;   lait&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;" LINK="https://example.org/menu">
  <font NAME="DejaVu Serif" BOLD="true" ITALIC="true"/>
  <attribute NAME="Price" VALUE="3.50"/>
  <attribute NAME="Name" VALUE="renamed"/>
  <node ID="ID_beans">
    <richcontent TYPE="NODE"><html><head><style>p {}</style></head><body><p>Beans, <i>roasted</i> dark</p></body></html></richcontent>
    <richcontent TYPE="NOTE"><html><body><p>First line</p><p>Second <b>bold</b> line</p></body></html></richcontent>
    <arrowlink DESTINATION="ID_cups"/>
  </node>
  <node ID="ID_cups" TEXT="Cups" LINK="#ID_beans"/>
</node>
</map>)";

TEST_F(FreemindReaderTest, TitlesNotesLinksAttributesAndArrowsOfMapsAreKept) {
  Prefs::Get().SetMapLabelSize(12);
  // The top title is escaped twice. Reading the XML turns &amp;#233; into &#233;, and reading the
  // HTML turns that into é. The text in the head is dropped, tags vanish, and the run of spaces
  // before "lait" becomes one.
  ASSERT_TRUE(reader.Parse(std::string(kRichMap)));
  EXPECT_EQ(Tree(world.Root()), "Caf\u00E9 au lait{Beans, roasted dark, Cups}");
  Node* top = Note("Caf\u00E9 au lait");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GetString("URL"), "https://example.org/menu");
  EXPECT_EQ(top->GetString("NameFont"), "DejaVu Serif");
  EXPECT_TRUE(top->GetBoolean("NameBold"));
  // A font without a size leaves the note's text sizes alone.
  EXPECT_FALSE(top->HasImmediate("MapTextSize"));
  EXPECT_FALSE(top->HasImmediate("OutlineTextSize"));
  EXPECT_EQ(top->GetString("Price"), "3.50");
  // An attribute the document does not know is added as a user attribute, with its value kept as
  // the text "3.50".
  EXPECT_TRUE(top->GetAttribute("Price")->IsUserAttribute());
  // An attribute named like one of the document's own does not rename the note.
  EXPECT_EQ(top->Name(), "Caf\u00E9 au lait");

  Node* beans = Note("Beans, roasted dark");
  Node* cups = Note("Cups");
  ASSERT_NE(beans, nullptr);
  ASSERT_NE(cups, nullptr);
  // The paragraphs of a note are joined by a carriage return, not a newline.
  EXPECT_EQ(beans->GetString("Text"), "First line\rSecond bold line");
  // A LINK that begins with # points to a node of the same map, so it becomes a link between notes
  // and leaves URL unset. An outside address, as on the top note, goes into URL.
  EXPECT_FALSE(cups->HasImmediate("URL"));
  const auto linksFrom = [](Node* note) {
    std::vector<const Node*> ends;
    for (const Link* link : note->OutboundLinks()) ends.push_back(link->DestNode());
    return ends;
  };
  // The arrow from this note names a node that comes later in the map, so links have to wait until
  // the notes they join exist.
  EXPECT_EQ(linksFrom(beans), std::vector<const Node*>{cups});
  EXPECT_EQ(linksFrom(cups), std::vector<const Node*>{beans});
}

// A title's references are decoded once: one written out stays as written.
TEST_F(FreemindReaderTest, AnHTMLTitlesReferencesAreDecodedOnceWithEveryNamedOne) {
  // For the first part, reading the XML gives &amp;#60;b&gt; and decoding the HTML once gives
  // &#60;b>. A second decoding would turn that into <b>.
  ASSERT_TRUE(reader.Parse(std::string(
      R"(<map version="1.0.1"><node TEXT="&lt;html&gt;&lt;body&gt;&lt;p&gt;&amp;amp;#60;b&amp;gt; &amp;eacute;t&amp;eacute; &amp;mdash; &amp;#x2615;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;"/></map>)")));
  EXPECT_EQ(Tree(world.Root()), "&#60;b> \u00E9t\u00E9 \u2014 \u2615");
}

TEST_F(FreemindReaderTest, AMapThatNamesNoEncodingIsReadAsLatin1WhenItIsNotUTF8) {
  ScopedInstall<ScriptedDialogs> dialogs;
  TemporaryFolder folder;
  // The byte E9 before a quotation mark is not valid UTF-8, but is é in Latin-1. The three files
  // differ in what they declare: nothing, Latin-1, or UTF-8.
  const struct {
    const char* name;
    std::string bytes;
    bool read;
  } cases[] = {
      {"latin.mm", "<map><node TEXT=\"Caf\xE9\"/></map>", true},
      {"declared.mm", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><map><node TEXT=\"Caf\xE9\"/></map>",
       true},
      // A file that says it is UTF-8 and is not stays refused.
      {"lying.mm", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><map><node TEXT=\"Caf\xE9\"/></map>",
       false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // A new world for each file, so that the tree compared below holds this file's notes and no
    // others.
    NoteWorld fresh;
    FreemindReader reading(fresh.Root());
    const SFile file = SFile::At(folder.Write(each.name, each.bytes));
    EXPECT_EQ(reading.ReadFile(file), each.read);
    if (each.read) {
      EXPECT_EQ(Tree(fresh.Root()), "Caf\u00E9");
    }
  }
}

}  // namespace
