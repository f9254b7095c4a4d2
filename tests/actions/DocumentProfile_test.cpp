// The document's word profile is kept in step with its notes, so that nothing
// ever waits for it to be rebuilt: after every kind of edit, undo and redo it
// counts exactly what a rebuild from the notes' own profiles counts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actions/BundleDocument.h"
#include "actions/edits/bundles/BundleAliasAction.h"
#include "actions/edits/bundles/BundleDeleteAction.h"
#include "actions/edits/attributes/ChangeAttributeAction.h"
#include "actions/edits/notes/NodeDuplicateAction.h"
#include "actions/edits/notes/RenameAction.h"
#include "model/profiles/Lynx.h"
#include "model/profiles/LynxProfiles.h"
#include "support/ScopedInstall.h"

namespace {

// A rebuild: every note below the root that is no alias counts each of its
// words once.
Lynx::Counts Rebuilt(const Hypertext& model) {
  Lynx profile;
  for (const Node* note = model.Root()->Next(); note != nullptr; note = note->Next()) {
    if (!note->IsAlias()) profile.Merge(note->GetLynx());
  }
  return profile.Words();
}

class DocumentProfileTest : public testing::Test {
 protected:
  // Large enough that a profile rebuilt only now and then would lag behind.
  static constexpr int kFillers = 300;

  DocumentProfileTest() {
    Hypertext& model = doc.Model();
    for (int i = 0; i < kFillers; ++i) model.MakeNode("filler", model.Root(), nullptr, 0, 0);
  }
  // The profile as the Similar Notes palette finds it.
  Lynx::Counts Kept() {
    const Lynx* profile = doc.Model().GetLynx();
    return profile != nullptr ? profile->Words() : Lynx::Counts{};
  }
  int CountOf(const std::string& word) {
    const Lynx::Counts kept = Kept();
    const auto found = kept.find(word);
    return found != kept.end() ? found->second : 0;
  }

  // The notes' engine goes after the document that holds their profiles.
  ScopedInstall<LynxProfiles, WordProfiles> engine_;
  BundleDocument doc;
};

TEST_F(DocumentProfileTest, TheKeptProfileEqualsARebuildAfterEveryChange) {
  using Edit = std::function<void(BundleDocument&)>;
  const struct {
    const char* what;
    Edit edit;
    const char* word;
    int notes;  // holding the word afterwards
  } steps[] = {
      {"the document as read, whose alias of A adds nothing", [](BundleDocument&) {}, "alpha", 1},
      {"text typed into B", [](BundleDocument& d) { d.Note("B").SetText("alpha beta gamma"); },
       "alpha", 2},
      {"C renamed",
       [](BundleDocument& d) { d.Post(std::make_unique<RenameAction>(&d.Note("C"), "Gamma ray")); },
       "ray", 1},
      {"the rename undone", [](BundleDocument& d) { d.undoer.UndoAction(); }, "ray", 0},
      {"E's user attribute set",
       [](BundleDocument& d) {
         d.Post(std::make_unique<ChangeAttributeAction>(&d.Note("E"), "Status", "sesame"));
       },
       "sesame", 1},
      {"B and D aliased",
       [](BundleDocument& d) {
         d.Post(std::make_unique<BundleAliasAction>(d.Notes({"B", "D"})));
       },
       "gamma", 1},
      {"A's text changed", [](BundleDocument& d) { d.Note("A").SetText("omega"); }, "omega", 1},
      {"A and its child deleted",
       [](BundleDocument& d) { d.Post(std::make_unique<BundleDeleteAction>(d.Notes({"A"}))); },
       "omega", 0},
      {"the deletion undone", [](BundleDocument& d) { d.undoer.UndoAction(); }, "omega", 1},
      {"the deletion redone", [](BundleDocument& d) { d.undoer.RedoAction(); }, "omega", 0},
      {"the deleted notes destroyed as the deletion leaves the stack",
       [](BundleDocument& d) { d.Save(); }, "omega", 0},
      {"E duplicated",
       [](BundleDocument& d) { d.Post(std::make_unique<NodeDuplicateAction>(&d.Note("E"))); },
       "sesame", 2},
      {"the duplicate undone", [](BundleDocument& d) { d.undoer.UndoAction(); }, "sesame", 1},
  };
  for (const auto& step : steps) {
    step.edit(doc);
    EXPECT_EQ(Kept(), Rebuilt(doc.Model())) << step.what;
    EXPECT_EQ(CountOf(step.word), step.notes) << step.what << ": " << step.word;
  }
}

TEST_F(DocumentProfileTest, ANoteDuplicatedIntoAnotherDocumentCountsThereOnly) {
  BundleDocument other;
  doc.Note("B").SetText("wanderer");
  other.Post(std::make_unique<NodeDuplicateAction>(&doc.Note("B"), other.Model().Root(), nullptr));
  EXPECT_EQ(CountOf("wanderer"), 1);
  EXPECT_EQ(Kept(), Rebuilt(doc.Model()));
  const Lynx* there = other.Model().GetLynx();
  ASSERT_NE(there, nullptr);
  EXPECT_EQ(there->Words(), Rebuilt(other.Model()));
  EXPECT_EQ(there->CountOf("wanderer"), 1);
  other.undoer.UndoAction();
  EXPECT_EQ(there->CountOf("wanderer"), 0);
}

}  // namespace
