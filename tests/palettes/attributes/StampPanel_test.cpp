// The Stamps panel: stamps made, changed and deleted from the palette, kept in
// name order in the document and its Stamps menu, and saved with the document.
#include "palettes/attributes/StampPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "framework/menus/MenuResource.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/StampMenu.h"
#include "model/notes/NodeVector.h"
#include "palettes/AttributePaletteTest.h"
#include "palettes/attributes/PanelList.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Makes, changes and deletes stamps through the panel and checks them in three places: the list's
// rows, the document's vector of stamps and the Stamps menu. The menu is shared static state that
// is given the address of that vector, so the constructor disposes of an earlier menu before
// installing this one, and the destructor disposes of it again while the base fixture still
// exists. Most tests begin with ClearStamps, so that the stamps they count are their own.
class StampPanelTest : public AttributePaletteTest {
 protected:
  StampPanelTest() {
    MenuResource::Register(StampMenu::kMenuID, {"Stamps", {}});
    StampMenu::Dispose();
    StampMenu::Install(&Model().GetStamps());
    palette = OpenPalette();
    panel = dynamic_cast<StampPanel*>(palette->Panel(AttributeView::stampPanel));
    list = panel->Get<PanelList>(StampPanel::kList);
  }

  // The user fills in the fields and presses the button.
  void Make(const std::string& name, const std::string& action) {
    // Nothing may stay selected here, since with a stamp chosen the button reads "Change" and not
    // "Create".
    list->UnselectAllCells();
    panel->SetEditText(StampPanel::kName, name);
    panel->SetEditText(StampPanel::kAction, action);
    Press(panel, StampPanel::kApply);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Stamp& stamp : Model().GetStamps()) names.push_back(stamp.GetName());
    return names;
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) rows.push_back(list->GetText(row));
    return rows;
  }
  // Const so that Names can call it. The cast is to a reference, so a model of another class
  // throws instead of giving null.
  Tovra& Model() const { return dynamic_cast<Tovra&>(*model); }
  ~StampPanelTest() override { StampMenu::Dispose(); }

  AttributeView* palette = nullptr;
  StampPanel* panel = nullptr;
  PanelList* list = nullptr;
};

TEST_F(StampPanelTest, StampsAreListedAndKeptInByteOrderCapitalsFirst) {
  Model().ClearStamps();
  // Made out of order on purpose. By bytes A is 65, a is 97 and b is 98, which gives A, a, b; an
  // order that ignored case could not tell A from a.
  Make("b", "$Color=\"blue\"");
  Make("A", "$Color=\"red\"");
  Make("a", "$Color=\"green\"");
  EXPECT_THAT(Rows(), ElementsAre("A", "a", "b"));
  EXPECT_THAT(Names(), ElementsAre("A", "a", "b"));
  EXPECT_TRUE(StampMenu::Shows(&Model().GetStamps()));
  Stamp first;
  // The stamps are the last items of the menu. With three of them the last is at GetCount() and
  // the first two places before it, whatever number of items comes ahead.
  ASSERT_TRUE(StampMenu::Get(StampMenu::GetCount() - 2, first));
  EXPECT_EQ(first.GetName(), "A");
}

TEST_F(StampPanelTest, ChoosingAStampShowsItsActionAndChangingItKeepsItsPlace) {
  Model().ClearStamps();
  Make("Done", "$Checked=true");
  Make("Urgent", "$Color=\"red\"");
  ASSERT_TRUE(list->SelectText("Done"));
  EXPECT_EQ(panel->GetEditText(StampPanel::kName), "Done");
  EXPECT_EQ(panel->GetEditText(StampPanel::kAction), "$Checked=true");
  EXPECT_EQ(panel->GetControl(StampPanel::kApply)->GetDescriptor(), "Change");
  panel->SetEditText(StampPanel::kAction, "$Checked=false");
  Press(panel, StampPanel::kApply);
  EXPECT_THAT(Names(), ElementsAre("Done", "Urgent"));
  EXPECT_EQ(Model().GetStamp("Done").GetAction(), "$Checked=false");
  // Dropping the selection is enough to turn the button back to "Create".
  list->UnselectAllCells();
  EXPECT_EQ(panel->GetControl(StampPanel::kApply)->GetDescriptor(), "Create");
}

