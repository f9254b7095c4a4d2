// Deleting a set of notes: the notes leave the document, undo brings the very
// same notes back to their places in any order of the set, and the notes are
// destroyed only when a deletion in effect leaves the undo stack.
#include "actions/edits/bundles/BundleDeleteAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actions/BundleDocument.h"
#include "language/parser/AgentActionLanguage.h"
#include "support/FailureCode.h"

namespace {

using Names = std::vector<std::string>;

TEST(BundleDeleteTest, UndoPutsEveryNoteBackInItsPlaceWhateverTheOrderOfTheSet) {
  struct Case {
    std::initializer_list<const char*> notes;
    const char* boxAfterDo;
    Names selectedAfterUndo;
  };
  const Case cases[] = {
      {{"A", "B"}, "C D", {"A", "B"}},
      // B's elder sibling is still hidden when B comes first; it waits for it.
      {{"B", "A"}, "C D", {"A", "B"}},
      {{"D", "C", "B"}, "A", {"B", "C", "D"}},
      // A child before its parent, and after it.
      {{"A1", "A"}, "B C D", {"A", "A1"}},
      {{"A", "A1", "C"}, "B D", {"A", "C"}},
      {{"B", "D"}, "A C", {"B", "D"}},
  };
  for (const Case& test : cases) {
    BundleDocument doc;
    const std::string before = doc.Written();
    doc.Post(std::make_unique<BundleDeleteAction>(doc.Notes(test.notes)));
    const std::string deleted = doc.Written();
    EXPECT_EQ(BundleDocument::Outline(doc.Note("Box")), test.boxAfterDo);

    doc.undoer.UndoAction();
    EXPECT_EQ(BundleDocument::Outline(doc.Note("Box")), "A B C D");
    EXPECT_EQ(BundleDocument::Outline(doc.Note("A")), "A1");
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before)) << test.boxAfterDo;
    Names selected = doc.SelectedNames();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, test.selectedAfterUndo) << test.boxAfterDo;

    doc.undoer.RedoAction();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), deleted)) << test.boxAfterDo;
  }
}

TEST(BundleDeleteTest, AnAliasGoesWithItsOriginalAndAloneComesBackToItsPlace) {
  BundleDocument doc;
  const std::string before = doc.Written();
  Node& alias = doc.Alias();
  auto both = std::make_unique<BundleDeleteAction>(NodeVector({&alias, &doc.Note("A")}));
  EXPECT_EQ(both->Notes(), NodeVector({&doc.Note("A")}));
  doc.Post(std::move(both));
  EXPECT_EQ(doc.Model().FindNodeNamed("A1"), nullptr);
  doc.undoer.UndoAction();
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));

  // The alias and the note after it: the alias returns before E.
  doc.Post(std::make_unique<BundleDeleteAction>(NodeVector({&doc.Note("E"), &alias})));
  EXPECT_EQ(BundleDocument::Outline(doc.Note("Other")), "");
  doc.undoer.UndoAction();
  EXPECT_EQ(BundleDocument::Outline(doc.Note("Other")), "@A E");
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
}

TEST(BundleDeleteTest, LinksValuesAndTextSurviveUndoAcrossTheAgentAndThePrototype) {
  BundleDocument doc;
  const std::string before = doc.Written();
  doc.Post(std::make_unique<BundleDeleteAction>(doc.Notes({"Proto", "A", "Finder", "E"})));
  EXPECT_EQ(doc.Model().FindNodeNamed("Finder"), nullptr);
  doc.undoer.UndoAction();
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
  EXPECT_EQ(doc.Note("A").GetPrototype(), &doc.Note("Proto"));
  EXPECT_EQ(doc.Note("A").GetText(), "alpha text");
}

TEST(BundleDeleteTest, UndoBringsNotesBackWithoutRunningTheirContainersOnAdd) {
  AgentActionLanguage::Install();
  BundleDocument doc;
  doc.Note("Box").Set("OnAdd", "$Status=\"added\"");
  const std::string before = doc.Written();
  doc.Post(std::make_unique<BundleDeleteAction>(doc.Notes({"B", "C"})));
  doc.undoer.UndoAction();
  EXPECT_EQ(doc.Note("C").GetString("Status"), "done");
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
}

TEST(BundleDeleteTest, TheNotesDieOnlyWhenADeletionInEffectLeavesTheStack) {
  // Saved while in effect: the hidden notes are destroyed (the leak check
  // holds), the document written as it was.
  {
    BundleDocument doc;
    const std::size_t count = doc.Model().CellCount();
    doc.Post(std::make_unique<BundleDeleteAction>(doc.Notes({"A1", "A", "C"})));
    const std::string deleted = doc.Written();
    doc.Save();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), deleted));
    EXPECT_EQ(doc.Model().CellCount(), count - 4);  // A, A1, C and A's alias
    EXPECT_EQ(doc.undoer.Count(), 0u);
  }
  // Undone, then cut off by a new edit: the notes stay in the document.
  {
    BundleDocument doc;
    const std::string before = doc.Written();
    doc.Post(std::make_unique<BundleDeleteAction>(doc.Notes({"A", "B"})));
    doc.undoer.UndoAction();
    doc.Post(std::make_unique<BundleDeleteAction>(doc.Notes({"D"})));
    doc.undoer.UndoAction();
    doc.Save();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
  }
}

TEST(BundleDeleteTest, ANoteDeletedMeanwhileIsLeftToTheEditThatDeletedIt) {
  BundleDocument doc;
  auto late = std::make_unique<BundleDeleteAction>(doc.Notes({"B", "C"}));
  doc.Post(std::make_unique<BundleDeleteAction>(doc.Notes({"C"})));
  const std::string withoutC = doc.Written();
  doc.Post(std::move(late));
  doc.undoer.UndoAction();
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), withoutC));
  doc.undoer.RedoAction();
  // Both deletions in effect leave the stack: each destroys only its own note.
  doc.Save();
  EXPECT_EQ(BundleDocument::Outline(doc.Note("Box")), "A D");
}

TEST(BundleDeleteTest, ANullNoteIsRefusedAndTheRootIsNeverDeleted) {
  BundleDocument doc;
  EXPECT_EQ(CodeOf([&] {
              BundleDeleteAction(NodeVector({&doc.Note("A"), nullptr}));
            }),
            kAssertionFailed);
  BundleDeleteAction rootless(NodeVector({doc.Model().Root(), &doc.Note("D")}));
  EXPECT_EQ(rootless.Notes(), doc.Notes({"D"}));
}

}  // namespace
