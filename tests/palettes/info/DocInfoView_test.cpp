// The Document Info window: the counts of a document whose notes, links of
// every kind, aliases, agents, adornments and keywords are known, the root
// never counted; every change counting again; the earlier product's variant
// with its four counts only; the agents' time in whole milliseconds.
#include "palettes/info/DocInfoView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "document/ViewFactory.h"
#include "palettes/AttributePaletteTest.h"

namespace {

// Two user attributes (the keywords of the program's own documents); root,
// A (three words, prototype Proto), B (one word), Proto, three aliases of A,
// an agent that finds nothing, an adornment; a plain, a named, a text, a web
// and a prototype link.
constexpr const char* kDocument = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<attrib Name="Status" parent="User" editable="1" type="0" default="" />
<attrib Name="Effort" parent="User" editable="1" type="2" default="" />
<item ID="1" Creator="test" >
<attribute name="Name" >Desk</attribute>
<item ID="2" Creator="test" >
<attribute name="Name" >A</attribute>
<text >alpha beta gamma</text>
</item>
<item ID="3" Creator="test" >
<attribute name="Name" >B</attribute>
<text >delta</text>
</item>
<item ID="4" Creator="test" >
<attribute name="Name" >Proto</attribute>
</item>
<item ID="5" Creator="test" >
<attribute name="Alias" >2</attribute>
</item>
<item ID="6" Creator="test" >
<attribute name="Alias" >2</attribute>
</item>
<item ID="7" Creator="test" >
<attribute name="Alias" >2</attribute>
</item>
<agent ID="8" Creator="test" >
<attribute name="Name" >Finder</attribute>
<attribute name="AgentQuery" >$Name==&quot;nothing at all&quot;</attribute>
</agent>
<adornment ID="9" Creator="test" >
<attribute name="Name" >Area</attribute>
</adornment>
</item>
<links >
<link name="" sourceid="2" sourcecreator="test" sstart="-1" slen="0" style="0" destid="3" destcreator="test" />
<link name="agree" sourceid="3" sourcecreator="test" sstart="-1" slen="0" style="0" destid="2" destcreator="test" />
<link name="" sourceid="3" sourcecreator="test" sstart="0" slen="5" style="0" destid="4" destcreator="test" />
<link name="source" sourceid="2" sourcecreator="test" sstart="-1" slen="0" style="0" destid="3" destcreator="test" URL="https://example.com/a" />
<link name="prototype" sourceid="2" sourcecreator="test" sstart="-1" slen="0" style="0" destid="4" destcreator="test" />
</links>
</lorrimond>
)";

class DocInfoTest : public AttributePaletteTest {
 protected:
  DocInfoTest() { DocInfoView::Register(); }

  // The document read from the text as a person opens a file.
  TovraDoc* Read() {
    const std::filesystem::path file = user.Home() / "Counted.lrd";
    std::ofstream(file, std::ios::binary) << kDocument;
    SFile location(file);
    TovraDoc* read = TovraDoc::Create(&application, location, false);
    read->Testing(true);
    return read;
  }
  static std::vector<std::string> Counts(DocInfoView* window) {
    std::vector<std::string> counts;
    for (const PaneIDT pane : {DocInfoView::nodeCountPaneID, DocInfoView::linkCountPaneID,
                               DocInfoView::keyCountPaneID, DocInfoView::wordCountPaneID, DocInfoView::kAgentCount,
                               DocInfoView::kAliasCount}) {
      counts.push_back(window->GetStaticText(pane));
    }
    return counts;
  }
};

TEST_F(DocInfoTest, TheWindowCountsTheDocumentsNotesLinksKeywordsWordsAgentsAndAliases) {
  TovraDoc* counted = Read();
  Hypertext* read = counted->GetHypertext();
  auto* window = dynamic_cast<CDocInfoView*>(ViewFactory::Create(read, ViewFactory::kDocumentInfo, nullptr, false));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetType(), DocInfoView::kKind);
  EXPECT_EQ(window->GetDescriptor(), "Info: Counted");
  EXPECT_EQ(window->GetStaticText(DocInfoView::keyCountPaneID + DocInfoView::kCaptionOffset), "User attributes:");
  // Eight notes beside the root; the aliases add no words of their own.
  EXPECT_EQ(Counts(window), (std::vector<std::string>{"8", "5", "2", "4", "1", "3"}));
  EXPECT_EQ(window->GetStaticText(DocInfoView::kAgentTime),
            std::to_string(CDocInfoView::Milliseconds(counted->AgentUpdateDuration())) + " msec");

  // Any change counts again.
  Node* made = read->MakeNode("C", read->Root(), nullptr, 0, 0);
  made->SetText("epsilon zeta");
  made->Changed(4);
  EXPECT_EQ(Counts(window), (std::vector<std::string>{"9", "5", "2", "6", "1", "3"}));
}

TEST_F(DocInfoTest, TheEarlierProductsVariantShowsFourCounts) {
  DocInfoView* window = DocInfoView::CreateDocInfoView(model, nullptr, document);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(dynamic_cast<CDocInfoView*>(window), nullptr);
  EXPECT_EQ(window->GetStaticText(DocInfoView::nodeCountPaneID), "3");
  EXPECT_EQ(window->GetStaticText(DocInfoView::linkCountPaneID), "0");
  for (const PaneIDT pane : {DocInfoView::kAgentTime, DocInfoView::kAgentCount, DocInfoView::kAliasCount}) {
    EXPECT_FALSE(window->GetPane(pane)->IsVisible()) << pane;
  }
}

TEST(DocInfoMilliseconds, TheAgentsTimeIsWholeMillisecondsWithinThirtyTwoBits) {
  const std::uint32_t most = std::numeric_limits<std::uint32_t>::max();
  const std::pair<double, std::uint32_t> cases[] = {
      {0.25, 250}, {0.0, 0}, {-1.0, 0}, {1.0009, 1000}, {5e6, most}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(CDocInfoView::Milliseconds(seconds), shown) << seconds;
}

}  // namespace
