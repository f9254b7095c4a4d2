// The Keywords window: all keywords of the document beside those of the note,
// keywords given and taken by double clicks, one made by typing its name, and
// the window staying on its note when asked to show the root; a key
// attribute's name dropped on the note's list.
#include "palettes/info/KeywordView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/commanders/EventRecord.h"
#include "framework/controls/LEditText.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeBundle.h"
#include "palettes/attributes/CAttributeList.h"
#include "palettes/PaletteDrags.h"
#include "textwindow/AttributeDragTask.h"
#include "textwindow/AttributeTableDragTask.h"
#include "views/ViewsTest.h"

using testing::ElementsAre;

namespace {

// The window stands on alpha, which has the keyword "urgent", while "later" belongs to beta alone.
// So "later" is in the document's list but not in the note's, and each test can give it to alpha.
class KeywordViewTest : public ViewsTest {
 protected:
  KeywordViewTest() {
    KeywordView::Register();
    alpha->AddKeyword("urgent");
    beta->AddKeyword("later");
    window = KeywordView::CreateKeywordView(model, alpha, document.get());
  }
  // Rows count from 1 and the names sit in column 1. They come back in the list's own order, so
  // ElementsAre checks the sorting as well as the content.
  std::vector<std::string> Names(PaneIDT listID) {
    auto* list = window->Get<CAttributeList>(listID);
    std::vector<std::string> names;
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) names.push_back(list->GetAttribute({row, 1})->Name());
    return names;
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the checks after it
  // still run.
  void Choose(PaneIDT listID, const std::string& name) {
    auto* list = window->Get<CAttributeList>(listID);
    ASSERT_TRUE(list->Select(model->GetAttribute(name)));
  }
  // Broadcasts the list's message itself, without a mouse event. The message carries no attribute,
  // so the row has to be selected with Choose beforehand.
  void DoubleClick(PaneIDT listID, MessageT message) {
    window->Get<CAttributeList>(listID)->BroadcastMessage(message, nullptr);
  }
  // The result tells whether the window took the key itself; false means it left the key alone.
  bool Key(char32_t character) {
    EventRecord key;
    key.what = EventRecord::kKeyDown;
    key.character = character;
    return window->HandleKeyPress(key);
  }

