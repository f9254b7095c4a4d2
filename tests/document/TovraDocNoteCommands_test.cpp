// The document's commands that change notes directly: the fixed colours, the
// items of the colour menu and the built-in prototypes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/undo/CMultipleUndoer.h"
#include "actions/menus/ColorMenu.h"
#include "document/TovraDoc.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "framework/commanders/LCommander.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/FakeEditingActions.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"

namespace {

class NoteCommandsTest : public FrameworkTest {
 protected:
  // Every test starts with two notes under the root and a colour menu of three entries. The
  // separator takes up a place of its own, so "red" is item 1, "-" is item 2 and "blue" is item 3.
  NoteCommandsTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    document = new TovraDoc(&application);
    document->Testing(true);
    Node* root = Model().Root();
    first = Model().MakeNode("First", root, nullptr, 0, 0);
    second = Model().MakeNode("Second", root, first, 4, 0);
    ColorMenu::Clear();
    for (const char* name : {"red", "-", "blue"}) ColorMenu::Add(name);
  }
  ~NoteCommandsTest() override {
    // A document that has already left the application's list must not be deleted a second time,
    // so the list decides. This runs while the application member still exists.
    if (!application.GetSubCommanders().empty()) delete document;
    Prefs::SetGlobalPrefs(nullptr);
  }

  Hypertext& Model() const { return *document->GetHypertext(); }
  bool Enabled(CommandT command) {
    bool enabled = false, usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    document->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return enabled;
  }
  // Returns 0xFFFF when the command uses no mark at all, which keeps that case apart from mark 0,
  // an item that could carry a check mark but has none now.
  std::uint16_t Mark(CommandT command) {
    bool enabled = false, usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    document->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return usesMark ? mark : 0xFFFF;
  }
  static CommandT ColorItem(int item) {
    return LCommander::SyntheticCommandForMenuItem(ColorMenu::kMenuID, item);
  }
  // Walks the notes from the root with Next and counts matches instead of stopping at the first,
  // so a duplicate shows up as 2.
  int Named(const std::string& name) const {
    int count = 0;
    for (Node* note = Model().Root(); note != nullptr; note = note->Next()) count += note->Name() == name;
    return count;
  }

  IsolatedUser user_;
  // Makes the notes that commands ask for, in place of the document's own
  // note creation.
  ScopedInstall<FakeEditingActions> editing_;
  // Declared ahead of the application, whose initializer is handed this vector; members are built
  // in declaration order.
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  TovraDoc* document = nullptr;
  Node* first = nullptr;
  Node* second = nullptr;
};

TEST_F(NoteCommandsTest, AFixedColourColoursTheSelectedNoteUndoably) {
  // Nothing is selected yet, so there is no note to colour.
  EXPECT_FALSE(Enabled(1035));
  second->Select();
  for (CommandT command = 1030; command <= 1036; ++command) EXPECT_TRUE(Enabled(command)) << command;
  const std::string before = second->GetString("Color");
  EXPECT_TRUE(document->ProcessCommand(1035));
  EXPECT_EQ(second->GetString("Color"), "#dd0806");
  document->GetUndoer()->UndoAction();
  // Chosen by value, the old colour comes back as its value.
  EXPECT_EQ(Model().TranslateColor(second->GetString("Color")).AsString(),
            Model().TranslateColor(before).AsString());
  document->GetPreferences().readOnly = true;
  EXPECT_FALSE(Enabled(1031));
}

TEST_F(NoteCommandsTest, AColourMenuItemColoursTheOneSelectedNoteOrEverySelectedNote) {
  EXPECT_FALSE(Enabled(ColorItem(1)));
  second->Select();
  EXPECT_TRUE(Enabled(ColorItem(1)));
  const std::string before = first->GetString("Color");
  EXPECT_TRUE(document->ProcessCommand(ColorItem(3)));
  EXPECT_EQ(second->GetString("Color"), "blue");
  EXPECT_EQ(first->GetString("Color"), before);
  // The mark follows the selected note's colour: "blue" is item 3. Item 1 answers 0 and not
  // 0xFFFF, so it uses marks but is unchecked.
  EXPECT_EQ(Mark(ColorItem(3)), kCheckMark);
  EXPECT_EQ(Mark(ColorItem(1)), 0);

  // Passing true adds to the selection, so both notes are now selected and the next command must
  // reach both.
  first->Select(true);
  EXPECT_TRUE(document->ProcessCommand(ColorItem(1)));
  EXPECT_EQ(first->GetString("Color"), "red");
  EXPECT_EQ(second->GetString("Color"), "red");
  EXPECT_EQ(Mark(ColorItem(1)), kCheckMark);
  // A single undo takes back the colouring, and the second note returns to the "blue" of the
  // command before it.
  document->GetUndoer()->UndoAction();
  EXPECT_EQ(second->GetString("Color"), "blue");
}

TEST_F(NoteCommandsTest, APrototypeCommandMakesItsPrototypeOnce) {
  EXPECT_TRUE(Enabled(1580));
  EXPECT_TRUE(document->ProcessCommand(1580));
  // The repeat is deliberate: it must find the prototype and its container already there, so both
  // counts below stay at 1.
  EXPECT_TRUE(document->ProcessCommand(1580));
  EXPECT_EQ(Named("Person"), 1);
  EXPECT_EQ(Named("Prototypes"), 1);
  EXPECT_EQ(Model().FindNodeNamed("Person")->GetString("Badge"), "person");
  document->GetPreferences().readOnly = true;
  EXPECT_FALSE(Enabled(1584));
  // The command is sent although its status is disabled, to show that a read-only document gains
  // no note even when the menu check is bypassed.
  document->ProcessCommand(1584);
  EXPECT_EQ(Named("Code"), 0);
}

}  // namespace
