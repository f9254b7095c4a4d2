/*
 * Checks what the outline's keys do to the note tree, the selection and the expanded rows, and
 * where the chart's and treemap's keys differ. The fixture gives a map pane the outline's layout,
 * drawing and key policies, and most tests send keys through that pane, then compare a text
 * picture of the tree or the selected names. The last two tests call a key policy directly, where
 * the result tells whether the key was taken. Note creation is only logged, by a view that
 * overrides it.
 */
#include "otherviews/OutlineKeyPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "otherviews/OutlineDrawingPolicy.h"
#include "otherviews/OutlineLayoutPolicy.h"
#include "views/CommandsTest.h"
#include "views/MapPolicy.h"

namespace commands_test {
namespace {

using E = EventRecord;

// An outline of Projects over the program's editing actions and undo: the
// outline's policies in a map pane, the hierarchical views' commands.
// Logs the notes it is asked to make.
class CreatingView : public CommandsView {
 public:
  using CommandsView::CommandsView;
  // Records the request instead of making a note, so the document stays the same from one case to
  // the next.
  void CreateChildFor(Node* note) override { made.push_back("child of " + note->Name()); }
  void CreateSiblingFor(Node* note) override { made.push_back("sibling of " + note->Name()); }

  std::vector<std::string> made;
};

class OutlineKeysTest : public CommandsTest {
 protected:
  // The policies go in before the view is given Projects and Alpha is expanded. Expanding Alpha
  // gives Task a visible row, which the starting picture below relies on.
  OutlineKeysTest() {
    view->SetMapPolicy(std::make_unique<HMapPolicy>(view));
    view->SetCommandPolicy(std::make_unique<HMapCommandPolicy>(view));
    pane->SetLayoutPolicy(new TovraOutlineLayoutPolicy);
    pane->SetDrawingPolicy(new TovraOutlineDrawingPolicy);
    pane->SetKeyPolicy(new OutlineKeyPolicy);
    view->SetParent(projects);
    pane->ExpandNode(alpha, true, false);
  }

