// Closing the tip of the day's window closes the tips' document with it; the
// program, its other documents and their unsaved changes stay.
#include <filesystem>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "app/AppTest.h"
#include "app/HypertextTips.h"
#include "document/ListedView.h"
#include "framework/commanders/Commands.h"
#include "framework/windows/LWindow.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace fs = std::filesystem;

namespace {

// Finds the tips by their dynamic type, since they sit in the same list as the user's documents.
// Null means no tips are open, which is what the test expects after the close.
HypertextTips* TipsOf(TovraApp& application) {
  for (HypertextDoc* document : application.Documents()) {
    if (auto* tips = dynamic_cast<HypertextTips*>(document)) return tips;
  }
  return nullptr;
}

}  // namespace

// The close box and the Close command (Ctrl+W) each close the window.
TEST_F(AppTest, ClosingTheTipWindowKeepsTheProgramAndTheChangedDocument) {
  const fs::path file = CopyDocument("Projects.lrd", "Projects.lrd");
  for (const bool closeBox : {true, false}) {
    SCOPED_TRACE(closeBox ? "close box" : "Close command");
    // The old application is destroyed before the new one is built; assigning the result of
    // make_unique directly would have both alive for a moment.
    app_.reset();
    app_ = std::make_unique<TovraApp>();
    ASSERT_TRUE(app_->Start({file.string()}));
    ASSERT_EQ(Documents().size(), 1u);
    HypertextDoc* document = Documents().front();
    Node* note = document->GetHypertext()->FindNodeNamed("Alpha");
    ASSERT_NE(note, nullptr);
    // The new name exists only in memory, so finding it after the close shows that the document
    // was neither dropped nor read again from its file.
    note->SetName("Alpha changed");
    document->SetModified(true);
    HypertextTips* tips = TipsOf(*app_);
    ASSERT_NE(tips, nullptr);
    ASSERT_EQ(tips->CountViews(), 1);
    auto* window = dynamic_cast<LWindow*>(tips->GetView(0));
    ASSERT_NE(window, nullptr);

    if (closeBox) {
      window->GetMacWindow()->close();
    } else {
      window->ObeyCommand(cmd_Close, nullptr);
    }
    // Objects given to deleteLater go only when their event is delivered, and no event loop runs
    // at this point, so those deletions are delivered by hand before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(TipsOf(*app_), nullptr) << "the tips stayed open";
    EXPECT_FALSE(app_->IsQuitting());
    ASSERT_EQ(Documents().size(), 1u);
    EXPECT_TRUE(Documents().front()->IsModified());
    EXPECT_NE(Documents().front()->GetHypertext()->FindNodeNamed("Alpha changed"), nullptr);
    // Clears the flag so that no unsaved change is left when the application is torn down.
    Documents().front()->SetModified(false);
  }
}
