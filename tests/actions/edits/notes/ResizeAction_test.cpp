// Resizing on the map: the size always, the position only when the top-left
// corner moved; undo restores both.
#include "actions/edits/notes/ResizeAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "actions/EditedDocument.h"

namespace {

using edited_document::EditedDocument;
using Box = std::pair<std::pair<double, double>, std::pair<double, double>>;

class ResizeTest : public EditedDocument {
 protected:
  static Box BoxOf(const Node& note) {
    double x = 0, y = 0;
    note.GetPosition(x, y);
    return {{x, y}, {note.GetDouble("Width"), note.GetDouble("Height")}};
  }
};

TEST_F(ResizeTest, TheTopLeftHandleMovesAndResizesTheBottomRightOnlyResizes) {
  struct Case {
    const char* what;
    SPoint from;
    SPoint to;
    Box expected;
  };
  // Alpha: at (1, 1), 3 by 2; the view shows 10 units per map unit.
  const Case cases[] = {
      {"top-left", SPoint(10, 10), SPoint(5, 25), {{0.5, 2.5}, {5, 4}}},
      {"bottom-right", SPoint(10, 10), SPoint(10, 10), {{1, 1}, {5, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen();
    Node& alpha = Note("Alpha");
    const Box was = BoxOf(alpha);
    document->PostAction(std::make_unique<ResizeAction>(&alpha, 5, 4, c.to, c.from, 10));
    EXPECT_EQ(BoxOf(alpha), c.expected);
    EXPECT_EQ(alpha.ElderBrother(), nullptr) << "the note keeps its place";
    Undoer().UndoAction();
    EXPECT_EQ(BoxOf(alpha), was);
    Undoer().RedoAction();
    EXPECT_EQ(BoxOf(alpha), c.expected);
  }
}

}  // namespace