  // The viewed note's subtree, one line a note, indented by depth; rows not
  // shown in brackets.
  std::string Outline() const {
    std::string text;
    Describe(projects, 0, text);
    return text;
  }
  // Goes down into collapsed notes as well, so a hidden note still appears, in brackets. With
  // Alpha collapsed, Task at depth 2 would read as four spaces and "[Task]".
  void Describe(const Node* note, int depth, std::string& text) const {
    const LayoutInfo* info = pane->FindInfoFor(note);
    const bool shown = info != nullptr && info->visible;
    text += std::string(2 * depth, ' ') + (shown ? note->Name() : "[" + note->Name() + "]") + "\n";
    for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      Describe(child, depth + 1, text);
    }
  }
  // Names come in the order the pane reports them; a test that does not care about order has to
  // sort them.
  std::vector<std::string> SelectedNames() const {
    std::vector<std::string> names;
    for (const Node* note : pane->GetSelectedCells()) names.push_back(note->Name());
    return names;
  }
  void Press(const EventRecord& key) { pane->ProcessKeyPress(key); }
};

// Both the picture each editing case starts from and the one its undo must restore. No name is
// bracketed, so every row is showing.
const char* const kStart =
    "Projects\n"
    "  Alpha\n"
    "    Task\n"
    "  Beta\n"
    "  Gamma\n";

// Each key changes the document through one undoable action, and undo gives
// the document back.
TEST_F(OutlineKeysTest, TabAndShiftTabIndentAndOutdentUndoably) {
  struct Case {
    const char* what;
    EventRecord key;
    std::vector<Node*> selection;
    const char* after;
    int undos;  // each moved note is one undoable move
  };
  // With Beta and Gamma selected, both end up directly under Alpha in their old order, not Gamma
  // inside Beta. That is two moves and so two undos. Alpha has no previous sibling to go into, so
  // its case changes nothing and undoes nothing.
  const std::vector<Case> cases = {
      {"Tab indents under the previous sibling", KeyDown(E::kTabChar), {beta},
       "Projects\n  Alpha\n    Task\n    Beta\n  Gamma\n", 1},
      {"Tab indents a selection", KeyDown(E::kTabChar), {beta, gamma},
       "Projects\n  Alpha\n    Task\n    Beta\n    Gamma\n", 2},
      {"Shift-Tab outdents after the parent", KeyDown(E::kTabChar, E::kShiftKey), {task},
       "Projects\n  Alpha\n  Task\n  Beta\n  Gamma\n", 1},
      {"Tab on a first child does nothing", KeyDown(E::kTabChar), {alpha}, kStart, 0},
  };
  for (const Case& c : cases) {
    // Cases share one document, so a case that was not fully undone stops the test here instead of
    // spoiling those after it.
    ASSERT_EQ(Outline(), kStart) << c.what;
    Select(c.selection);
    Press(c.key);
    EXPECT_EQ(Outline(), c.after) << c.what;
    for (int i = 0; i < c.undos; ++i) Undo();
    EXPECT_EQ(Outline(), kStart) << c.what << ", undone";
  }
}

// Return and Shift-Return go to the window's note creation (the document's
// own notes are made in the window tests).
TEST_F(OutlineKeysTest, ReturnMakesASiblingAndShiftReturnAChild) {
  // A second view on the same model, given its policies by hand because the fixture sets up only
  // its own view. The selection made through the fixture reaches this view's keys as well.
  auto* logging = new CreatingView(document.get(), log);
  logging->ForHypertext(model);
  logging->SetPreferences(&document->GetPreferences());
  logging->SetCommandPolicy(std::make_unique<HMapCommandPolicy>(logging));
  logging->pane->SetLayoutPolicy(new TovraOutlineLayoutPolicy);
  logging->pane->SetDrawingPolicy(new TovraOutlineDrawingPolicy);
  logging->pane->SetKeyPolicy(new OutlineKeyPolicy);
  logging->SetParent(projects);
  struct Case {
    const char* what;
    EventRecord key;
    std::vector<Node*> selection;
    std::string made;
  };
  // Return makes a sibling except on the viewed note, whose sibling would fall outside this
  // outline; it gets a child instead. With nothing selected, the viewed note stands in for the
  // selection.
  const std::vector<Case> cases = {
      {"Return", KeyDown(E::kReturnChar), {beta}, "sibling of Beta"},
      {"Shift-Return", KeyDown(E::kReturnChar, E::kShiftKey), {beta}, "child of Beta"},
      {"Return on the viewed note", KeyDown(E::kReturnChar), {projects}, "child of Projects"},
      {"Shift-Return without a selection", KeyDown(E::kReturnChar, E::kShiftKey), {},
       "child of Projects"},
  };
  for (const Case& c : cases) {
    Select(c.selection);
    logging->made.clear();
    logging->pane->ProcessKeyPress(c.key);
    // Compares the whole log, so a second request fails the case as surely as a wrong one.
    EXPECT_EQ(logging->made, std::vector<std::string>{c.made}) << c.what;
  }
}

TEST_F(OutlineKeysTest, TheArrowsWalkTheRows) {
  // Alpha must start collapsed: otherwise Down from it would reach Task, not Beta, and Right would
  // have nothing to expand.
  pane->ExpandNode(alpha, false, false);
  struct Case {
    const char* what;
    EventRecord key;
    std::vector<Node*> selection;
    std::vector<std::string> selected;
  };
  // The order matters. Right expands Alpha and it stays so for the later cases, which is why Down
  // from Alpha comes first; Left then moves only the selection and does not collapse it.
  const std::vector<Case> cases = {
      {"Down", KeyDown(E::kDownArrowChar), {alpha}, {"Beta"}},
      {"Up", KeyDown(E::kUpArrowChar), {gamma}, {"Beta"}},
      {"Right goes into the children", KeyDown(E::kRightArrowChar), {alpha}, {"Task"}},
      {"Left goes to the parent", KeyDown(E::kLeftArrowChar), {task}, {"Alpha"}},
      {"Shift-Down extends", KeyDown(E::kDownArrowChar, E::kShiftKey), {beta}, {"Beta", "Gamma"}},
      {"Shift-Up extends", KeyDown(E::kUpArrowChar, E::kShiftKey), {gamma}, {"Beta", "Gamma"}},
      {"Shift-Down on the last row stays", KeyDown(E::kDownArrowChar, E::kShiftKey), {gamma},
       {"Gamma"}},
  };
  for (const Case& c : cases) {
    Select(c.selection);
    Press(c.key);
    std::vector<std::string> selected = SelectedNames();
    // The selection's order is not under test, so the names are sorted and the expected lists are
    // written alphabetically.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, c.selected) << c.what;
  }
  // Going right expanded Alpha.
  EXPECT_TRUE(pane->IsExpanded(alpha));
}

TEST_F(OutlineKeysTest, CommandKeysGoToTheMenus) {
  Select({beta});
  // False means the policy left the key alone, so that with Command held it can still serve as a
  // menu shortcut.
  for (char32_t key : {E::kTabChar, E::kDownArrowChar, E::kReturnChar}) {
    EXPECT_FALSE(OutlineKeyPolicy().Do(KeyDown(key, E::kCommandKey), *view)) << int(key);
    EXPECT_FALSE(ChartKeyPolicy().Do(KeyDown(key, E::kCommandKey), *view)) << int(key);
  }
  EXPECT_EQ(Outline(), kStart);
}

TEST_F(OutlineKeysTest, TheChartAndTreemapKeysDiffer) {
  // Shift-Down in a chart moves instead of extending.
  Select({beta});
  EXPECT_TRUE(ChartKeyPolicy().Do(KeyDown(E::kDownArrowChar, E::kShiftKey), *view));
  EXPECT_EQ(SelectedNames(), std::vector<std::string>{"Gamma"});
  // Return in a treemap is taken and does nothing.
  const int before = projects->ChildCount();
  // True means the key was taken, so nothing else handles it, yet no note is made.
  EXPECT_TRUE(TreemapKeyPolicy().Do(KeyDown(E::kReturnChar), *view));
  EXPECT_EQ(projects->ChildCount(), before);
  // The chart's key moved only the selection, so the tree is still as it began.
  EXPECT_EQ(Outline(), kStart);
}

}  // namespace
}  // namespace commands_test
