// Promoting a note's children to stand after it and demoting its younger
// siblings into it: undo puts every moved note back in its container, in its
// outline place and at its map position, which the written document shows;
// redo does the edit again.
#include "actions/edits/notes/NodePromoteAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/EditedDocument.h"

namespace {

using edited_document::Difference;
using edited_document::EditedDocument;
using edited_document::Masked;

class ReshapeTest : public EditedDocument {
 protected:
  static std::string Outline(const Node& parent) {
    std::string names;
    for (const Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
      names += (names.empty() ? "" : " ") + std::string(child->IsAlias() ? "@" : "") + child->Name();
    }
    return names;
  }
  // Posts the edit, then checks that undo gives back the document before it
  // and redo the document after it; answers the outlines of Desk and the note.
  std::string Reshape(std::unique_ptr<LAction> action, Node& note) {
    const std::string before = Masked(Written());
    document->PostAction(std::move(action));
    const std::string after = Masked(Written());
    const std::string shape = Outline(Note("Desk")) + " | " + Outline(note);
    Undoer().UndoAction();
    EXPECT_EQ(Difference(Masked(Written()), before), "");
    Undoer().RedoAction();
    EXPECT_EQ(Difference(Masked(Written()), after), "");
    return shape;
  }
};

TEST_F(ReshapeTest, PromotingPutsTheChildrenRightAfterTheNoteInTheirOrder) {
  Node& letters = Note("Letters");
  EXPECT_EQ(Reshape(std::make_unique<NodePromoteAction>(&letters), letters),
            "Proto Letters Alpha Beta Gamma Archive @Alpha Watcher | ");
  EXPECT_EQ(UndoText(), "Undo Promote");
}

TEST_F(ReshapeTest, DemotingMakesTheYoungerSiblingsTheLastChildrenInTheirOrder) {
  Node& letters = Note("Letters");
  EXPECT_EQ(Reshape(std::make_unique<NodeDemoteAction>(&letters), letters),
            "Proto Letters | Alpha Beta Gamma Archive @Alpha Watcher");
  EXPECT_EQ(UndoText(), "Undo Demote");
}

TEST_F(ReshapeTest, WithNothingToMoveUndoAndRedoChangeNothing) {
  const std::string before = Masked(Written());
  document->PostAction(std::make_unique<NodePromoteAction>(&Note("Beta")));
  document->PostAction(std::make_unique<NodeDemoteAction>(&Note("Gamma")));
  EXPECT_EQ(Difference(Masked(Written()), before), "");
  Undoer().UndoAction();
  Undoer().UndoAction();
  Undoer().RedoAction();
  EXPECT_EQ(Difference(Masked(Written()), before), "");
}

// Notes placed on the map in another order than the outline's, as a person
// drags them: undo gives back the outline order as it was, never the order of
// the map positions, after each step of a run of edits; redo does each again.
TEST_F(ReshapeTest, UndoGivesBackTheOutlineOrderWhateverTheMapPositions) {
  struct Step {
    bool promote;
    const char* note;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"promote children", {{true, "Letters"}}},
      {"demote siblings", {{false, "Letters"}}},
      {"demote a first note's siblings", {{false, "Proto"}}},
      {"promote children, then demote siblings", {{true, "Letters"}, {false, "Letters"}}},
      {"demote siblings, then promote children", {{false, "Archive"}, {true, "Archive"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen();
    // Each container's notes placed right to left against their outline order.
    for (Node* parent : {&Note("Desk"), &Note("Letters")}) {
      double x = 0;
      for (Node* child = parent->YoungestSon(); child != nullptr; child = child->ElderBrother()) {
        child->SetPosition(x, 1);
        x += 5;
      }
    }
    std::vector<std::string> written{Masked(Written())};
    std::vector<std::string> outlines{Outline(Note("Desk")) + " | " + Outline(Note("Letters"))};
    for (const Step& step : c.steps) {
      Node& note = Note(step.note);
      std::unique_ptr<LAction> action;
      if (step.promote) {
        action = std::make_unique<NodePromoteAction>(&note);
      } else {
        action = std::make_unique<NodeDemoteAction>(&note);
      }
      document->PostAction(std::move(action));
      written.push_back(Masked(Written()));
      outlines.push_back(Outline(Note("Desk")) + " | " + Outline(Note("Letters")));
    }
    for (std::size_t undone = c.steps.size(); undone-- > 0;) {
      Undoer().UndoAction();
      EXPECT_EQ(Outline(Note("Desk")) + " | " + Outline(Note("Letters")), outlines[undone])
          << "undo " << c.steps.size() - undone;
      EXPECT_EQ(Difference(Masked(Written()), written[undone]), "");
    }
    for (std::size_t redone = 1; redone <= c.steps.size(); ++redone) {
      Undoer().RedoAction();
      EXPECT_EQ(Outline(Note("Desk")) + " | " + Outline(Note("Letters")), outlines[redone])
          << "redo " << redone;
      EXPECT_EQ(Difference(Masked(Written()), written[redone]), "");
    }
  }
}

}  // namespace
