// Moving a set of notes dragged together: where the notes land, in which
// order, and that undo and redo alternate between the two recorded placings.
#include "actions/edits/bundles/BundleMoveAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "actions/BundleDocument.h"
#include "actions/edits/bundles/BundleDeleteAction.h"
#include "model/notes/CNode.h"

namespace {

using Point = std::pair<double, double>;

Point Where(const Node& note) {
  Point p;
  note.GetPosition(p.first, p.second);
  return p;
}

TEST(BundleMoveTest, EachMoveLandsAsOneRunAndUndoRedoAlternateBetweenThePlacings) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<BundleMoveAction>(BundleDocument&)> make;
    const char* box;
    const char* other;
  };
  const Case cases[] = {
      // Notes sharing the dragged note's parent first, in outline order, then
      // the others as given.
      {"two parents after a sibling",
       [](BundleDocument& d) {
         return std::make_unique<BundleMoveAction>(&d.Note("C"), d.Notes({"E", "D", "B"}),
                                                   &d.Note("Other"), &d.Alias());
       },
       "A", "@A B C D E"},
      {"to the start of a container",
       [](BundleDocument& d) {
         return std::make_unique<BundleMoveAction>(&d.Note("D"), d.Notes({"D", "C"}),
                                                   &d.Note("Other"), nullptr);
       },
       "A B", "C D @A E"},
      // The dragged note is moved even when it was not in the set, and leads
      // as the one note of its parent.
      {"the dragged note joins the set",
       [](BundleDocument& d) {
         return std::make_unique<BundleMoveAction>(&d.Note("E"), d.Notes({"B"}), &d.Note("Box"),
                                                   &d.Note("D"));
       },
       "A C D E B", "@A"},
      // Dropped after a note of the set: the run follows the nearest one that stays.
      {"after a moving note",
       [](BundleDocument& d) {
         return std::make_unique<BundleMoveAction>(&d.Note("C"), d.Notes({"B", "C"}),
                                                   &d.Note("Box"), &d.Note("C"));
       },
       "A B C D", "@A E"},
      {"to a map position in another container",
       [](BundleDocument& d) {
         return std::make_unique<BundleMoveAction>(&d.Note("B"), d.Notes({"B", "D"}),
                                                   &d.Note("Other"), &d.Note("E"), 30, 40);
       },
       "A C", "@A E B D"},
  };
  for (const Case& test : cases) {
    BundleDocument doc;
    const std::string before = doc.Written();
    doc.Post(test.make(doc));
    EXPECT_EQ(BundleDocument::Outline(doc.Note("Box")), test.box) << test.what;
    EXPECT_EQ(BundleDocument::Outline(doc.Note("Other")), test.other) << test.what;
    const std::string moved = doc.Written();

    doc.undoer.UndoAction();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before)) << test.what;
    doc.undoer.RedoAction();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), moved)) << test.what;
    doc.Save();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), moved)) << test.what;
  }
}

TEST(BundleMoveTest, DraggingOneOfThreeSiblingsOnItsMapMovesAllByTheOffsetInTheirOrder) {
  BundleDocument doc;
  Node& b = doc.Note("B");
  doc.Post(std::make_unique<BundleMoveAction>(&doc.Note("C"), doc.Notes({"D", "B", "C"}),
                                              &doc.Note("Box"), b.ElderBrother(), 10, 6));
  EXPECT_EQ(BundleDocument::Outline(doc.Note("Box")), "A B C D");
  // C went from (9, 1) to (10, 6).
  EXPECT_EQ(Where(b), Point(6, 6));
  EXPECT_EQ(Where(doc.Note("C")), Point(10, 6));
  EXPECT_EQ(Where(doc.Note("D")), Point(14, 6));
  doc.undoer.UndoAction();
  EXPECT_EQ(Where(b), Point(5, 1));
}

TEST(BundleMoveTest, IntoAnotherContainerTheRunIsShiftedToAFreePlaceTogether) {
  BundleDocument doc;
  doc.Post(std::make_unique<BundleMoveAction>(&doc.Note("B"), doc.Notes({"B", "C"}),
                                              &doc.Note("Other"), &doc.Note("E")));
  const Point b = Where(doc.Note("B"));
  const Point c = Where(doc.Note("C"));
  // C stays 4 units right of B, wherever the run went.
  EXPECT_EQ(c.first - b.first, 4);
  EXPECT_EQ(c.second, b.second);
}

TEST(BundleMoveTest, WithoutADraggedNoteNothingIsRecordedOrMoved) {
  BundleDocument doc;
  const std::string before = doc.Written();
  doc.Post(std::make_unique<BundleMoveAction>(nullptr, doc.Notes({"B", "C"}), &doc.Note("Other"),
                                              nullptr));
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
  doc.undoer.UndoAction();
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
}

TEST(BundleMoveTest, AMoveOfNotesDeletedMeanwhileLeavesThemToTheDeletion) {
  BundleDocument doc;
  auto late = std::make_unique<BundleMoveAction>(&doc.Note("B"), doc.Notes({"B", "C"}),
                                                 &doc.Note("Other"), nullptr);
  doc.Post(std::make_unique<BundleDeleteAction>(doc.Notes({"C"})));
  doc.Post(std::move(late));
  EXPECT_EQ(BundleDocument::Outline(doc.Note("Other")), "B @A E");
  EXPECT_EQ(BundleDocument::Outline(doc.Note("Box")), "A D");
  doc.undoer.UndoAction();
  EXPECT_EQ(BundleDocument::Outline(doc.Note("Box")), "A B D");
  doc.undoer.RedoAction();
  doc.Save();
}

TEST(BundleMoveTest, ANoteHiddenWhenBuiltIsShownByRedoAndDestroyedWhenAnUndoneMoveIsDropped) {
  BundleDocument doc;
  const std::string before = doc.Written();
  // A note made outside the tree and taken out of the document, as a view
  // holds one it is about to drop in.
  Node* loose = CNode::Create(&doc.Model()).release();
  loose->SetName("loose");
  loose->Hide(true);
  doc.Post(
      std::make_unique<BundleMoveAction>(loose, NodeVector(), &doc.Note("Box"), &doc.Note("B")));
  EXPECT_EQ(BundleDocument::Outline(doc.Note("Box")), "A B loose C D");
  EXPECT_FALSE(loose->IsHidden());
  doc.undoer.UndoAction();
  EXPECT_TRUE(loose->IsHidden());
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
  // Cut off by a new edit: nobody else holds it (the leak check holds).
  doc.Post(std::make_unique<BundleDeleteAction>(NodeVector()));
}

}  // namespace
