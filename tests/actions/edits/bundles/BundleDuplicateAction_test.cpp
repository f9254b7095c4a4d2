// Placing copies and aliases of a set of notes: where each new note lands,
// what it carries, and that undo hides the same new notes and redo brings
// them back, destroyed only when an undone edit is dropped.
#include "actions/edits/bundles/BundleDuplicateAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actions/BundleDocument.h"
#include "actions/edits/bundles/BundleAliasAction.h"
#include "actions/edits/bundles/BundleDeleteAction.h"

namespace {

using Point = std::pair<double, double>;
using Names = std::vector<std::string>;

// Gathers the two coordinates into a pair, so that a test compares a place as a whole.
Point Where(const Node& note) {
  Point p;
  note.GetPosition(p.first, p.second);
  return p;
}

TEST(BundleDuplicateTest, NewNotesLandInTheirPlacesAndUndoRedoHideAndShowTheSameNotes) {
  struct Case {
    const char* what;
    // Returns the base type that copies and aliases share, so one loop can post either kind and
    // ask it for its new notes.
    std::function<std::unique_ptr<PlacedNotesAction>(BundleDocument&)> make;
    const char* box;
    const char* other;
  };
  const Case cases[] = {
      {"copies in place, each before its original",
       [](BundleDocument& d) {
         // The outline separates names by spaces, and "B copy" is a single name: this one reads A,
         // B copy, B, C, D copy, D.
         return std::make_unique<BundleDuplicateAction>(d.Notes({"B", "D"}));
       },
       "A B copy B C D copy D", "@A E"},
      // Redo puts each copy back under its own original's parent.
      {"copies in place from two parents",
       [](BundleDocument& d) {
         return std::make_unique<BundleDuplicateAction>(d.Notes({"B", "E"}));
       },
       "A B copy B C D", "@A E copy E"},
      {"aliases in place, each after its original",
       [](BundleDocument& d) {
         // "@B" stands for an alias of B. Aliases follow their originals, while copies in place go
         // before them.
         return std::make_unique<BundleAliasAction>(d.Notes({"B", "D"}));
       },
       "A B @B C D @D", "@A E"},
      {"copies after a sibling, one run",
       [](BundleDocument& d) {
         // Both copies land right behind A as one run, although E comes from another parent; the
         // original E stays where it was.
         return std::make_unique<BundleDuplicateAction>(&d.Note("C"), d.Notes({"C", "E"}),
                                                        &d.Note("Box"), &d.Note("A"));
       },
       "A C copy E copy B C D", "@A E"},
      {"copies after a sibling, one run whichever note is dragged",
       [](BundleDocument& d) {
         // Only the dragged note differs from the row above. The outline is the same, so the run
         // keeps the order of the set.
         return std::make_unique<BundleDuplicateAction>(&d.Note("E"), d.Notes({"C", "E"}),
                                                        &d.Note("Box"), &d.Note("A"));
       },
       "A C copy E copy B C D", "@A E"},
      {"aliases after a sibling, one run",
       [](BundleDocument& d) {
         // The sibling is itself an alias: the run goes between "@A" and E.
         return std::make_unique<BundleAliasAction>(&d.Note("C"), d.Notes({"C", "E"}),
                                                    &d.Note("Other"), &d.Alias());
       },
       "A B C D", "@A @C @E E"},
      {"copies dropped at a map position",
       [](BundleDocument& d) {
         // No sibling is given with a map position, and the copies go to the end, after E.
         return std::make_unique<BundleDuplicateAction>(&d.Note("B"), d.Notes({"B", "C"}),
                                                        &d.Note("Other"), 20, 3);
       },
       "A B C D", "@A E B copy C copy"},
  };
  for (const Case& test : cases) {
    BundleDocument doc;
    const std::string before = doc.Written();
    std::unique_ptr<PlacedNotesAction> action = test.make(doc);
    // The notes are made when the action is built, so it is done before it is posted.
    ASSERT_TRUE(action->IsDone()) << test.what;
    // The list has to be taken now, because the post gives the action away.
    const NodeVector made = action->NewNotes();
    doc.Post(std::move(action));
    EXPECT_EQ(BundleDocument::Outline(doc.Note("Box")), test.box) << test.what;
    EXPECT_EQ(BundleDocument::Outline(doc.Note("Other")), test.other) << test.what;
    // Posting selects the new notes, in the order the action made them.
    EXPECT_EQ(doc.Model().Selection()->GetSelectedCells(), made) << test.what;
    const std::string placed = doc.Written();

    doc.undoer.UndoAction();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before)) << test.what;
    doc.undoer.RedoAction();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), placed)) << test.what;
    // The list holds pointers, so this asks for the very same notes after redo, not for equal ones
    // made anew.
    EXPECT_EQ(doc.Model().Selection()->GetSelectedCells(), made) << test.what;
    // Undone and cut off by a new edit: the new notes are destroyed (the
    // leak check holds) and the document is as it was.
    doc.undoer.UndoAction();
    // Even an edit of an empty set cuts off the undone one. The pointers in made must not be used
    // from here on.
    doc.Post(std::make_unique<BundleDeleteAction>(NodeVector()));
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before)) << test.what;
  }
}