  KeywordView* window = nullptr;
};

TEST_F(KeywordViewTest, TheWindowListsTheDocumentsKeywordsBesideTheNotes) {
  EXPECT_EQ(window->GetType(), KeywordView::kKind);
  EXPECT_EQ(window->GetDescriptor(), "Keywords: Alpha");
  EXPECT_EQ(window->GetStaticText(KeywordView::kCaption), "Keywords: Alpha");
  // "urgent" was added first, yet "later" leads: the list goes by name, not by the order of
  // adding.
  EXPECT_THAT(Names(KeywordView::kAllList), ElementsAre("later", "urgent"));
  EXPECT_THAT(Names(KeywordView::kNoteList), ElementsAre("urgent"));
}

TEST_F(KeywordViewTest, DoubleClicksGiveAndTakeKeywordsAndBackspaceTakesFromTheNotesList) {
  Choose(KeywordView::kAllList, "later");
  DoubleClick(KeywordView::kAllList, msg_AssignKeyword);
  EXPECT_TRUE(alpha->HasKeyword("later"));
  EXPECT_THAT(Names(KeywordView::kNoteList), ElementsAre("later", "urgent"));
  Choose(KeywordView::kNoteList, "urgent");
  DoubleClick(KeywordView::kNoteList, msg_RemoveKeyword);
  EXPECT_FALSE(alpha->HasKeyword("urgent"));
  EXPECT_THAT(Names(KeywordView::kNoteList), ElementsAre("later"));
  window->Get<CAttributeList>(KeywordView::kNoteList)
      ->BroadcastMessage(msg_NoteKeywordsChosen, nullptr);
  Choose(KeywordView::kNoteList, "later");
  // Character 8 is Backspace. With "later" selected in the note's list, the window takes the key
  // and removes that keyword from alpha.
  EXPECT_TRUE(Key(8));
  EXPECT_FALSE(alpha->HasKeyword("later"));
}

TEST_F(KeywordViewTest, ATypedNameMakesAKeywordOrGivesTheOneOfThatName) {
  auto* entry = window->Get<LEditText>(KeywordView::kEntry);
  entry->SetText("someday");
  // The entry has to be the target before Return reaches the window, since that is what makes
  // Return act on the typed name.
  LCommander::SwitchTarget(entry);
  EXPECT_TRUE(Key(EventRecord::kReturnChar));
  EXPECT_TRUE(alpha->HasKeyword("someday"));
  EXPECT_THAT(Names(KeywordView::kAllList), ElementsAre("later", "someday", "urgent"));
  // beta already has "later", so alpha receives the existing keyword and the list of all keywords
  // stays at three names, with no duplicate.
  entry->SetText("later");
  EXPECT_TRUE(Key(EventRecord::kReturnChar));
  EXPECT_TRUE(alpha->HasKeyword("later"));
  EXPECT_THAT(Names(KeywordView::kAllList), ElementsAre("later", "someday", "urgent"));
  // The entry is still the target here, so the window must refuse the key; otherwise a correction
  // while typing would take a keyword from the note.
  EXPECT_FALSE(Key(8)) << "Backspace in the entry field edits its text";
  EXPECT_TRUE(alpha->HasKeyword("later"));
}

TEST_F(KeywordViewTest, GoingToTheRootLeavesTheWindowOnItsNote) {
  // The root is not taken as a new note, so alpha stays. The move to beta below shows that GoTo
  // does work for an ordinary note.
  window->GoTo(root, 0, false);
  EXPECT_EQ(window->GetParentNode(), alpha);
  window->GoTo(beta, 0, false);
  EXPECT_EQ(window->GetDescriptor(), "Keywords: Beta");
  EXPECT_THAT(Names(KeywordView::kNoteList), ElementsAre("later"));
}

TEST_F(KeywordViewTest, OnlyANoticeOfExactlyDefinitionsAsksForALayout) {
  EXPECT_TRUE(window->IsLayoutNeeded(alpha, 0x100));
  // 0x101 contains the bit 0x100, so testing for the bit instead of the exact value would ask for
  // a layout here too. The qualified call runs the base class's answer, which must come through
  // unchanged.
  EXPECT_EQ(window->IsLayoutNeeded(alpha, 0x101), window->HypertextView::IsLayoutNeeded(alpha, 0x101));
}

TEST_F(KeywordViewTest, AKeyAttributesNameDroppedOnTheNotesListGivesTheNoteThatKeyword) {
  Attribute* later = model->GetAttribute("later");
  auto* own = window->Get<CAttributeList>(KeywordView::kNoteList);
  auto* all = window->Get<CAttributeList>(KeywordView::kAllList);
  AttributeTableDragTask byName(EventRecord(), later, SRect(0, 0, 80, 16));
  const auto name = byName.MakeData();
  // The same data is dropped on both lists, so this refusal comes from the list and not from what
  // is dragged.
  EXPECT_FALSE(palette_drags::DropOn(*all, *name)) << "the list of all keywords takes no drops";
  EXPECT_FALSE(alpha->HasKeyword("later"));
  // A second kind of drag for the same attribute: its data is refused by the very list that
  // accepts the first kind below.
  AttributeDragTask definition(EventRecord(), later, SRect(0, 0, 80, 16), nullptr);
  const auto withAddress = definition.MakeData();
  EXPECT_FALSE(palette_drags::DropOwn(*own, *withAddress)) << "only a name is taken";
  EXPECT_FALSE(alpha->HasKeyword("later"));
  EXPECT_TRUE(palette_drags::DropOn(*own, *name));
  EXPECT_TRUE(alpha->HasKeyword("later"));
  EXPECT_THAT(Names(KeywordView::kNoteList), ElementsAre("later", "urgent"));
}

}  // namespace
