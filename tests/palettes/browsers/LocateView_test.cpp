// The Locate window: every note but the root and the aliases in name order
// with letter case ignored, the note a typed start of a name leads to, Return
// opening the chosen note, the chosen row and the document's selection
// following each other, and notes deleted, duplicated, cut and pasted from
// the window, each undone and found in the saved document.
#include "palettes/browsers/LocateView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/ViewFactory.h"
#include "framework/commanders/EventRecord.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/AliasNode.h"
#include "palettes/LinkBrowserTest.h"
#include "views/map/NodeList.h"

using testing::ElementsAre;

namespace {

// Builds on the notes of LinkBrowserTest and adds four to Garden whose capitals are mixed, so that
// an order ignoring case differs from plain byte order. The tests drive the window through its own
// key, command and message handlers, then compare three views of the result: the window's rows,
// its chosen note and the document's selection.
class LocateViewTest : public LinkBrowserTest {
 protected:
  LocateViewTest() {
    LocateView::Register();
    for (const char* name : {"Apple", "banana", "Cherry", "cat"}) model->MakeNode(name, garden, nullptr, 0, 0);
    // Making the notes counts as set-up, so the document starts each test marked as unmodified.
    document->SetModified(false);
  }

  // The window opens on the model's first note, which is Plans until a test deletes it.
  LocateView* Open() { return LocateView::CreateLocateView(model, model->FirstNode(), document); }
  static std::vector<std::string> Rows(const LocateView& window) {
    std::vector<std::string> names;
    for (const Node* note : window.Notes()) names.push_back(note->Name());
    return names;
  }
  static std::string Chosen(const LocateView& window) {
    const Node* note = window.ChosenNode();
    return note != nullptr ? note->Name() : "none";
  }
  std::string Selected() const {
    const Node* note = model->Selection()->GetSelectedCell();
    return note != nullptr ? note->Name() : "none";
  }
  // Hands over one key-down event directly, without a desktop or focus. The result is the window's
  // own answer, true when it took the key.
  static bool Key(LocateView& window, char32_t character) {
    EventRecord key;
    key.what = EventRecord::kKeyDown;
    key.character = character;
    return window.HandleKeyPress(key);
  }
  // The characters typed, and the window choosing by them as it does at idle time.
  static void TypeName(LocateView& window, const std::string& text) {
    // Text left from an earlier call would otherwise run into the new one: "ca" followed by "cb"
    // would be looked up as "cacb".
    window.ClearTypeahead();
    for (const char c : text) Key(window, char32_t(c));
    window.DoTypeahead();
  }
};

TEST_F(LocateViewTest, EveryNoteButTheRootAndAliasesIsListedInNameOrderIgnoringCase) {
  AliasNode::CreateFor(market, plans, nullptr, 0, 0, true);
  // With the document's selection empty, the chosen row can come only from the note passed when
  // the window is opened.
  model->Selection()->SetSelection(nullptr, false);
  LocateView* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetType(), ViewFactory::kLocate);
  EXPECT_EQ(window->GetDescriptor(), "Locate");
  // The alias adds no row of its own, so there are seven names. "cat" comes before "Cherry"
  // because a sorts before h once case is ignored; byte order would put all the capitalised names
  // before "banana".
  EXPECT_THAT(Rows(*window), ElementsAre("Apple", "banana", "cat", "Cherry", "Garden", "Market", "Plans"));
  EXPECT_EQ(Chosen(*window), "Plans") << "the note the window opened on is chosen";
}

TEST_F(LocateViewTest, TypingTheStartOfANameChoosesTheNoteItLeadsTo) {
  LocateView* window = Open();
  // Text that begins no name still leads somewhere: "cb" falls between "cat" and "Cherry" and
  // gives "cat", the row above the gap. Case can still matter to the choice although the list
  // ignores it: "ca" gives "cat", but "Ca" gives "banana", one row higher.
  const std::pair<const char*, const char*> cases[] = {
      {"ca", "cat"}, {"cb", "cat"}, {"Ca", "banana"}, {"ma", "Market"}, {"APPLE", "Apple"}};
  for (const auto& [typed, chosen] : cases) {
    TypeName(*window, typed);
    EXPECT_EQ(Chosen(*window), chosen) << typed;
    EXPECT_EQ(Selected(), chosen) << typed << ": the document's selection follows";
    EXPECT_EQ(window->GetStaticText(LocateView::kTypeahead), typed);
  }
  TypeName(*window, "zz");
  // "Apple" is what the last case, "APPLE", left chosen, so this expectation depends on the order
  // of the cases.
  EXPECT_EQ(Chosen(*window), "Apple") << "every name sorts before zz: the choice stays";
}

