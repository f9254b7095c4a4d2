// Changing and removing one attribute's value: own values, inherited ones,
// the modified stamp and the notices the views get.
#include "actions/edits/attributes/ChangeAttributeAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actions/EditedDocument.h"
#include "actions/edits/attributes/RemoveAttributeAction.h"
#include "foundation/changes/StChanges.h"
#include "model/attributes/Attribute.h"
#include "support/NoticeView.h"

namespace {

using edited_document::EditedDocument;

// Every edit in these tests goes through the document's PostAction, so Undoer() can take it back
// and make it again. NoticeOf posts the same way, but reads what one action tells a view about one
// note.
class AttributeTest : public EditedDocument {
 protected:
  void Post(std::unique_ptr<LAction> action) { document->PostAction(std::move(action)); }
  // The notices the note got from posting the action, ORed.
  ChangeMask NoticeOf(Node& note, std::unique_ptr<LAction> action) {
    // A fresh view for each call keeps notices of earlier posts out of the result.
    NoticeView view;
    {
      // The batch must be open before the post and still open at ExecuteFor, which hands the view
      // the changes this action left. The block ends the batch before the masks are read.
      StChanges batch(static_cast<ChangeHolder*>(&Model()));
      Post(std::move(action));
      Model().Changes()->ExecuteFor(&view);
    }
    ChangeMask told = 0;
    // A note may be told more than once, with different bits each time. The OR keeps which bits
    // came, not how often, and gives 0 if the note was told nothing.
    for (ChangeMask mask : view.For(&note)) told |= mask;
    return told;
  }
};

TEST_F(AttributeTest, TheDefaultMarkTakesTheOwnValueAwayAndUndoMakesTheOldTextOwn) {
  Node& proto = Note("Proto");
  // "#default" is not stored as text: the own "sunny" goes and the "calm" beneath it shows.
  Post(std::make_unique<ChangeAttributeAction>(&proto, "Mood", "#default"));
  EXPECT_FALSE(proto.HasImmediate("Mood"));
  EXPECT_EQ(proto.GetString("Mood"), "calm");
  Undoer().UndoAction();
  EXPECT_EQ(proto.GetString("Mood"), "sunny");

  // A value that was not the note's own comes back as its own.
  Node& beta = Note("Beta");
  Post(std::make_unique<ChangeAttributeAction>(&beta, "Mood", "grumpy"));
  EXPECT_EQ(beta.GetString("Mood"), "grumpy");
  Undoer().UndoAction();
  // Undo writes the text shown before the edit, so Beta reads "calm" again, but now holds it
  // itself.
  EXPECT_TRUE(beta.HasImmediate("Mood"));
  EXPECT_EQ(beta.GetString("Mood"), "calm");
}

TEST_F(AttributeTest, OnlyARealChangeMarksTheNoteModified) {
  struct Case {
    const char* value;
    bool modifies;
  };
  // "sunny" is what Proto already holds, so writing it changes nothing. "#default" counts as a
  // change because it drops that value.
  const Case cases[] = {{"sunny", false}, {"rainy", true}, {"#default", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Each case reopens the document under the 2020 clock, so a stamp left by the case before
    // cannot decide this one.
    clock_.SetNow(STime(1, 1, 2020));
    Reopen();
    Node& proto = Note("Proto");
    const std::string was = proto.GetString("Modified");
    // With the clock standing still, a new stamp would read the same as the old one and a modified
    // note would look untouched.
    clock_.SetNow(STime(2, 2, 2021));
    Post(std::make_unique<ChangeAttributeAction>(&proto, "Mood", c.value));
    EXPECT_EQ(proto.GetString("Modified") != was, c.modifies);
  }
}

TEST_F(AttributeTest, ChangesTellTheViewsTheAttributesFacetsEvenForAnUndefinedName) {
  Node& beta = Note("Beta");
  for (const char* name : {"Mood", "Xpos", "NoSuchAttribute"}) {
    SCOPED_TRACE(name);
    // The result is used without a null check, so "NoSuchAttribute" must give an attribute with
    // facets too.
    const ChangeMask facets = beta.GetAttribute(name)->GetChangeFacets();
    const ChangeMask changed =
        NoticeOf(beta, std::make_unique<ChangeAttributeAction>(&beta, name, "3"));
    // Masking with the expected bits demands each of them and lets further bits pass.
    EXPECT_EQ(changed & (facets | ChangeAttributeAction::kValueChanged),
              facets | ChangeAttributeAction::kValueChanged);
  }
  const ChangeMask facets = beta.GetAttribute("Mood")->GetChangeFacets();
  // The loop left Beta with an own "Mood" of "3", so there is a value to remove here.
  EXPECT_EQ(NoticeOf(beta, std::make_unique<RemoveAttributeAction>(&beta, "Mood")) & facets,
            facets);
}

TEST_F(AttributeTest, RemovingShowsTheInheritedValueAndUndoGivesTheOldOneBack) {
  Node& proto = Note("Proto");
  Post(std::make_unique<RemoveAttributeAction>(&proto, "Mood"));
  EXPECT_EQ(proto.GetString("Mood"), "calm");
  // The text has to be read before the undo, while the removal is still the edit to be undone.
  EXPECT_EQ(UndoText(), "Undo Remove Attribute");
  Undoer().UndoAction();
  EXPECT_EQ(proto.GetString("Mood"), "sunny");
  Undoer().RedoAction();
  EXPECT_FALSE(proto.HasImmediate("Mood"));
}

}  // namespace
