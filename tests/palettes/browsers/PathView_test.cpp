// The Paths window: the paths of the document by name, the notes on the
// chosen one, and a path renamed from its field, which renames every link on
// it and is kept in the saved document; long and multi-line names, and
// documents without links or that cannot be edited.
#include "palettes/browsers/PathView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/ViewFactory.h"
#include "framework/controls/LEditText.h"
#include "model/links/LinkTypes.h"
#include "palettes/LinkBrowserTest.h"
#include "palettes/attributes/PanelList.h"
#include "views/map/NodeList.h"

using testing::ElementsAre;

namespace {

// Tests the window on four links: two named "agree" (Garden to Plans, Plans to Market), one
// without a name and one named "example", both from Plans to Garden. The helpers choose a path,
// rename it through the window's controls and read back both lists, while LinkNames reads the
// model itself, so a rename is checked apart from what the window shows.
class PathViewTest : public LinkBrowserTest {
 protected:
  PathViewTest() { PathView::Register(); }

  PathView* Open() { return PathView::CreatePathView(model, plans, document); }
  static std::vector<std::string> PathNames(PathView& window) {
    auto* list = window.Get<PanelList>(PathView::kPathList);
    std::vector<std::string> names;
    // Rows count from 1, so the loop includes CountRows() itself.
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) names.push_back(list->GetText(row));
    return names;
  }
  static std::vector<std::string> NotesShown(PathView& window) {
    auto* list = window.Get<NodeList>(PathView::kNoteList);
    std::vector<std::string> names;
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) names.push_back(list->GetNode({row, 1})->Name());
    return names;
  }
  static void ChoosePath(PathView& window, const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test carries on with whatever path was
    // chosen before.
    ASSERT_TRUE(window.Get<PanelList>(PathView::kPathList)->SelectText(name)) << name;
  }
  // Setting the field's text renames nothing by itself; the click on the button carries it out.
  static void Rename(PathView& window, const std::string& name) {
    window.Get<LEditText>(PathView::kNameField)->SetText(name);
    window.GetControl(PathView::kRenameButton)->SimulateHotSpotClick();
  }
  std::vector<std::string> LinkNames() const {
    std::vector<std::string> names;
    for (const Link* link : model->Links()->All()) names.push_back(link->Name());
    return names;
  }
};

TEST_F(PathViewTest, ThePathsAreListedByNameWithTheNotesOfTheChosenOne) {
  PathView* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetType(), ViewFactory::kPaths);
  EXPECT_EQ(window->GetDescriptor(), "Paths");
  EXPECT_EQ(window->GetParentNode(), desk) << "the window views the root whatever note it was asked for";
  // Four links give three rows, because the two named "agree" share one path and the link with an
  // empty name is shown as "<untitled>".
  EXPECT_THAT(PathNames(*window), ElementsAre("<untitled>", "agree", "example"));
  ChoosePath(*window, "agree");
  EXPECT_EQ(window->GetEditText(PathView::kNameField), "agree");
  // The notes come in the order the links join them, Garden to Plans and Plans to Market; by name,
  // Market would come before Plans.
  EXPECT_THAT(NotesShown(*window), ElementsAre("Garden", "Plans", "Market"));
  ChoosePath(*window, "<untitled>");
  // The field shows the real, empty name and not the placeholder from the list.
  EXPECT_EQ(window->GetEditText(PathView::kNameField), "");
  // Selecting the row and sending the message are separate steps here: the message makes the
  // document's selection follow the list.
  window->Get<NodeList>(PathView::kNoteList)->Select(garden);
  window->ListenToMessage(msg_RowsChosen, nullptr);
  EXPECT_TRUE(garden->IsSelected());
  window->ListenToMessage(msg_LocateChosen, nullptr);
  EXPECT_THAT(opened, ElementsAre("open 5 Garden"));
}

