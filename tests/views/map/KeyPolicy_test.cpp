/*
 * Checks what a key pressed in the map pane leads to under different key policies. The fixture
 * puts a logging window and a logging command policy behind a real pane, and both write to one
 * list, so the order of requests across the two is seen too. A test selects notes, sends a key
 * through the pane's ProcessKeyPress and compares the list. A key the policy does not take shows
 * up as "passed on" with its character code, while an empty list means the key was swallowed.
 */
#include "views/map/KeyPolicy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/CommandsTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace commands_test {
namespace {

// A map window that logs what the keys ask of it, and the keys its pane
// passes on.
class KeyedView : public CommandsView {
 public:
  using CommandsView::CommandsView;

  bool CanEdit() const override { return editable; }
  void AttemptToDelete() override { asked.push_back("delete"); }
  void DoSwitchPanes() override { asked.push_back("switch panes"); }
  void DoInscribe(Node* note) override { asked.push_back("inscribe " + note->Name()); }
  void CreateChildFor(Node* note) override { asked.push_back("child of " + note->Name()); }
  void CreateSiblingFor(Node* note) override { asked.push_back("sibling of " + note->Name()); }
  bool HandleKeyPress(const EventRecord& event) override {
    // The whole code is logged as a number, so a character cut down to one byte would show.
    asked.push_back("passed on " + std::to_string(static_cast<int>(event.character)));
    return true;
  }

  bool editable = true;
  std::vector<std::string> asked;
};

// Logs Home, End and renaming.
class LoggingCommands : public MapCommandPolicy {
 public:
  LoggingCommands(HypertextView* view, std::vector<std::string>& log)
      : MapCommandPolicy(view), log_(log) {}
  void GoHome() override { log_.push_back("home"); }
  void GoEnd() override { log_.push_back("end"); }
  void Rename(Node* note, bool) override { log_.push_back("rename " + note->Name()); }

 private:
  // Refers to the list inside the view, so this policy must not log once the view is gone.
  std::vector<std::string>& log_;
};

class KeyPolicyTest : public CommandsTest {
 protected:
  KeyPolicyTest() {
    keyed = new KeyedView(document.get(), log);
    keyed->ForHypertext(model);
    keyed->SetPreferences(&document->GetPreferences());
    // Handing over the view's own list is what lets Enter show as "inscribe" followed by "rename"
    // in one result.
    keyed->SetCommandPolicy(std::make_unique<LoggingCommands>(keyed, keyed->asked));
    keyed->pane->SetLayoutPolicy(new TovraMapLayoutPolicy(3));
    keyed->pane->SetDrawingPolicy(new TovraMapDrawingPolicy);
    // Makes Projects the viewed note, which is why Return with Projects selected asks for a child
    // and not a sibling.
    keyed->SetParent(projects);
    keyed->pane->SetKeyPolicy(new TovraMapKeyPolicy);
  }

  std::vector<std::string> Press(const EventRecord& key) {
    // Emptied first, so the result holds the requests of this key alone.
    keyed->asked.clear();
    keyed->pane->ProcessKeyPress(key);
    return keyed->asked;
  }

  KeyedView* keyed;
};

TEST_F(KeyPolicyTest, TheMapsKeysActOnTheSelectionOrPassOn) {
  using E = EventRecord;
  struct Case {
    const char* what;
    EventRecord key;
    std::vector<Node*> selection;
    std::vector<std::string> expected;
  };
  // Command sends even Return and Delete on to the window, while Option turns Tab from a key
  // passed on into a switch of panes. The last case is U+0101, which is 257 or 0x101: cut to its
  // low byte it would be 1 and be taken for Home.
  const std::vector<Case> cases = {
      {"Home", KeyDown(E::kHomeChar), {beta}, {"home"}},
      {"End", KeyDown(E::kEndChar), {}, {"end"}},
      {"Enter", KeyDown(E::kEnterChar), {beta}, {"inscribe Beta", "rename Beta"}},
      {"Return on a note", KeyDown(E::kReturnChar), {beta}, {"sibling of Beta"}},
      {"Return on nothing", KeyDown(E::kReturnChar), {}, {"sibling of Gamma"}},
      {"Return on the viewed note", KeyDown(E::kReturnChar), {projects}, {"child of Projects"}},
      {"Delete", KeyDown(E::kBackspaceChar), {beta}, {"delete"}},
      {"forward delete", KeyDown(E::kDeleteChar), {beta}, {"delete"}},
      {"Tab", KeyDown(E::kTabChar), {beta}, {"passed on 9"}},
      {"Option-Tab", KeyDown(E::kTabChar, E::kOptionKey), {beta}, {"switch panes"}},
      {"Command-Return", KeyDown(E::kReturnChar, E::kCommandKey), {beta}, {"passed on 13"}},
      {"Command-Delete", KeyDown(E::kBackspaceChar, E::kCommandKey), {beta}, {"passed on 8"}},
      {"a letter", KeyDown(U'a'), {beta}, {"passed on 97"}},
      {"a letter whose low byte is Home", KeyDown(U'\u0101'), {beta}, {"passed on 257"}},
  };
  for (const Case& each : cases) {
    // Selects afresh for each case, since the same key gives different requests by selection:
    // Return asks for a sibling of Beta, or of Gamma when nothing is selected.
    Select(each.selection);
    EXPECT_THAT(Press(each.key), ElementsAreArray(each.expected)) << each.what;
  }
}

TEST_F(KeyPolicyTest, ReturnInAnEmptyMapMakesTheFirstChild) {
  // With no notes in the map there is none to put a sibling after, so Return falls back to a child
  // of the viewed note.
  keyed->SetParent(elsewhere);
  Select({});
  EXPECT_THAT(Press(KeyDown(EventRecord::kReturnChar)), ElementsAre("child of Elsewhere"));
}

TEST_F(KeyPolicyTest, AViewThatCannotEditSwallowsDeleteAndIgnoresEnter) {
  keyed->editable = false;
  Select({beta});
  // Empty rather than "passed on 8": the policy must take the key without acting, or the window
  // would still get it.
  EXPECT_THAT(Press(KeyDown(EventRecord::kBackspaceChar)), IsEmpty());
  EXPECT_THAT(Press(KeyDown(EventRecord::kEnterChar)), IsEmpty());
}

TEST_F(KeyPolicyTest, APaneWithoutAPolicyPassesEveryKeyOn) {
  keyed->pane->SetKeyPolicy(nullptr);
  Select({beta});
  EXPECT_THAT(Press(KeyDown(EventRecord::kReturnChar)), ElementsAre("passed on 13"));
}

// The map window's own commands make the note when the plain map policy is
// installed: a sibling of the selected note, a child of the viewed note.
TEST_F(KeyPolicyTest, ThePlainMapPolicyMakesNotesThroughTheWindowsCommands) {
  keyed->pane->SetKeyPolicy(new MapKeyPolicy);
  Select({beta});
  EXPECT_THAT(Press(KeyDown(EventRecord::kReturnChar)), ElementsAre("sibling of Beta"));
  // Here the plain policy differs from the one the fixture installs, which with nothing selected
  // asks for a sibling of Gamma in this same map.
  Select({});
  EXPECT_THAT(Press(KeyDown(EventRecord::kReturnChar)), ElementsAre("child of Projects"));
}

}  // namespace
}  // namespace commands_test
