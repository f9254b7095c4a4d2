// The document's editing commands: copy and paste, a new sibling or child of
// the selected note, promoting its children and demoting its younger
// siblings; when each is enabled and what it does.
#include "document/TovraDoc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/undo/CMultipleUndoer.h"
#include "document/TovraClipReader.h"
#include "document/TovraClipWriter.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/FakeCreationDialogs.h"
#include "support/FakeEditingActions.h"
#include "support/IsolatedUser.h"

namespace {

constexpr CommandT kCopy = 13;
constexpr CommandT kPaste = 14;

// Each test starts from the same outline: the root Desk holds First and Second, and First holds
// Child. The document is a sub-commander of application, and log must be declared before
// application, which is built with it.
class EditingCommandsTest : public FrameworkTest {
 protected:
  EditingCommandsTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    document = new TovraDoc(&application);
    document->Testing(true);
    Node* root = Model().Root();
    root->SetName("Desk");
    // The third argument is the sibling to follow: null for a first child, and first for Second,
    // which therefore comes after it.
    first = Model().MakeNode("First", root, nullptr, 0, 0);
    child = Model().MakeNode("Child", first, nullptr, 0, 0);
    second = Model().MakeNode("Second", root, first, 4, 0);
    // Building the outline is setup, so the tests begin with a document that counts as unchanged.
    document->SetModified(false);
  }
  ~EditingCommandsTest() override {
    // An empty list means that the document has already gone, and deleting it here would free it
    // twice.
    if (!application.GetSubCommanders().empty()) delete document;
    Prefs::SetGlobalPrefs(nullptr);
  }

  Hypertext& Model() const { return *document->GetHypertext(); }
  // Starts from false, so a command the document does not answer for counts as disabled.
  bool Enabled(CommandT command) {
    bool enabled = false, usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    document->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return enabled;
  }
  // Lists the direct children only, in order: the starting root gives "First Second", and Child
  // shows up only when asked of First.
  static std::string Outline(const Node& parent) {
    std::string names;
    for (const Node* each = parent.Son(); each != nullptr; each = each->Brother()) {
      names += (names.empty() ? "" : " ") + each->Name();
    }
    return names;
  }

  IsolatedUser user_;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  TovraDoc* document = nullptr;
  Node* first = nullptr;
  Node* child = nullptr;
  Node* second = nullptr;
};

TEST_F(EditingCommandsTest, EachCommandIsEnabledOnlyWhereItCanAct) {
  // The columns of the cases follow this order: copy, paste, new sibling, new child, promote
  // children, demote younger siblings. Promote needs children and demote a next sibling, so
  // Second, which has neither, loses both; read only leaves just copy.
  const CommandT commands[] = {kCopy, kPaste, 1045, 1046, 1067, 1068};
  const struct {
    const char* what;
    Node* selected;
    bool readOnly;
    std::vector<bool> enabled;
  } cases[] = {
      {"nothing selected", nullptr, false, {false, true, false, false, false, false}},
      {"a note with children and a next sibling", first, false, {true, true, true, true, true, true}},
      {"the last note, without children", second, false, {true, true, true, true, false, false}},
      {"read only", first, true, {true, false, false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case selected, without which the case with nothing selected would
    // not be one.
    Model().Selection()->ClearSelection();
    if (c.selected != nullptr) c.selected->Select();
    document->GetPreferences().readOnly = c.readOnly;
    for (std::size_t i = 0; i < std::size(commands); ++i) {
      EXPECT_EQ(Enabled(commands[i]), c.enabled[i]) << commands[i];
    }
  }
}

TEST_F(EditingCommandsTest, NewSiblingAndChildAskForTheNoteAndMakeItWhereTheyShould) {
  ScopedInstall<FakeEditingActions, EditingActions> editing;
  ScopedInstall<FakeCreationDialogs, CreationDialogs> dialogs;
  dialogs->answers = {{.name = "Sibling"}, {.name = "Inner"}};
  for (CommandT command : {1045, 1046}) {
    first->Select();
    EXPECT_TRUE(document->ProcessCommand(command));
  }
  // Stops here if an edit is missing, since the next lines index into the list.
  ASSERT_EQ(editing->edits.size(), 2u);
  // Compares only the start of each edit: 39 characters is the whole expected text here and 38 in
  // the next line, so details logged after it do not matter. The new child goes after Child, last
  // among First's children.
  EXPECT_EQ(editing->edits[0].substr(0, 39), "MakeNote Sibling under Desk after First");
  EXPECT_EQ(editing->edits[1].substr(0, 38), "MakeNote Inner under First after Child");
  EXPECT_TRUE(log.empty()) << "a command went on to the application: " << log.front();
}

TEST_F(EditingCommandsTest, PromoteAndDemoteReshapeTheOutlineAsOneUndoableEdit) {
  first->Select();
  // Child moves out to stand right after its old parent, ahead of Second. A single undo must bring
  // back both levels.
  EXPECT_TRUE(document->ProcessCommand(1067));
  EXPECT_EQ(Outline(*Model().Root()), "First Child Second");
  document->GetUndoer()->UndoAction();
  EXPECT_EQ(Outline(*Model().Root()), "First Second");
  EXPECT_EQ(Outline(*first), "Child");
  // Relies on First still being selected after the undo. Second, its only younger sibling, becomes
  // its last child.
  EXPECT_TRUE(document->ProcessCommand(1068));
  EXPECT_EQ(Outline(*Model().Root()), "First");
  EXPECT_EQ(Outline(*first), "Child Second");
  document->GetUndoer()->UndoAction();
  EXPECT_EQ(Outline(*Model().Root()), "First Second");
}

TEST_F(EditingCommandsTest, CopyAndPastePlaceACopyAfterTheSelectedNote) {
  ScopedInstall<TovraClipWriter, ClipWriter> writer;
  ScopedInstall<TovraClipReader, ClipReader> reader;
  // Only First is selected, yet its copy must bring Child along, as the check on the root's
  // youngest son shows.
  first->Select();
  EXPECT_TRUE(document->ProcessCommand(kCopy));
  second->Select();
  EXPECT_TRUE(document->ProcessCommand(kPaste));
  EXPECT_EQ(Outline(*Model().Root()), "First Second First");
  EXPECT_EQ(Outline(*Model().Root()->YoungestSon()), "Child");
  document->GetUndoer()->UndoAction();
  EXPECT_EQ(Outline(*Model().Root()), "First Second");
  // Nothing selected: the notes go last in the document.
  Model().Selection()->ClearSelection();
  // Pastes again without a new copy, so the clipboard has to survive both the first paste and its
  // undo.
  EXPECT_TRUE(document->ProcessCommand(kPaste));
  EXPECT_EQ(Outline(*Model().Root()), "First Second First");
}

}  // namespace
