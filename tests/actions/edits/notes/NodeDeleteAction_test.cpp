// Deleting notes: the very same note comes back on undo; the note is
// destroyed only when its standing deletion leaves the undo stack; edits of
// notes that left the document behind the stack's back do nothing.
#include "actions/edits/notes/NodeDeleteAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/EditedDocument.h"
#include "actions/edits/notes/NodeColorAction.h"
#include "actions/edits/notes/NodeMoveAction.h"
#include "actions/edits/notes/RenameAction.h"
#include "actions/edits/notes/ResizeAction.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraFormat.h"
#include "model/agents/Agent.h"
#include "model/links/Link.h"
#include "model/seams/EditingActions.h"
#include "support/TemporaryFolder.h"

namespace {

using edited_document::Difference;
using edited_document::EditedDocument;

// Posts deletions through the document, so that they land on its undo stack, and reads child names
// by walking from the first son through its brothers. That walk shows the outline order, so a note
// put back in the wrong place fails the comparison.
class DeleteTest : public EditedDocument {
 protected:
  void Delete(Node& note) { document->PostAction(std::make_unique<NodeDeleteAction>(&note)); }
  static std::vector<std::string> Children(const Node& parent) {
    std::vector<std::string> names;
    for (Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }
  // The agent lets its alias go, as an update does when the original no
  // longer matches.
  void AgentDropsItsAlias() {
    // The cast is unchecked and relies on Watcher being an agent in the test document. The alias
    // goes without an action being posted, so the undo stack is not told.
    static_cast<Agent&>(Note("Watcher")).DeleteNode(&AgentAlias());
  }
};

TEST_F(DeleteTest, UndoPutsTheSameNoteBackInItsPlaceSelectedWithItsLinks) {
  Node& beta = Note("Beta");
  Node& gamma = Note("Gamma");
  const std::size_t links = Note("Alpha").OutboundLinks().size();
  Delete(beta);
  Delete(gamma);
  EXPECT_TRUE(beta.IsHidden());
  EXPECT_EQ(Children(Note("Letters")), (std::vector<std::string>{"Alpha"}));
  // Of the links leaving Alpha, just one led to the two deleted notes, hence one fewer.
  EXPECT_EQ(Note("Alpha").OutboundLinks().size(), links - 1) << "a hidden note's links are out";

  Undoer().UndoAction();
  Undoer().UndoAction();
  EXPECT_EQ(Children(Note("Letters")), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  // Comparing addresses shows that the note itself returned, not a copy with the same name.
  EXPECT_EQ(&Note("Beta"), &beta);
  double x = 0, y = 0;
  beta.GetPosition(x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 1);
  // Deletions are undone in reverse order, Gamma first, so Beta is the last to return and ends up
  // selected.
  EXPECT_TRUE(beta.IsSelected());
  EXPECT_EQ(Note("Alpha").OutboundLinks().size(), links);
}

TEST_F(DeleteTest, AStandingDeletionDestroysTheNoteWhenItLeavesTheStackAnUndoneOneDoesNot) {
  const std::size_t links = Model().LinkCount();
  Delete(Note("Gamma"));
  Undoer().UndoAction();
  // Posting another edit drops the undone deletion: Gamma stays.
  document->PostAction(std::make_unique<RenameAction>(&Note("Beta"), "Bee"));
  EXPECT_EQ(Model().LinkCount(), links);
  EXPECT_FALSE(Note("Gamma").IsHidden());

  Delete(Note("Gamma"));
  // Posting null empties the undo stack. This deletion was not undone, so the note goes with its
  // action.
  document->PostAction(nullptr);
  // Gamma is gone, and with it the link that ended at it.
  EXPECT_EQ(Model().FindNodeNamed("Gamma"), nullptr);
  EXPECT_EQ(Model().LinkCount(), links - 1);
}

// Saving must clear undo and redo alike, since a deletion left on the stack could bring back a
// note the saved document no longer has.
TEST_F(DeleteTest, SavingEndsTheUndoHistoryAndTheDeletedNote) {
  TovraFormat::Install();
  TemporaryFolder folder;
  Delete(Note("Alpha"));
  ASSERT_TRUE(document->SaveInto(folder / "Desk.lrd"));
  EXPECT_EQ(UndoText(), "Can't Undo");
  EXPECT_EQ(RedoText(), "Can't Redo");
  const std::string saved = Written();
  Undoer().UndoAction();
  // Compared unmasked, because an undo with an empty history may not alter anything at all.
  EXPECT_EQ(Difference(Written(), saved), "");
  // Edits after the save are undone and redone as before it.
  EditingActions::Installed()->Rename(&Note("Beta"), "Bee");
  Undoer().UndoAction();
  EXPECT_EQ(Difference(edited_document::Masked(Written()), edited_document::Masked(saved)), "");
  Undoer().RedoAction();
  // With Alpha deleted for good, the renamed Beta is the first child of Letters.
  EXPECT_EQ(Note("Letters").Son()->Name(), "Bee");
  // The installed format and note kinds are shared by the whole process, so they are reset for the
  // tests that follow.
  DocumentFormat::Install(nullptr);
  NoteKinds::Install(nullptr);
}

TEST_F(DeleteTest, UndoingPastTheOldestEditIsNotOffered) {
  const std::string before = Written();
  Delete(Note("Alpha"));
  Delete(Note("Beta"));
  Undoer().UndoAction();
  Undoer().UndoAction();
  EXPECT_EQ(UndoText(), "Can't Undo");
  // A third undo after two deletions must neither change the document nor lose the redo steps.
  Undoer().UndoAction();
  EXPECT_EQ(Difference(edited_document::Masked(Written()), edited_document::Masked(before)), "");
  EXPECT_EQ(RedoText(), "Redo Delete");
}

TEST_F(DeleteTest, EditsOfANoteThatLeftTheDocumentMeanwhileDoNothing) {
  // Each case builds its action on demand, because every round reopens the document and needs that
  // document's own alias.
  struct Case {
    const char* what;
    std::function<std::unique_ptr<LAction>(Node& alias)> make;
  };
  const std::vector<Case> cases = {
      {"move",
       [&](Node& alias) {
         return std::make_unique<NodeMoveAction>(&alias, &Note("Archive"), nullptr);
       }},
      {"rename", [](Node& alias) { return std::make_unique<RenameAction>(&alias, "Renamed"); }},
      {"colour", [](Node& alias) { return std::make_unique<NodeColorAction>(&alias, "red"); }},
      {"resize",
       [](Node& alias) {
         return std::make_unique<ResizeAction>(&alias, 4, 4, SPoint(10, 10), SPoint(0, 0), 10);
       }},
      {"delete", [](Node& alias) { return std::make_unique<NodeDeleteAction>(&alias); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen();
    document->PostAction(c.make(AgentAlias()));
    // Ends undone while the alias still exists, so the later redo is what first meets the missing
    // note.
    Undoer().UndoAction();
    Undoer().RedoAction();
    Undoer().UndoAction();
    // If the agent has no child after the undo, there is no alias left to drop and the rest does
    // not apply.
    if (Note("Watcher").Son() == nullptr) continue;
    AgentDropsItsAlias();
    // Taken after the alias has gone, so any difference later comes from replaying the edit.
    const std::string left = Written();
    Undoer().RedoAction();
    Undoer().UndoAction();
    Undoer().RedoAction();
    EXPECT_EQ(Difference(edited_document::Masked(Written()), edited_document::Masked(left)), "")
        << "only the alias's own edit is missing";
    // Drops the history while its edit still concerns the departed note, so discarding such an
    // edit is exercised too.
    document->PostAction(nullptr);
  }
}

TEST_F(DeleteTest, AMoveAfterANoteThatLeftTheDocumentMeanwhilePutsTheNoteFirst) {
  Node& gamma = Note("Gamma");
  // Gamma is to follow the alias. Once that is gone, redo has no note to place it after and makes
  // it the agent's first child, while undo still returns it to its old place behind Beta.
  document->PostAction(std::make_unique<NodeMoveAction>(&gamma, &Note("Watcher"), &AgentAlias()));
  Undoer().UndoAction();
  AgentDropsItsAlias();
  Undoer().RedoAction();
  EXPECT_EQ(Note("Watcher").Son(), &gamma);
  Undoer().UndoAction();
  EXPECT_EQ(Children(Note("Letters")), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
}

}  // namespace
