// Making a note from a passage of text: named after the passage, placed beside
// the note (or inside it), linked "note" from the passage and "note+" back;
// undo hides the note, redo shows it again where it was first made. The
// earlier product's form files the note in a container "Notes".
#include "actions/edits/notes/TovraNoteAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actions/EditedDocument.h"
#include "actions/edits/notes/NoteAction.h"
#include "model/document/Tovra.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"

namespace {

using edited_document::Difference;
using edited_document::EditedDocument;
using edited_document::Masked;

class NoteFromTextTest : public EditedDocument {
 protected:
  // The cast is unchecked, so the fixture's model has to be a Tovra; MakeNote and MakeNoteInside
  // are called through it.
  Tovra& Program() { return static_cast<Tovra&>(Model()); }
  // "name source(start,length)>destination(start,length)" of each link that
  // touches the note.
  std::string LinksOf(Node* note) {
    // Entries appear in the order ListLinks gives them, so the expected strings also fix that
    // order: the link from the passage first, the link back second.
    std::string shown;
    for (Link* link : Model().Links()->ListLinks(note, false)) {
      shown += link->Name() + " " + link->SourceNode()->Name() + Anchor(link->GetSourceStart(),
                                                                        link->GetSourceLength()) +
               ">" + link->DestNode()->Name() +
               Anchor(link->GetDestStart(), link->GetDestLength()) + ";";
    }
    return shown;
  }
  static std::string Anchor(long start, long length) {
    return "(" + std::to_string(start) + "," + std::to_string(length) + ")";
  }
};

// A passage of 0,5 in Alpha gives the name "alpha". A start of -1 or a length of 0 selects no
// text, so the name falls back to "Note for Alpha", yet both links still carry the numbers exactly
// as they were passed. The end at the new note is (-1,0) in each case.
TEST_F(NoteFromTextTest, ThePassageNamesTheNoteAndBothLinksCarryItsAnchor) {
  const struct {
    long start, length;
    const char* name;
    std::string links;
  } cases[] = {
      {0, 5, "alpha", "note Alpha(0,5)>alpha(-1,0);note+ alpha(-1,0)>Alpha(0,5);"},
      {-1, 3, "Note for Alpha",
       "note Alpha(-1,3)>Note for Alpha(-1,0);note+ Note for Alpha(-1,0)>Alpha(-1,3);"},
      {6, 0, "Note for Alpha",
       "note Alpha(6,0)>Note for Alpha(-1,0);note+ Note for Alpha(-1,0)>Alpha(6,0);"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    const std::string before = Masked(Written());
    Program().MakeNote(&Note("Alpha"), c.start, c.length, nullptr);
    Node* made = Note("Alpha").Brother();
    // Finding Beta here would mean that nothing was put between it and Alpha, and the checks below
    // would then examine the wrong note.
    ASSERT_NE(made, &Note("Beta"));
    EXPECT_EQ(made->Name(), c.name);
    EXPECT_TRUE(made->IsSelected());
    EXPECT_EQ(LinksOf(made), c.links);

    Undoer().UndoAction();
    // Undo hides the note and does not delete it, which is why the pointer can still be used here
    // and why redo is expected to bring back this very node.
    EXPECT_TRUE(made->IsHidden());
    // Making the note moved the selection to it, so undo has to hand the selection back to the
    // source note.
    EXPECT_TRUE(Note("Alpha").IsSelected());
    EXPECT_EQ(Difference(Masked(Written()), before), "") << "the hidden note's links are not written";
    Undoer().RedoAction();
    EXPECT_EQ(Note("Alpha").Brother(), made);
    EXPECT_EQ(LinksOf(made), c.links);
  }
}

TEST_F(NoteFromTextTest, APassageIsCutInCharactersNotBytes) {
  // The accented letter takes two bytes in UTF-8, so the first three characters are five bytes
  // long. Cutting three bytes would keep only the first two characters.
  Note("Gamma").SetText("\xC3\xA9t\xC3\xA9 ici");
  Program().MakeNote(&Note("Gamma"), 0, 3, nullptr);
  ASSERT_NE(Note("Gamma").Brother(), nullptr);
  EXPECT_EQ(Note("Gamma").Brother()->Name(), "\xC3\xA9t\xC3\xA9");
}

TEST_F(NoteFromTextTest, ANoteMadeInsideGoesAfterTheLastChildAndComesBackThereOnRedo) {
  Node& letters = Note("Letters");
  // Counted before the note exists, so the last checks can tell whether dropping the action really
  // removed it.
  const std::size_t notes = Model().CellCount();
  Program().MakeNoteInside(&letters, 0, 0, nullptr);
  Node* made = letters.YoungestSon();
  EXPECT_EQ(made->Name(), "Note for Letters");
  EXPECT_EQ(made->ElderBrother(), &Note("Gamma"));
  Undoer().UndoAction();
  EXPECT_EQ(letters.YoungestSon(), &Note("Gamma"));
  Undoer().RedoAction();
  EXPECT_EQ(letters.YoungestSon(), made);
  // Redo has to find the same place again, after Gamma, and not merely attach the note somewhere
  // under Letters.
  EXPECT_EQ(made->ElderBrother(), &Note("Gamma"));
  // Undone and then dropped, the note goes with its links.
  const std::size_t links = Model().LinkCount();
  Undoer().UndoAction();
  // Posting null empties the undo stack. The action is undone at this point, so its hidden note is
  // deleted with it and the cell count returns to its starting value.
  document->PostAction(nullptr);
  EXPECT_EQ(Model().CellCount(), notes);
  // Two fewer, because the link from the passage and the link back both go with the note.
  EXPECT_EQ(Model().LinkCount(), links - 2);
}

// The first post has to create the container as the last child of Letters and put the note in it.
// The second post must find that container again, so its note lands beside the first one.
TEST_F(NoteFromTextTest, TheEarlierFormFilesNotesInAContainerItMakesOnce) {
  Node& letters = Note("Letters");
  const std::string before = Masked(Written());
  document->PostAction(std::make_unique<NoteAction>(&Note("Alpha"), 0, 5));
  Node* container = letters.YoungestSon();
  ASSERT_EQ(container->Name(), "Notes");
  EXPECT_EQ(container->ElderBrother(), &Note("Gamma"));
  ASSERT_NE(container->Son(), nullptr);
  Node* first = container->Son();
  EXPECT_EQ(first->Name(), "alpha");
  EXPECT_EQ(LinksOf(first), " Alpha(0,5)>alpha(-1,0); alpha(-1,0)>Alpha(0,5);");

  Undoer().UndoAction();
  EXPECT_TRUE(first->IsHidden());
  // This action made the container as well as the note, so undoing it has to hide both; otherwise
  // an empty container would show up in the written document.
  EXPECT_TRUE(container->IsHidden());
  EXPECT_EQ(Difference(Masked(Written()), before), "");
  Undoer().RedoAction();
  EXPECT_EQ(letters.YoungestSon(), container);

  document->PostAction(std::make_unique<NoteAction>(&Note("Beta"), -1, 0));
  EXPECT_EQ(letters.YoungestSon(), container) << "the container is found, not made again";
  // Checked first, because the youngest child would still be the first note if the second post had
  // filed nothing here.
  ASSERT_NE(container->YoungestSon(), first);
  EXPECT_EQ(container->YoungestSon()->Name(), "Note for Beta");
  EXPECT_EQ(container->YoungestSon()->ElderBrother(), first);
}

}  // namespace