TEST_F(LocateViewTest, ReturnOpensTheChosenNoteAndTheArrowsMoveTheChoice) {
  model->Selection()->SetSelection(nullptr, false);
  // A null note together with the empty selection opens the window with no row chosen, the state
  // the first Return needs.
  LocateView* window = LocateView::CreateLocateView(model, nullptr, document);
  // The key counts as handled even though there is nothing to open.
  EXPECT_TRUE(Key(*window, EventRecord::kReturnChar));
  EXPECT_TRUE(opened.empty()) << "Return with no chosen note does nothing";
  EXPECT_TRUE(Key(*window, EventRecord::kHomeChar));
  // Home chooses "Apple", the first row, and Down moves one further to "banana".
  EXPECT_TRUE(Key(*window, EventRecord::kDownArrowChar));
  EXPECT_EQ(Chosen(*window), "banana");
  EXPECT_EQ(Selected(), "banana");
  EXPECT_TRUE(Key(*window, EventRecord::kReturnChar));
  EXPECT_TRUE(Key(*window, EventRecord::kEndChar));
  EXPECT_EQ(Chosen(*window), "Plans");
  // The message opens the chosen note just as Return does, so the log gains Plans after the banana
  // opened by the key.
  window->ListenToMessage(msg_LocateChosen, nullptr);
  EXPECT_THAT(opened, ElementsAre("open 5 banana", "open 5 Plans"));
}

TEST_F(LocateViewTest, ANoteSelectedElsewhereIsChosenInTheList) {
  LocateView* window = Open();
  // The window is not called here: it has to learn of the new selection from the model.
  market->Select();
  EXPECT_EQ(Chosen(*window), "Market");
  garden->Select();
  EXPECT_EQ(Chosen(*window), "Garden");
  // Following the selection must not push another note back into the document.
  EXPECT_EQ(Selected(), "Garden");
}

TEST_F(LocateViewTest, BackspaceDeletesTheChosenNoteAndChoosesTheOneAbove) {
  LocateView* window = Open();
  TypeName(*window, "Cherry");
  // Stops the test if typing led elsewhere, since Backspace would then delete the wrong note.
  ASSERT_EQ(Chosen(*window), "Cherry");
  window->ClearTypeahead();
  Key(*window, EventRecord::kBackspaceChar);
  EXPECT_EQ(model->FindNodeNamed("Cherry"), nullptr);
  EXPECT_THAT(Rows(*window), ElementsAre("Apple", "banana", "cat", "Garden", "Market", "Plans"));
  // "Cherry" was the fourth row, so the choice moves to the third, "cat".
  EXPECT_EQ(Chosen(*window), "cat");
  ASSERT_TRUE(Undo());
  EXPECT_THAT(Rows(*window), ElementsAre("Apple", "banana", "cat", "Cherry", "Garden", "Market", "Plans"));
  // The deletion is put back before saving, so the reopened document must lack "Cherry" while
  // "cat" shows that its neighbour survived.
  ASSERT_TRUE(Redo());
  Hypertext* again = SavedAndReopened();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->FindNodeNamed("Cherry"), nullptr);
  EXPECT_NE(again->FindNodeNamed("cat"), nullptr);
}

