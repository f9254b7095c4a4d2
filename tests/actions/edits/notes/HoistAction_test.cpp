// Hoisting a view into a note and back to the root: undo leads the view back
// to the note it showed before, even after the user went further down; an
// action whose view closed, or that would change nothing, does nothing.
#include "actions/edits/notes/HoistAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/changes/Changeable.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"
#include "support/ReadDocument.h"

namespace {

// A view showing the inside of one note, registered with the document while open.
class HoistingView : public Changeable, public NoteView {
 public:
  HoistingView(ReadDocument& document, Node* shown) : document_(document), shown_(shown) {
    document.services.views.push_back(this);
  }
  ~HoistingView() { Close(); }
  void Close() {
    auto& views = document_.services.views;
    views.erase(std::remove(views.begin(), views.end(), static_cast<Changeable*>(this)), views.end());
  }

  Node* Viewing() const override { return shown_; }
  void DoHoist(Node* note) override { shown_ = note; }
  void ExpandView() override {
    if (shown_->Father() != nullptr) shown_ = shown_->Father();
  }
  int WordCount() const override { return 0; }
  void DoClose() override {}
  bool IgnoringChanges() override { return false; }
  void RefreshLayout(const Node*) override {}
  void Update(const Node*) override {}

 private:
  ReadDocument& document_;
  Node* shown_;
};

const char* const kOutline = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="t" ><attribute name="Name" >root</attribute>
<item ID="2" Creator="t" ><attribute name="Name" >Top</attribute>
<item ID="3" Creator="t" ><attribute name="Name" >Middle</attribute>
<item ID="4" Creator="t" ><attribute name="Name" >Bottom</attribute></item>
</item>
</item>
</item>
</lorrimond>
)";

TEST(HoistActionTest, UndoLeadsBackToTheNoteShownBeforeEvenFromFurtherDown) {
  ReadDocument document(kOutline);
  Node& root = document.Root();
  Node& top = document.Note("Top");
  Node& middle = document.Note("Middle");
  Node& bottom = document.Note("Bottom");
  HoistingView view(document, &top);

  HoistAction hoist(&middle, &view);
  hoist.Redo();
  EXPECT_EQ(view.Viewing(), &middle);
  view.DoHoist(&bottom);
  hoist.Undo();
  EXPECT_EQ(view.Viewing(), &top);
  // A view somewhere else altogether is led straight back.
  hoist.Redo();
  view.DoHoist(&root);
  hoist.Undo();
  EXPECT_EQ(view.Viewing(), &top);

  UnhoistAction unhoist(&view);
  view.DoHoist(&bottom);
  UnhoistAction fromBottom(&view);
  fromBottom.Redo();
  EXPECT_EQ(view.Viewing(), &root);
  fromBottom.Undo();
  EXPECT_EQ(view.Viewing(), &bottom);
}

TEST(HoistActionTest, AnActionOfAClosedViewOrOneThatChangesNothingDoesNothing) {
  ReadDocument document(kOutline);
  Node& root = document.Root();
  Node& top = document.Note("Top");
  HoistingView view(document, &root);

  UnhoistAction atRoot(&view);
  EXPECT_FALSE(atRoot.IsValid()) << "the view shows the root already";
  HoistAction intoTop(&top, &view);
  EXPECT_TRUE(intoTop.IsValid());
  HoistAction withoutView(&top, nullptr);
  EXPECT_FALSE(withoutView.IsValid());

  view.Close();
  EXPECT_FALSE(intoTop.IsValid());
  intoTop.Redo();
  EXPECT_EQ(view.Viewing(), &root);
}

}  // namespace
