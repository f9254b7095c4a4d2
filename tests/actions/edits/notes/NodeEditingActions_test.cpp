// Every edit asked for through the editing actions, of one note or of a set
// dragged together, done, undone and done again over a document with a
// prototype, aliases, links and an agent: undo gives back the written
// document, redo the one the edit made.
#include "actions/edits/notes/NodeEditingActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "actions/EditedDocument.h"
#include "actions/edits/attributes/ChangeAttributeAction.h"
#include "actions/edits/notes/NodeColorAction.h"
#include "actions/edits/attributes/RemoveAttributeAction.h"
#include "foundation/geometry/SPoint.h"
#include "model/notes/NodeVector.h"
#include "model/seams/EditingActions.h"

namespace {

using edited_document::EditedDocument;
using edited_document::Difference;
using edited_document::Masked;

// One row of a round-trip table. The table is built before RoundTrips first calls Reopen, so
// `edit` must look its notes up by name when it runs, never hold a Node found earlier.
struct Case {
  const char* what;
  std::function<void()> edit;
  // Must begin with the four letters "Undo": RoundTrips swaps them for "Redo" to get the redo
  // text, so "Undo Make Alias" becomes "Redo Make Alias".
  const char* undoText;
  // The note whose inherited values come back as its own, and their names.
  const char* owner = nullptr;
  // Read only when `owner` is set; names given without an owner have no effect.
  std::vector<std::string> ownAfterUndo = {};
};

class EditingActionsTest : public EditedDocument {
 protected:
  EditingActions& Editing() const { return *EditingActions::Installed(); }
  // Holds pointers into the document open at the time of the call, in the order given, so a set
  // has to be made inside the edit and not kept across a Reopen.
  NodeVector Set(std::initializer_list<const char*> names) {
    NodeVector notes;
    for (const char* name : names) notes.Add(&Note(name));
    return notes;
  }
  // Does each edit, undoes and redoes it twice, comparing the written document.
  void RoundTrips(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // A case ends with its edit redone, so after the first row Alpha is deleted. The next row
      // finds its notes only in a newly opened document.
      Reopen();
      const std::string before = Written();
      c.edit();
      const std::string after = Written();
      // An edit that did nothing would pass the comparisons below, because before and after would
      // be the same text. A failure here leaves RoundTrips, so the rows after it are not run.
      ASSERT_NE(Masked(after), Masked(before)) << "the edit changed nothing";
      EXPECT_EQ(UndoText(), c.undoText);

      Undoer().UndoAction();
      std::string undone = Written();
      if (c.owner != nullptr) {
        // Taken off the note directly rather than through a posted action, so the undone edit is
        // still there to redo. For the row that colours Beta by value, undo leaves Beta a Color of
        // its own; removing it lets the inherited one show again, and the document is then written
        // anew for the comparison.
        for (const std::string& name : c.ownAfterUndo) Note(c.owner).Remove(name);
        undone = Written();
      }
      EXPECT_EQ(Difference(Masked(undone), Masked(before)), "");
      EXPECT_EQ(RedoText(), std::string(c.undoText).replace(0, 4, "Redo"));

      // Redo starts from the document with those own values already removed and must still arrive
      // at the text the edit first gave.
      Undoer().RedoAction();
      EXPECT_EQ(Difference(Masked(Written()), Masked(after)), "");
      // A second round trip ends where the first did.
      Undoer().UndoAction();
      // Only the end of this round is compared. The own values undo leaves are not removed this
      // time, so redo has to work over them too.
      Undoer().RedoAction();
      EXPECT_EQ(Difference(Masked(Written()), Masked(after)), "");
    }
  }
};

// A dynamic_cast of a null pointer gives null, so this fails both when nothing is installed and
// when another implementation is.
TEST_F(EditingActionsTest, TheDocumentInstallsTheProgramsEditingActions) {
  EXPECT_NE(dynamic_cast<NodeEditingActions*>(EditingActions::Installed()), nullptr);
}

