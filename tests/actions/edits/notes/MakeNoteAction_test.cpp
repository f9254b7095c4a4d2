// Making a note from its form as an undoable edit: a note that opens its text
// at once gets its text window, with the text pane active, when it is made and
// again each time a redo shows it.
#include "actions/edits/notes/MakeNoteAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/edits/undo/CMultipleUndoer.h"
#include "model/seams/NoteView.h"
#include "support/NoteWorld.h"

namespace {

// Views that open a window for any note and record what happens to them.
class RecordingViews : public OpenViews {
 public:
  std::vector<std::string> log;

  NoteView* FindView(int, const Node*) const override { return nullptr; }
  NoteView* ViewFor(int, const Node*) override { return nullptr; }
  NoteView* OpenView(int kind, Node* note) override {
    log.push_back("open " + std::to_string(kind) + " " + note->Name());
    windows_.push_back(std::make_unique<Window>(*this, note));
    return windows_.back().get();
  }

 private:
  class Window : public NoteView {
   public:
    Window(RecordingViews& owner, Node* note) : owner_(owner), note_(note) {}
    Node* Viewing() const override { return note_; }
    int WordCount() const override { return 0; }
    void DoClose() override { owner_.log.push_back("close " + note_->Name()); }
    void SelectTextPane() override { owner_.log.push_back("text pane " + note_->Name()); }

   private:
    RecordingViews& owner_;
    Node* note_;
  };

  std::vector<std::unique_ptr<Window>> windows_;
};

TEST(MakeNoteActionTest, ANoteThatOpensItsTextAtOnceGetsItsTextWindowEachTimeItIsShown) {
  const std::vector<std::string> opened = {"open " + std::to_string(Node::kTextView) + " made",
                                           "text pane made"};
  const struct {
    const char* what;
    const char* openAtOnce;
    const char* inPlace;
    std::vector<std::string> log;
  } cases[] = {
      {"opens at once", "true", "false", opened},
      {"edited in place instead", "true", "true", {}},
      {"not asked for", "false", "false", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingViews views;  // outlives the notes, which look for their views
    NoteWorld world;
    world.services.openViews = &views;
    world.services.prefs.values["OpenTextImmediately"] = c.openAtOnce;
    world.services.prefs.values["InPlaceEditing"] = c.inPlace;
    NodeSpec form(&world.model);
    form.name = "made";
    CMultipleUndoer undoer;
    auto action = std::make_unique<MakeNoteAction>(form, world.Root(), nullptr, 0, 0);
    MakeNoteAction& making = *action;
    undoer.PostAction(std::move(action));
    ASSERT_NE(making.Made(), nullptr);
    EXPECT_EQ(views.log, c.log) << "made";

    views.log.clear();
    undoer.UndoAction();
    EXPECT_TRUE(making.Made()->IsHidden());
    EXPECT_EQ(views.log, std::vector<std::string>{}) << "undone";
    undoer.RedoAction();
    EXPECT_FALSE(making.Made()->IsHidden());
    EXPECT_EQ(views.log, c.log) << "shown again";
  }
}

}  // namespace
