// Text typed into a note's open window and not yet handed to the note is a
// change of the document: quitting and Close File ask to save it (Cancel
// keeping the document, the window and the text), and Revert drops it with
// the document's other changes, never writing it back into the file's notes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/commanders/LCommander.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"
#include "textwindow/NoteWindowBase.h"
#include "textwindow/TovraTextSpace.h"
#include "views/text/QnsWTextView.h"

namespace {

class TypedTextOnClosingTest : public NoteWindowBase {
 protected:
  bool DocumentIsOpen() const { return !application.GetSubCommanders().empty(); }
  std::vector<ScriptedQuestions::Asked> Asked() const { return questions_->AskedQuestions(); }

  ScopedInstall<ScriptedQuestions> questions_;
};

struct Closing {
  const char* how;
  bool quitting;
};

constexpr Closing kClosings[] = {{"quitting", true}, {"Close File", false}};

void Close(TovraDoc* document, const Closing& closing) {
  if (closing.quitting) {
    document->AttemptClose(true);
  } else {
    document->ProcessCommand(cmd_CloseFile);
  }
}

TEST_F(TypedTextOnClosingTest, ClosingAsksToSaveWhatAWindowHoldsAndCancelKeepsItAll) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  for (const Closing& closing : kClosings) {
    SCOPED_TRACE(closing.how);
    TypeAtEnd(window, U" grow");
    ASSERT_FALSE(document->IsModified());
    const std::size_t before = Asked().size();

    questions_->AnswerSaveChanges(Questions::SaveChoice::kCancel);
    Close(document, closing);
    ASSERT_EQ(Asked().size(), before + 1) << "closing did not ask about the typed text";
    EXPECT_EQ(Asked().back().name, document->GetDocumentName() + (closing.quitting ? " (quitting)" : ""));
    ASSERT_TRUE(DocumentIsOpen());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->FindView(TextSpace::kKind, plans), window) << "Cancel closed the note's window";
    EXPECT_EQ(window->GetQnsWTextView()->Text(), "The plans grow");
    EXPECT_EQ(plans->GetText(), "The plans grow");
    plans->SetText("The plans");
    document->SetModified(false);
  }
  // Don't Save lets the document and the typed text go.
  TypeAtEnd(window, U" again");
  questions_->AnswerSaveChanges(Questions::SaveChoice::kDontSave);
  document->AttemptClose(true);
  EXPECT_FALSE(DocumentIsOpen());
  EXPECT_TRUE(questions_->AllAnswered());
}

TEST_F(TypedTextOnClosingTest, RevertDropsTheTypedTextAndKeepingItMakesItAChange) {
  const std::filesystem::path file = user.Home() / "Plans.lrd";
  dialogs_->AnswerChooseSaveFile(Dialogs::SaveChoice{file, false});
  ASSERT_TRUE(document->SaveAs());
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  TypeAtEnd(window, U" grow");

  // Kept: the typed text is the note's and the document's change.
  questions_->AnswerRevert(false);
  document->ProcessCommand(cmd_Revert);
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(plans->GetText(), "The plans grow");

  TypeAtEnd(window, U" fast");
  questions_->AnswerRevert(true);
  document->ProcessCommand(cmd_Revert);
  ASSERT_TRUE(DocumentIsOpen());
  EXPECT_FALSE(document->IsModified());
  Node* reverted = document->GetHypertext()->FindNodeNamed("Plans");
  ASSERT_NE(reverted, nullptr);
  EXPECT_EQ(reverted->GetText(), "The plans");
  // Nothing of it comes back when the document is saved or its windows write back.
  document->InscribeAllViews();
  EXPECT_EQ(reverted->GetText(), "The plans");
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(Asked().size(), 2u);
}

}  // namespace