TEST_F(EditingActionsTest, UndoGivesBackTheWrittenDocumentAndRedoTheEditedOne) {
  // What undo leaves behind is masked (Masked): "Modified" stamps and the
  // selection counts of the selection undo makes; and the value a note
  // inherited comes back as its own, which `ownAfterUndo` names and the
  // test takes away again.
  const std::vector<Case> cases = {
      {"delete a note with links and an alias",
       [&] { Editing().DeleteNode(&Note("Alpha")); }, "Undo Delete"},
      {"delete a container", [&] { Editing().DeleteNode(&Note("Letters")); }, "Undo Delete"},
      {"delete an alias in the agent", [&] { Editing().DeleteNode(&AgentAlias()); },
       "Undo Delete"},
      {"delete through the model's question",
       [&] { Model().AttemptToDelete(&Note("Gamma")); }, "Undo Delete"},
      {"move to another parent after a sibling",
       [&] { Editing().MoveNode(&Note("Alpha"), &Note("Archive"), nullptr); }, "Undo Move"},
      {"move in outline order",
       [&] { Editing().MoveNode(&Note("Gamma"), &Note("Letters"), &Note("Alpha")); }, "Undo Move"},
      {"move to a map position",
       [&] { Editing().MoveNode(&Note("Beta"), &Note("Desk"), 6.5, 3.25); }, "Undo Move"},
      {"move an alias", [&] { Editing().MoveNode(&DeskAlias(), &Note("Archive"), nullptr); },
       "Undo Move"},
      {"duplicate after the note", [&] { Model().Duplicate(&Note("Alpha")); }, "Undo Duplicate"},
      {"duplicate at a map position",
       [&] { Editing().DuplicateNode(&Note("Gamma"), &Note("Archive"), 2, 2); }, "Undo Duplicate"},
      {"duplicate an alias copies its original",
       [&] { Editing().DuplicateNode(&DeskAlias(), &Note("Desk"), &Note("Archive")); },
       "Undo Duplicate"},
      {"rename", [&] { Editing().Rename(&Note("Beta"), "Beta & co"); }, "Undo Rename"},
      {"resize from the top-left",
       [&] { Editing().ResizeNode(&Note("Alpha"), 5, 4, SPoint(10, 10), SPoint(20, 30), 10); },
       "Undo Resize"},
      {"resize from the bottom-right",
       [&] { Editing().ResizeNode(&Note("Beta"), 2.5, 1.5, SPoint(50, 10), SPoint(50, 10), 10); },
       "Undo Resize", "Beta", {"Width", "Height"}},
      {"colour by value",
       [&] {
         // Posted straight to the document, since this edit is not asked for through
         // EditingActions; its undo text is checked in the same way.
         document->PostAction(
             std::make_unique<NodeColorAction>(&Note("Beta"), PColor(0x1000, 0x2000, 0x3000)));
       },
       "Undo Color", "Beta", {"Color"}},
      {"colour by name",
       [&] { document->PostAction(std::make_unique<NodeColorAction>(&Note("Alpha"), "red")); },
       "Undo Color"},
      {"change an attribute of the alias's original",
       [&] {
         // The action is given the alias, but the value lands on the original. That is why the row
         // names Alpha as the note from which Mood is taken away after undo.
         document->PostAction(
             std::make_unique<ChangeAttributeAction>(&DeskAlias(), "Mood", "grumpy"));
       },
       "Undo Attribute Change", "Alpha", {"Mood"}},
      {"change an attribute to its default",
       [&] {
         // No owner is named for the two Proto rows, so undo alone has to give back the written
         // document.
         document->PostAction(
             std::make_unique<ChangeAttributeAction>(&Note("Proto"), "Mood", "#default"));
       },
       "Undo Attribute Change"},
      {"remove an attribute",
       [&] {
         document->PostAction(std::make_unique<RemoveAttributeAction>(&Note("Proto"), "Mood"));
       },
       "Undo Remove Attribute"},
  };
  RoundTrips(cases);
}

TEST_F(EditingActionsTest, SetsDraggedTogetherAreMovedCopiedAndAliasedUndoably) {
  const std::vector<Case> cases = {
      {"move a set after a sibling",
       [&] {
         // Beta stands between Alpha and Gamma in Letters, so undo has to put the two back on
         // either side of it, not side by side.
         Editing().MoveBundle(&Note("Alpha"), Set({"Alpha", "Gamma"}), &Note("Archive"), nullptr);
       },
       "Undo Move"},
      {"move a set to a map position",
       [&] {
         // This form takes the sibling, null here, before the map position; the duplicate and
         // alias calls below go from the parent straight to the coordinates.
         Editing().MoveBundle(&Note("Beta"), Set({"Beta", "Gamma"}), &Note("Desk"), nullptr, 4, 5);
       },
       "Undo Move"},
      {"duplicate a set after a sibling",
       [&] {
         Editing().DuplicateBundle(&Note("Alpha"), Set({"Alpha", "Beta"}), &Note("Archive"),
                                   nullptr);
       },
       "Undo Duplicate"},
      {"duplicate a set to a map position",
       [&] { Editing().DuplicateBundle(&Note("Gamma"), Set({"Gamma"}), &Note("Desk"), 3, 3); },
       "Undo Duplicate"},
      {"alias a set after a sibling",
       [&] {
         Editing().AliasBundle(&Note("Alpha"), Set({"Alpha", "Beta"}), &Note("Archive"), nullptr);
       },
       "Undo Make Alias"},
      {"alias a set at a map position",
       [&] { Editing().AliasBundle(&Note("Beta"), Set({"Beta"}), &Note("Desk"), 1, 2); },
       "Undo Make Alias"},
      {"delete the selection",
       [&] {
         // AttemptToDelete without a note works on the selection, so the selecting is part of the
         // edit and happens after Reopen. The two notes have different parents, Letters and Desk,
         // and one undo must bring both back.
         Note("Alpha").Select();
         Note("Archive").Select(true);
         Model().AttemptToDelete();
       },
       "Undo Delete"},
      {"duplicate the selection",
       [&] {
         Note("Beta").Select();
         Note("Gamma").Select(true);
         Model().Duplicate();
       },
       "Undo Duplicate"},
  };
  RoundTrips(cases);
}

}  // namespace
