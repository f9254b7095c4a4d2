#include "document/import/FreemindReader.h"

#include <gtest/gtest.h>

#include <string>

#include "document/import/ImportedTree.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "prefs/Prefs.h"
#include "support/NoteWorld.h"
#include "support/ScriptedDialogs.h"

using imported_tree::CountBelow;
using imported_tree::Fixture;
using imported_tree::Tree;

namespace {

class FreemindReaderTest : public testing::Test {
 protected:
  ~FreemindReaderTest() override { Prefs::SetGlobalPrefs(nullptr); }
  Node* Note(const std::string& name) { return world.model.FindNodeNamed(name); }

  NoteWorld world;
  FreemindReader reader{world.Root()};
};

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
  EXPECT_FALSE(Note("Tassen")->HasImmediate("NameColor"));
  // Notes holding others are 6 units square; leaves keep the usual size.
  for (const char* name : {"Kaffee \u2615", "Bohnen"}) {
    EXPECT_EQ(Note(name)->GetWidth(), 6.0) << name;
    EXPECT_EQ(Note(name)->GetHeight(), 6.0) << name;
  }
  EXPECT_FALSE(Note("Arabica")->HasImmediate("Width"));
}

TEST_F(FreemindReaderTest, SmallLabelSizesCountAsNine) {
  Prefs::Get().SetMapLabelSize(6);
  ASSERT_TRUE(reader.Parse(std::string(R"(<map><node TEXT="x"><font SIZE="18"/></node></map>)")));
  EXPECT_EQ(Note("x")->GetLong("MapTextSize"), 200);
}

TEST_F(FreemindReaderTest, TextThatIsNoMapBuildsNothing) {
  for (const std::string& text :
       {std::string(""), std::string("<map version=\"1.0.1\"></map>"),
        std::string(kMap).substr(0, 120), std::string("<opml><body/></opml>"),
        std::string("just words")}) {
    SCOPED_TRACE(text);
    FreemindReader fresh(world.Root());
    bool read = true;
    try {
      read = fresh.Parse(text);
    } catch (const Failure&) {
      read = false;
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(world.Root()->Son(), nullptr);
  }
}

TEST_F(FreemindReaderTest, AMapWrittenByAMindMapperKeepsItsNesting) {
  ScopedInstall<ScriptedDialogs> dialogs;
  ASSERT_TRUE(reader.Parse(SFile::At(Fixture("mm2wordml_utf8_TEMPLATE.mm"))));
  EXPECT_EQ(CountBelow(world.Root()), 24);
  EXPECT_EQ(Note("Chapter 1.1.1.1")->Father()->Name(), "Chapter 1.1.1");
  EXPECT_NE(Note("is exported with \"Normal\" style."), nullptr);
  EXPECT_NE(Note("this node becomes a normal paragraph\neven though it's above the defaultlevel"),
            nullptr);
  EXPECT_EQ(Tree(world.Root()).substr(0, 44), "Example of map exportable to Word{Chapter 1{");
}

}  // namespace
