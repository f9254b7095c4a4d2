// The Links window of the program's own documents: a note's outbound links
// sorted by text anchor and destination, a link's type and properties changed
// from the fields below the list, links deleted and reordered by dragging
// rows, each undone and found in the saved document; the window follows a
// destination deleted behind its back, and opens nothing for the root.
#include "palettes/browsers/LinkView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/ViewFactory.h"
#include "framework/commanders/EventRecord.h"
#include "framework/controls/LEditText.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/LinkTypes.h"
#include "palettes/LinkBrowserTest.h"
#include "palettes/browsers/LinkList.h"
#include "palettes/PaletteDrags.h"
#include "textwindow/LinkDragTask.h"

using testing::ElementsAre;

namespace {

class LinkViewTest : public LinkBrowserTest {
 protected:
  LinkViewTest() {
    LinkView::Register();
    model->GetLinkTypes()->GetForLabel("disagree", true);
  }

  CLinkView* Open(Node* note) { return CLinkView::CreateLinkView(model, note, document); }
  // The rows as "label>destination".
  static std::vector<std::string> Rows(const LinkView& window) {
    std::vector<std::string> rows;
    LinkList* list = window.List();
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) {
      const Link* link = list->GetLink({row, 1});
      rows.push_back(link->Label() + ">" + (link->IsWebLink() ? "(web)" : link->DestNode()->Name()));
    }
    return rows;
  }
  static bool Key(LinkView& window, char32_t character) {
    EventRecord key;
    key.what = EventRecord::kKeyDown;
    key.character = character;
    return window.HandleKeyPress(key);
  }
  static void Choose(LinkView& window, std::uint32_t row) { window.List()->SelectCell({row, 1}); }
  // A row of the list dragged out and let go over another row's upper or
  // lower half.
  static bool DragRow(LinkView& window, std::uint32_t from, std::uint32_t onto, bool lowerHalf) {
    LinkList& list = *window.List();
    SRect fromRect, ontoRect;
    list.GetLocalCellRect({from, 1}, fromRect);
    list.GetLocalCellRect({onto, 1}, ontoRect);
    const std::int32_t v = lowerHalf ? ontoRect.Bottom() - 2 : ontoRect.Top() + 2;
    bool taken = false;
    // The drop lands while the drag runs, as a drop on the list does.
    const auto drop = [&](const QMimeData& data) {
      DragReference drag;
      drag.data = &data;
      drag.attributes = Drag::kInsideSenderApplication | Drag::kLeftSenderWindow;
      taken = Drag::IsItemAcceptable(drag, 1, &list) && Drag::ReceiveItem(drag, 1, SRect(20, v, 21, v + 1), &list);
      return taken;
    };
    const std::unique_ptr<QMimeData> carried = palette_drags::DragFrom(
        [&] {
          // A press far away first, so that the row's press is no double click.
          SPoint away(list.GetFrame().Width() - 4, list.GetFrame().Height() - 4);
          list.LocalToPortPoint(away);
          Click(&window, away);
          SPoint at(fromRect.Left() + 30, fromRect.Top() + 5);
          list.LocalToPortPoint(at);
          Click(&window, at);
        },
        drop);
    return carried != nullptr && taken;
  }
};

TEST_F(LinkViewTest, TheRowsAreTheNotesOutboundLinksSortedByAnchorThenDestination) {
  CLinkView* window = Open(plans);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetType(), ViewFactory::kLinks);
  EXPECT_EQ(window->GetDescriptor(), "Links: Plans");
  EXPECT_THAT(Rows(*window), ElementsAre(">Garden", "agree>Market", "example>Garden"));
  EXPECT_TRUE(CLinkView::LinkBrowserComparator(nullptr, agree));
  EXPECT_FALSE(CLinkView::LinkBrowserComparator(agree, agree));
  Node* alpha = model->MakeNode("Alpha", desk, nullptr, 0, 0);
  Node* beta = model->MakeNode("beta", desk, nullptr, 0, 0);
  const Link* toBeta = MakeLink(market, beta, "");
  const Link* toAlpha = MakeLink(market, alpha, "");
  EXPECT_TRUE(CLinkView::LinkBrowserComparator(toAlpha, toBeta)) << "capitals sort before small letters";
  EXPECT_FALSE(CLinkView::LinkBrowserComparator(toBeta, toAlpha));
}

