// A stamp applied to a set of notes as one edit: one undo leaves the whole
// document as it was before (values the stamp added gone, values it replaced
// back, inherited ones inherited again), and redo stamps the notes again.
#include "actions/edits/bundles/StampAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actions/BundleDocument.h"
#include "actions/edits/undo/ActionTexts.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Stamp.h"

namespace {

TEST(StampActionTest, OneUndoTakesTheStampFromEveryNoteAndRedoStampsThemAgain) {
  const char* const stamps[] = {
      "$Color=\"#0000ff\"",
      "$Status=\"late\";$Badge=\"flag\"",
      "$Width=$Width+2",
  };
  AgentActionLanguage::Install();
  for (const char* action : stamps) {
    BundleDocument doc;
    const std::string before = doc.Written();
    doc.Post(std::make_unique<StampAction>(doc.Notes({"A", "B", "C"}), Stamp("Urgent", action)));
    const std::string done = doc.Written();
    EXPECT_NE(done, before) << action;
    doc.undoer.UndoAction();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before)) << action;
    doc.undoer.RedoAction();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), done)) << action;
  }
}

TEST(StampActionTest, TheNotesOutsideTheSetAndTheUndoTextAreThoseOfAStamp) {
  ActionTexts::Register();
  AgentActionLanguage::Install();
  BundleDocument doc;
  const std::string otherBefore = doc.Note("D").GetString("Status");
  auto action = std::make_unique<StampAction>(doc.Notes({"A", "B"}), Stamp("Late", "$Status=\"late\""));
  std::string redo, undo;
  action->GetDescription(redo, undo);
  EXPECT_EQ(undo, "Undo Stamp");
  EXPECT_EQ(redo, "Redo Stamp");
  doc.Post(std::move(action));
  EXPECT_EQ(doc.Note("A").GetString("Status"), "late");
  EXPECT_EQ(doc.Note("B").GetString("Status"), "late");
  EXPECT_EQ(doc.Note("D").GetString("Status"), otherBefore);
}

}  // namespace