TEST_F(PathViewTest, RenamingAPathRenamesEveryLinkOnItAndIsSaved) {
  PathView* window = Open();
  ChoosePath(*window, "agree");
  Rename(*window, "concur");
  // The first and last links were both "agree" and change together; the other two keep their
  // names.
  EXPECT_THAT(LinkNames(), ElementsAre("concur", "", "example", "concur"));
  EXPECT_THAT(PathNames(*window), ElementsAre("<untitled>", "concur", "example"));
  EXPECT_EQ(window->Get<PanelList>(PathView::kPathList)->GetSelectedRow(), 0u) << "no path is chosen afterwards";
  // Since a rename leaves no path chosen, each further rename has to choose its path first.
  ChoosePath(*window, "<untitled>");
  Rename(*window, "plain");
  // Choosing "<untitled>" reaches the link whose name is empty, and only that one becomes "plain".
  EXPECT_THAT(LinkNames(), ElementsAre("concur", "plain", "example", "concur"));
  // A label of a link type gives the links that type's name.
  model->GetLinkTypes()->Add("cite", "cites", PColor::Black(), "black", true, true, LinkStyle());
  ChoosePath(*window, "example");
  Rename(*window, "cites");
  EXPECT_THAT(LinkNames(), ElementsAre("concur", "plain", "cite", "concur"));
  Hypertext* again = SavedAndReopened();
  ASSERT_NE(again, nullptr);
  EXPECT_THAT(OutboundNames(again->FindNodeNamed("Plans")), ElementsAre("concur>Market", "plain>Garden", "cite>Garden"));
}

TEST_F(PathViewTest, ALongNameIsKeptWholeAndLineBreaksBecomeBlanks) {
  PathView* window = Open();
  std::string longName;
  for (int i = 0; i < 100; ++i) longName += "\u00e9t\u00e9";
  // Each round adds two accented letters of two bytes and a plain t, five bytes in UTF-8, so 100
  // rounds make 500. The check confirms that the literal was encoded that way.
  ASSERT_EQ(longName.size(), 500u);
  ChoosePath(*window, "agree");
  Rename(*window, longName);
  // Both links of the path must hold the full name, not just the first one found.
  EXPECT_EQ(agree->Name(), longName);
  EXPECT_EQ(back->Name(), longName);
  ChoosePath(*window, "example");
  Rename(*window, "two\nlines");
  EXPECT_EQ(anchored->Name(), "two lines");
  Hypertext* again = SavedAndReopened();
  ASSERT_NE(again, nullptr);
  // The file keeps all 500 bytes, the blank put in place of the line break, and the empty name of
  // the link that was never renamed.
  EXPECT_THAT(OutboundNames(again->FindNodeNamed("Plans")),
              ElementsAre(longName + ">Market", ">Garden", "two lines>Garden"));
}

TEST_F(PathViewTest, ADocumentWithoutLinksAndOneThatCannotBeEdited) {
  for (Link* link : model->Links()->All()) model->Links()->Delete(link);
  PathView* window = Open();
  EXPECT_TRUE(PathNames(*window).empty());
  // With no path to choose, neither renaming nor opening has anything to act on, and both messages
  // must pass without effect.
  window->ListenToMessage(msg_RenamePath, nullptr);
  window->ListenToMessage(msg_LocateChosen, nullptr);
  EXPECT_TRUE(opened.empty());
  // The window stays open while the link is made, so its list has to follow the model.
  MakeLink(plans, market, "agree");
  EXPECT_THAT(PathNames(*window), ElementsAre("agree")) << "a new link rebuilds the list";
  // The preference is set before the second window opens, and that window comes up with its rename
  // button hidden.
  document->GetPreferences().readOnly = true;
  PathView* reader = Open();
  EXPECT_FALSE(reader->GetPane(PathView::kRenameButton)->IsVisible());
  ChoosePath(*reader, "agree");
  // The helper still fills the field and clicks the hidden button, so this checks that the link
  // keeps its name even when the click is delivered.
  Rename(*reader, "other");
  EXPECT_THAT(LinkNames(), ElementsAre("agree"));
}

}  // namespace