TEST_F(LinkViewTest, TheRootANoteWithoutLinksAndAReadOnlyDocument) {
  EXPECT_EQ(Open(desk), nullptr);
  CLinkView* empty = Open(market);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->List()->CountRows(), 0u);
  EXPECT_FALSE(Key(*empty, EventRecord::kDownArrowChar) && empty->List()->SelectedLink() != nullptr);
  EXPECT_TRUE(Key(*empty, EventRecord::kBackspaceChar));
  EXPECT_TRUE(Key(*empty, EventRecord::kReturnChar));
  empty->ListenToMessage(msg_LinkDoubleClick, nullptr);
  EXPECT_TRUE(opened.empty());

  document->GetPreferences().readOnly = true;
  CLinkView* reader = Open(plans);
  ASSERT_NE(reader, nullptr);
  EXPECT_FALSE(reader->GetPane(LinkView::kEditingArea)->IsVisible());
  EXPECT_FALSE(reader->GetPane(LinkView::kChangeButton)->IsVisible());
  EXPECT_GT(reader->GetPane(LinkView::kListArea)->GetFrame().Height(), empty->GetPane(LinkView::kListArea)->GetFrame().Height());
  Choose(*reader, 1);
  EXPECT_TRUE(Key(*reader, EventRecord::kBackspaceChar));
  EXPECT_EQ(plans->OutboundLinks().size(), 3u) << "nothing is deleted in a document that cannot be edited";
}

TEST_F(LinkViewTest, ChoosingATypeFillsTheNameAndTheChangeButtonChangesTheLinkUndoably) {
  CLinkView* window = Open(plans);
  Choose(*window, 2);
  auto* name = window->Get<LEditText>(LinkView::kNameField);
  EXPECT_EQ(name->GetText(), "agree");
  EXPECT_TRUE(window->GetPane(LinkView::kChangeButton)->IsEnabled());
  window->SelectPopupButtonChoice(LinkView::kTypePopup, "disagree");
  EXPECT_EQ(name->GetText(), "disagree");
  EXPECT_EQ(agree->Name(), "agree") << "choosing a type only fills the field";
  window->SetEditText(LinkView::kTitleField, "Why");
  window->SetCtlValue(LinkView::kStylePopup, 4);
  window->GetControl(LinkView::kChangeButton)->SimulateHotSpotClick();
  EXPECT_EQ(agree->Name(), "disagree");
  EXPECT_EQ(agree->Title(), "Why");
  EXPECT_EQ(agree->GetStyleImmediate(), LinkStyle(2));
  EXPECT_EQ(window->List()->SelectedLink(), agree) << "the changed link stays chosen";
  ASSERT_TRUE(Undo());
  EXPECT_EQ(agree->Name(), "agree");
  EXPECT_EQ(agree->Title(), "");
  ASSERT_TRUE(Redo());

  // Return changes the link to a typed name, a label or a new type.
  Choose(*window, 1);
  name->SetText("cites");
  EXPECT_TRUE(Key(*window, EventRecord::kReturnChar));
  EXPECT_EQ(plain->Name(), "cites");
  EXPECT_TRUE(dynamic_cast<Tovra&>(*model).GetLinkTypes()->Has("cites"));
  // An emptied field leaves the link without a name and makes no type.
  Choose(*window, 3);
  const std::size_t types = model->GetLinkTypes()->size();
  name->SetText("");
  EXPECT_TRUE(Key(*window, EventRecord::kReturnChar));
  EXPECT_EQ(anchored->Name(), "");
  EXPECT_EQ(model->GetLinkTypes()->size(), types);
  ASSERT_TRUE(Undo());

  Hypertext* again = SavedAndReopened();
  ASSERT_NE(again, nullptr);
  EXPECT_THAT(OutboundNames(again->FindNodeNamed("Plans")),
              ElementsAre("disagree>Market", "cites>Garden", "example>Garden"));
  EXPECT_EQ(again->FindNodeNamed("Plans")->OutboundLinks()[0]->Title(), "Why");
}

TEST_F(LinkViewTest, BackspaceDeletesTheChosenLinkAndUndoBringsItBack) {
  CLinkView* window = Open(plans);
  Choose(*window, 2);
  EXPECT_TRUE(Key(*window, EventRecord::kBackspaceChar));
  EXPECT_THAT(OutboundNames(plans), ElementsAre(">Garden", "example>Garden"));
  EXPECT_THAT(Rows(*window), ElementsAre(">Garden", "example>Garden"));
  ASSERT_TRUE(Undo());
  EXPECT_THAT(OutboundNames(plans), ElementsAre("agree>Market", ">Garden", "example>Garden"));
  EXPECT_THAT(Rows(*window), ElementsAre(">Garden", "agree>Market", "example>Garden"));
  Choose(*window, 1);
  window->ProcessCommand(cmd_Clear);
  Hypertext* again = SavedAndReopened();
  ASSERT_NE(again, nullptr);
  EXPECT_THAT(OutboundNames(again->FindNodeNamed("Plans")), ElementsAre("agree>Market", "example>Garden"));
}