TEST_F(LocateViewTest, TheEditCommandsWorkOnTheChosenNote) {
  LocateView* window = Open();
  TypeName(*window, "Market");
  // Both flags start opposite to the values expected of the first call, so a call that left them
  // untouched would fail the test.
  bool enabled = false, usesMark = true;
  std::uint16_t mark = 0;
  std::string name;
  window->FindCommandStatus(cmd_Duplicate, enabled, usesMark, mark, name);
  EXPECT_TRUE(enabled);
  EXPECT_FALSE(usesMark);
  window->FindCommandStatus(cmd_Explode, enabled, usesMark, mark, name);
  EXPECT_FALSE(enabled) << "Market has no text";
  // Counting rows checks the duplicate without relying on the name it is given.
  const std::size_t notes = window->Notes().size();
  ASSERT_TRUE(window->ProcessCommand(cmd_Duplicate));
  EXPECT_EQ(window->Notes().size(), notes + 1);
  ASSERT_TRUE(Undo());
  EXPECT_EQ(window->Notes().size(), notes);

  TypeName(*window, "Apple");
  ASSERT_TRUE(window->ProcessCommand(cmd_Cut));
  EXPECT_EQ(model->FindNodeNamed("Apple"), nullptr);
  // Another note has to be chosen before pasting, because the one that was chosen has just been
  // cut.
  TypeName(*window, "Plans");
  ASSERT_TRUE(window->ProcessCommand(cmd_Paste));
  EXPECT_NE(model->FindNodeNamed("Apple"), nullptr);
  EXPECT_THAT(Rows(*window), ElementsAre("Apple", "banana", "cat", "Cherry", "Garden", "Market", "Plans"));
  Hypertext* again = SavedAndReopened();
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again->FindNodeNamed("Apple"), nullptr);
  // "Apple" began as a son of Garden and now hangs from the root, so pasting does not return it to
  // its old place. The comparison uses the reopened document's own root, as its notes are
  // different objects from the model's.
  EXPECT_EQ(again->FindNodeNamed("Apple")->Father(), again->Root());
}

TEST_F(LocateViewTest, ALinkEndsOnARowOfAnotherNoteOnlyAndIsMadeThere) {
  LocateView* window = Open();
  window->Show();
  NodeList* list = window->Get<NodeList>(LocateView::kList);
  SRect rect;
  STableCell cell;
  // Find fills in the cell of Market's row, from which the drop point is worked out.
  ASSERT_TRUE(list->Find(cell, market));
  list->GetLocalCellRect(cell, rect);
  // A point 10 across and 4 down from the row's corner lies inside the row rather than on its
  // edge.
  SPoint where(rect.Left() + 10, rect.Top() + 4);
  // The point goes from the list's coordinates to the window's and then to the screen's; the two
  // steps cannot be swapped.
  list->LocalToPortPoint(where);
  list->PortToGlobalPoint(where);
  EXPECT_TRUE(window->TrackingLink(where, LinkRecord(plans, -1, 0, SRect())));
  // The same point is refused when the link starts from Market, since it would end on its own
  // note.
  EXPECT_FALSE(window->TrackingLink(where, LinkRecord(market, -1, 0, SRect())));
  // The answer is set up first because making the link asks for its name.
  questions_->AnswerEditLink(Questions::LinkChoice::kOK, {"see", ""});
  LinkRecord record(garden, -1, 0, SRect());
  window->MakeLink(where, record);
  EXPECT_THAT(OutboundNames(garden), ElementsAre("agree>Plans", "see>Market"));
  ASSERT_TRUE(Undo());
  EXPECT_THAT(OutboundNames(garden), ElementsAre("agree>Plans"));
  ASSERT_TRUE(Redo());
  Hypertext* again = SavedAndReopened();
  ASSERT_NE(again, nullptr);
  EXPECT_THAT(OutboundNames(again->FindNodeNamed("Garden")), ElementsAre("agree>Plans", "see>Market"));
}

TEST_F(LocateViewTest, ADocumentOfOneNoteOrNone) {
  for (Node* note : {plans, market}) model->AttemptToDelete(note);
  // The sons are collected before any is deleted, as the walk reads Brother() from each note and a
  // deleted one could no longer lead to the next.
  std::vector<Node*> rest;
  for (Node* note = garden->Son(); note != nullptr; note = note->Brother()) rest.push_back(note);
  for (Node* note : rest) model->AttemptToDelete(note);
  LocateView* window = Open();
  EXPECT_THAT(Rows(*window), ElementsAre("Garden"));
  TypeName(*window, "q");
  EXPECT_EQ(Chosen(*window), "Garden") << "the last note before the typed text";
  // Removes the last listed note. The root remains in the document but has no row, so the list is
  // empty, and the keys that follow must cope with having nothing to move to or open.
  Key(*window, EventRecord::kBackspaceChar);
  EXPECT_TRUE(Rows(*window).empty());
  EXPECT_TRUE(Key(*window, EventRecord::kDownArrowChar));
  EXPECT_TRUE(Key(*window, EventRecord::kReturnChar));
  EXPECT_TRUE(opened.empty());
}

}  // namespace
