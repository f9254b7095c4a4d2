// Moving notes: where a move in outline order or to a map position puts the
// note, and that undo puts it back where it was.
#include "actions/edits/notes/NodeMoveAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actions/EditedDocument.h"

namespace {

using edited_document::EditedDocument;
using Point = std::pair<double, double>;

class MoveTest : public EditedDocument {
 protected:
  // Names from the first child to the last, following Son and then Brother, so the result is the
  // outline order. A note without children gives an empty list. An alias appears under its name
  // with nothing to mark it.
  static std::vector<std::string> Children(const Node& parent) {
    std::vector<std::string> names;
    for (Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }
  // Comparing two of these is exact, with no tolerance, so undo has to restore the very same
  // coordinates.
  static Point Where(const Node& note) {
    Point p;
    note.GetPosition(p.first, p.second);
    return p;
  }
};

TEST_F(MoveTest, MovesInOutlineOrderFindTheirPlaceAndUndoPutsTheNoteBack) {
  struct Case {
    const char* what;
    const char* note;
    const char* after;  // null: first
    std::vector<std::string> order;
    const char* elder;  // the elder sibling the move takes
    // True for the rows whose order ends as it began. False only means that the position after the
    // move is not checked; after undo it is checked for each row.
    bool keepsPosition;
  };
  // Each row starts from Alpha, Beta, Gamma. Gamma moved after Alpha gives Alpha, Gamma, Beta.
  // Gamma moved after itself cannot be its own elder, so the move takes Beta and the order stays.
  const Case cases[] = {
      {"after its own elder sibling", "Gamma", "Beta", {"Alpha", "Beta", "Gamma"}, "Beta", true},
      {"after itself: after its elder sibling", "Gamma", "Gamma", {"Alpha", "Beta", "Gamma"},
       "Beta", true},
      {"earlier", "Gamma", "Alpha", {"Alpha", "Gamma", "Beta"}, "Alpha", false},
      {"first", "Gamma", nullptr, {"Gamma", "Alpha", "Beta"}, nullptr, false},
      {"the first note to first", "Alpha", nullptr, {"Alpha", "Beta", "Gamma"}, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen();
    Node& note = Note(c.note);
    Node& letters = Note("Letters");
    const Point was = Where(note);
    auto move = std::make_unique<NodeMoveAction>(&note, &letters,
                                                 c.after ? &Note(c.after) : nullptr);
    // Read before the action is posted, because std::move leaves `move` null.
    EXPECT_EQ(move->NewElder(), c.elder ? &Note(c.elder) : nullptr);
    document->PostAction(std::move(move));
    EXPECT_EQ(Children(letters), c.order);
    if (c.keepsPosition) {
      EXPECT_EQ(Where(note), was);
    }
    Undoer().UndoAction();
    EXPECT_EQ(Children(letters), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Where(note), was);
  }
}

// The Alpha expected on the desk is the alias that stands there; the note itself stays in Letters.
TEST_F(MoveTest, AMoveToAMapPositionTakesThePlaceInReadingOrder) {
  Node& beta = Note("Beta");
  document->PostAction(std::make_unique<NodeMoveAction>(&beta, &Note("Desk"), 6.5, 0));
  // Reading order on the desk: Proto (0, 0), Letters (4, 0), Beta, Archive (8, 0).
  EXPECT_EQ(Children(Note("Desk")),
            (std::vector<std::string>{"Proto", "Letters", "Beta", "Archive", "Alpha", "Watcher"}));
  EXPECT_EQ(Where(beta), Point(6.5, 0));
  Undoer().UndoAction();
  // The move changed both the container and the position, so undo has two things to restore.
  EXPECT_EQ(beta.Father(), &Note("Letters"));
  EXPECT_EQ(Where(beta), Point(5, 1));
  Undoer().RedoAction();
  EXPECT_EQ(beta.Father(), &Note("Desk"));
}

TEST_F(MoveTest, AHiddenNoteMovedIsShownAndTakenBackHiddenAndGoesWithItsAction) {
  Node* note = Model().MakeNode("Loose", &Note("Archive"), nullptr, 0, 0);
  // Hidden before the move is built, so that showing it is part of what the move does and undo has
  // to reverse.
  note->Hide(true);
  ASSERT_TRUE(note->IsHidden());
  document->PostAction(std::make_unique<NodeMoveAction>(note, &Note("Letters"), nullptr));
  EXPECT_FALSE(note->IsHidden());
  EXPECT_EQ(Note("Letters").Son(), note);
  Undoer().UndoAction();
  EXPECT_TRUE(note->IsHidden());
  // Alpha is first again: the hidden note no longer counts among the children of Letters.
  EXPECT_EQ(Note("Letters").Son(), &Note("Alpha"));
  // The move owns the hidden note: dropping it destroys the note (ASan's
  // leak check would see it stay).
  document->PostAction(nullptr);
}

}  // namespace