TEST_F(LinkViewTest, ARowDraggedOntoAnotherMovesItsLinkBeforeOrAfterThatRowsLink) {
  CLinkView* window = Open(plans);
  window->Show();
  // Rows: >Garden, agree>Market, example>Garden; link order agree, plain, anchored.
  ASSERT_TRUE(DragRow(*window, 3, 2, false));
  EXPECT_THAT(OutboundNames(plans), ElementsAre("example>Garden", "agree>Market", ">Garden"));
  ASSERT_TRUE(Undo());
  EXPECT_THAT(OutboundNames(plans), ElementsAre("agree>Market", ">Garden", "example>Garden"));
  ASSERT_TRUE(DragRow(*window, 2, 2, true));
  EXPECT_THAT(OutboundNames(plans), ElementsAre("agree>Market", ">Garden", "example>Garden")) << "dropped on itself";
  ASSERT_TRUE(DragRow(*window, 2, 3, true));
  EXPECT_THAT(OutboundNames(plans), ElementsAre(">Garden", "example>Garden", "agree>Market"));
  Hypertext* again = SavedAndReopened();
  ASSERT_NE(again, nullptr);
  EXPECT_THAT(OutboundNames(again->FindNodeNamed("Plans")), ElementsAre(">Garden", "example>Garden", "agree>Market"));
}

TEST_F(LinkViewTest, ADestinationDeletedWhileTheWindowShowsItsLinkLeavesTheList) {
  CLinkView* window = Open(plans);
  Choose(*window, 2);
  ASSERT_EQ(window->List()->SelectedLink(), agree);
  model->AttemptToDelete(market);
  EXPECT_THAT(Rows(*window), ElementsAre(">Garden", "example>Garden"));
  window->ListenToMessage(msg_LinkDoubleClick, nullptr);
  EXPECT_TRUE(Key(*window, EventRecord::kReturnChar));
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(Undo());
  EXPECT_THAT(Rows(*window), ElementsAre(">Garden", "agree>Market", "example>Garden"));
  Choose(*window, 2);
  window->ListenToMessage(msg_LinkDoubleClick, nullptr);
  EXPECT_THAT(opened, ElementsAre("open 5 Market"));
}

TEST_F(LinkViewTest, KeysMoveTheChosenRowWithinTheList) {
  for (int i = 0; i < 12; ++i) MakeLink(plans, garden, "more" + std::to_string(i));
  CLinkView* window = Open(plans);
  LinkList& list = *window->List();
  EXPECT_TRUE(Key(*window, EventRecord::kUpArrowChar));
  EXPECT_EQ(list.GetFirstSelectedCell().row, 1u) << "up on the first row stays there";
  EXPECT_TRUE(Key(*window, EventRecord::kEndChar));
  EXPECT_EQ(list.GetFirstSelectedCell().row, list.CountRows());
  EXPECT_TRUE(Key(*window, EventRecord::kHomeChar));
  EXPECT_TRUE(Key(*window, EventRecord::kPageDownChar));
  EXPECT_EQ(list.GetFirstSelectedCell().row, 1u + std::uint32_t(list.GetFrame().Height() / list.GetRowHeight()));
  EXPECT_EQ(window->Get<LEditText>(LinkView::kNameField)->GetText(), list.SelectedLink()->Name());
}

// The arrow keys move among the rows and nothing else: neither the document's
// selection nor the note the window shows, whether or not the list has rows.
TEST_F(LinkViewTest, ArrowKeysNeverMoveTheDocumentsSelectionOrTheWindowsNote) {
  for (Node* shown : {plans, market}) {
    SCOPED_TRACE(shown->Name());
    CLinkView* window = Open(shown);
    ASSERT_NE(window, nullptr);
    model->Selection()->SetSelection(market, false);
    for (const char32_t key : {EventRecord::kLeftArrowChar, EventRecord::kRightArrowChar, EventRecord::kUpArrowChar,
                               EventRecord::kDownArrowChar}) {
      Key(*window, key);
      EXPECT_EQ(model->Selection()->GetSelectedCell(), market) << std::uint32_t(key);
      EXPECT_EQ(window->GetParentNode(), shown) << std::uint32_t(key);
    }
  }
  EXPECT_TRUE(opened.empty());
}

// The text link's anchor shows in its own blue in the fourth column.
TEST_F(LinkViewTest, ATextLinksAnchorIsDrawnInBlue) {
  CLinkView* window = Open(plans);
  window->Show();
  Choose(*window, 2);
  const QImage picture = Picture(window);
  int blue = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (pixel.blue() > 200 && pixel.red() < 120 && pixel.green() < 60) ++blue;
    }
  }
  EXPECT_GT(blue, 10);
}

}  // namespace