TEST(BundleDuplicateTest, ACopyCarriesValuesPrototypeAndOutboundLinksHalfAUnitAway) {
  BundleDocument doc;
  Node& a = doc.Note("A");
  auto action = std::make_unique<BundleDuplicateAction>(NodeVector({&a}));
  // The reference is taken before the action is moved away and stays good while the document keeps
  // the action.
  Node& copy = *action->NewNotes().at(0);
  doc.Post(std::move(action));
  EXPECT_EQ(copy.GetPrototype(), &doc.Note("Proto"));
  EXPECT_EQ(copy.GetString("Color"), "#ff0000");
  EXPECT_EQ(copy.GetText(), "alpha text");
  EXPECT_EQ(copy.OutboundLinks().size(), a.OutboundLinks().size());
  // Only the prototype's link comes in: C's link to A stays A's.
  EXPECT_EQ(copy.InboundLinks().size(), 1u);
  // A lies at (1, 1); half a unit on each axis gives (1.5, 1.5).
  EXPECT_EQ(Where(copy), Point(1.5, 1.5));
}

TEST(BundleDuplicateTest, DroppedCopiesKeepTheirRelativePlacesAroundTheDropPoint) {
  BundleDocument doc;
  auto action = std::make_unique<BundleDuplicateAction>(&doc.Note("C"), doc.Notes({"B", "C"}),
                                                        &doc.Note("Other"), 20, 8);
  // The new notes follow the order of the set: index 0 is the copy of B, index 1 that of the
  // dragged C. Both move by C's offset, (11, 7), so B's copy goes from (5, 1) to (16, 8).
  const NodeVector made = action->NewNotes();
  doc.Post(std::move(action));
  // C (9, 1) dropped at (20, 8); B was 4 units left of it.
  EXPECT_EQ(Where(*made.at(0)), Point(16, 8));
  EXPECT_EQ(Where(*made.at(1)), Point(20, 8));
}

TEST(BundleDuplicateTest, NothingIsCopiedIntoAnAgentAndAnUndoneDropPlacesNothing) {
  BundleDocument doc;
  const std::string before = doc.Written();
  Node& agent = doc.Note("Finder");
  // An agent as target leaves the action without new notes, here in the form that takes a sibling.
  BundleDuplicateAction after(&doc.Note("B"), doc.Notes({"B"}), &agent, nullptr);
  EXPECT_TRUE(after.NewNotes().empty());
  auto dropped =
      std::make_unique<BundleDuplicateAction>(&doc.Note("B"), doc.Notes({"B"}), &agent, 3, 3);
  // The form with a map position reports that it did nothing. Posting it must still be harmless,
  // which the comparison below checks.
  EXPECT_FALSE(dropped->IsDone());
  doc.Post(std::move(dropped));
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
  // Aliases are another matter: an agent holds aliases.
  auto aliases =
      std::make_unique<BundleAliasAction>(&doc.Note("B"), doc.Notes({"B"}), &agent, 3, 3);
  EXPECT_EQ(aliases->NewNotes().size(), 1u);
}

TEST(BundleDuplicateTest, NotesThatCannotBeAliasedAreSkipped) {
  BundleDocument doc;
  Node& hidden = doc.Note("D");
  // The deletion hides D without destroying it, so the reference remains usable while the deletion
  // can be undone.
  doc.Post(std::make_unique<BundleDeleteAction>(NodeVector({&hidden})));
  // Of the three, D is hidden and the root cannot have an alias, which leaves B. The others are
  // passed over without stopping the edit.
  BundleAliasAction action(NodeVector({&hidden, &doc.Note("B"), doc.Model().Root()}));
  ASSERT_EQ(action.NewNotes().size(), 1u);
  EXPECT_EQ(action.NewNotes().at(0)->GetOriginal(), &doc.Note("B"));
}

TEST(BundleDuplicateTest, UndoSelectsTheOriginalsAgain) {
  BundleDocument doc;
  // The set is given as C, B, against their outline order, to show that undo selects the originals
  // in the order of the set.
  doc.Post(std::make_unique<BundleAliasAction>(doc.Notes({"C", "B"})));
  doc.undoer.UndoAction();
  EXPECT_EQ(doc.SelectedNames(), (Names{"C", "B"}));
}

}  // namespace