TEST_F(StampPanelTest, AnEmptyNameIsProposedAndAnEmptyActionStoresNothing) {
  Model().ClearStamps();
  // With both fields empty the panel writes its proposed name into the name field but stores no
  // stamp. The second try has a name of its own, so there it is the empty action alone that
  // prevents storing.
  Make("", "");
  EXPECT_EQ(panel->GetEditText(StampPanel::kName), StampPanel::kUntitled);
  EXPECT_TRUE(Names().empty());
  Make("Later", "");
  EXPECT_TRUE(Names().empty());
}

TEST_F(StampPanelTest, DeletingRemovesOnlyTheFirstStampOfTheName) {
  Model().ClearStamps();
  // Two stamps of one name go straight into the vector, and Rebuild then lists them. Their actions
  // differ, so the one left can be recognised: red was first and goes, blue stays.
  Model().GetStamps().push_back(Stamp("Twice", "$Color=\"red\""));
  Model().GetStamps().push_back(Stamp("Twice", "$Color=\"blue\""));
  panel->Rebuild();
  ASSERT_TRUE(list->SelectText("Twice"));
  Press(panel, StampPanel::kDelete);
  ASSERT_EQ(Model().GetStamps().size(), 1u);
  EXPECT_EQ(Model().GetStamps()[0].GetAction(), "$Color=\"blue\"");
}

// Otherwise closing the document, or autosaving it, would pass over the edit.
TEST_F(StampPanelTest, EveryEditOfTheStampsMarksTheDocumentChanged) {
  Model().ClearStamps();
  Make("Done", "$Checked=true");
  // The order matters: "deleted" removes the Urgent that "made" adds, while "changed" works on the
  // Done made before the loop. That leaves Done alone at the end.
  const struct {
    const char* edit;
    std::function<void()> make;
  } edits[] = {
      {"made", [&] { Make("Urgent", "$Color=\"red\""); }},
      {"changed",
       [&] {
         ASSERT_TRUE(list->SelectText("Done"));
         panel->SetEditText(StampPanel::kAction, "$Checked=false");
         Press(panel, StampPanel::kApply);
       }},
      {"deleted",
       [&] {
         ASSERT_TRUE(list->SelectText("Urgent"));
         Press(panel, StampPanel::kDelete);
       }},
  };
  for (const auto& [edit, make] : edits) {
    document->SetModified(false);
    make();
    EXPECT_TRUE(document->IsModified()) << "a stamp " << edit;
  }
  EXPECT_THAT(Names(), ElementsAre("Done"));

  // A stamp without an action is not made: nothing changed.
  document->SetModified(false);
  Make("Empty", "");
  EXPECT_FALSE(document->IsModified());
}

TEST_F(StampPanelTest, TheStampsMadeAreSavedWithTheDocument) {
  Model().ClearStamps();
  Make("Urgent", "$Color=\"red\";$Badge=\"flag\"");
  const std::string saved = Saved();
  EXPECT_THAT(saved, HasSubstr("Urgent"));
  // The quotes of the action are escaped in the saved text, so the search is for the escaped form;
  // the plain one would not be found.
  EXPECT_THAT(saved, HasSubstr("$Badge=&quot;flag&quot;"));
}

TEST_F(StampPanelTest, AStampMadeHereIsAppliedFromTheStampsMenu) {
  // The action is a piece of the action language, which has to be installed before the menu can
  // run it.
  AgentActionLanguage::Install();
  Model().ClearStamps();
  Make("Urgent", "$Color=\"red\"");
  // With a single stamp, the last item of the menu is that stamp.
  ASSERT_TRUE(StampMenu::Do(StampMenu::kMenuID, StampMenu::GetCount(), NodeVector(std::vector<Node*>{plans})));
  EXPECT_EQ(plans->GetString("Color"), "red");
}

}  // namespace
