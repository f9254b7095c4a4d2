/*
 * Runs a view's text commands through TextCommandPolicy: finding, paging and following links. The
 * view carries a stub text pane whose scrolls are recorded and whose word under the selection the
 * test chooses. Commands are reached through GetCommands, and their outcome is read from the log,
 * the recorded scrolls or the selected cell.
 */
#include "views/TextCommandPolicy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/CommandsTest.h"
#include "views/text/StubTextDisplay.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace commands_test {
namespace {

// A text pane 400 pixels high that finds nothing, logs its scrolls and has
// the given word at every offset.
class PagedDisplay : public StubTextDisplay {
 public:
  std::vector<int> scrolls;
  std::string word;
  // Keeps the vertical distance only; positive moves down the text.
  void ScrollPinnedImageBy(std::int32_t, std::int32_t dv, bool) override { scrolls.push_back(dv); }
  bool FindWordAt(std::int32_t, std::string& found, bool) override {
    found = word;
    return !word.empty();
  }
};

// A text window in small: the map window of the fixture with a text pane.
class TextView : public CommandsView {
 public:
  using CommandsView::CommandsView;
  // The cast lets a const getter return a pane that can be changed. The view itself is not created
  // const, so writing through the pointer is allowed.
  TextDisplay* GetTextPane() const override { return const_cast<PagedDisplay*>(&display); }
  bool CanEdit() const override { return editable; }

  PagedDisplay display;
  bool editable = true;
};

class TextCommandPolicyTest : public CommandsTest {
 protected:
  TextCommandPolicyTest() {
    text = new TextView(document.get(), log);
    text->ForHypertext(model);
    text->SetPreferences(&document->GetPreferences());
    text->SetParent(projects);
    text->SetCommandPolicy(std::make_unique<TextCommandPolicy>(text));
    // Each text contains "plan", so a search that moves on to another note has something to find
    // there.
    for (Node* note : {alpha, beta, gamma}) note->SetText("the plan for " + note->Name());
  }

  TextView* text;
};

TEST_F(TextCommandPolicyTest, FindingGoesOnInTheNextNoteByNameAndBeepsAfterTheLast) {
  struct Case {
    Node* from;
    bool inThisNote;
    bool found;
    std::vector<std::string> opened;
  };
  // The pane finds nothing in the note at hand, so success has to come from a later one: Alpha
  // leads to Beta, Beta to Gamma, and Gamma to none. The last case confines the search to Alpha
  // and so fails although Beta would match.
  const std::vector<Case> cases = {
      {alpha, false, true, {"open 5 Beta"}},
      {beta, false, true, {"open 5 Gamma"}},
      {gamma, false, false, {}},
      {alpha, true, false, {}},
  };
  for (const Case& each : cases) {
    log.clear();
    Select({each.from});
    EXPECT_EQ(text->GetCommands()->FindText("plan", false, each.inThisNote), each.found)
        << each.from->Name();
    EXPECT_EQ(log, each.opened) << each.from->Name();
  }
  // The last search failed, yet its string is kept until it is cleared.
  EXPECT_TRUE(text->GetCommands()->CanFindAgain());
  text->GetCommands()->ClearFindString();
  EXPECT_FALSE(text->GetCommands()->CanFindAgain());
}

TEST_F(TextCommandPolicyTest, PagingScrollsTheTextByItsHeightLessAMargin) {
  text->GetCommands()->PageDown();
  text->GetCommands()->PageUp();
  // 400 less a margin of 16 is 384, downwards first and then back up.
  EXPECT_THAT(text->display.scrolls, ElementsAre(384, -384));
}

TEST_F(TextCommandPolicyTest, AReadOnlyTextFollowsThePlainLinkOfTheWordAtTheSelection) {
  LinkFrom(alpha, elsewhere, "");
  text->editable = false;
  text->display.word = "plan";
  Select({alpha});

  EXPECT_TRUE(text->GetCommands()->CanNavigate());
  EXPECT_TRUE(text->GetCommands()->Navigate());
  EXPECT_EQ(text->GetSelectedCell(), elsewhere);
}

TEST_F(TextCommandPolicyTest, AnEditableTextWithoutATextLinkHasNothingToFollow) {
  // The view is editable and its pane's word is empty by default, so neither way to a link is open
  // and the selection stays on Alpha.
  Select({alpha});
  EXPECT_FALSE(text->GetCommands()->CanNavigate());
  EXPECT_FALSE(text->GetCommands()->Navigate());
  EXPECT_EQ(text->GetSelectedCell(), alpha);
}

}  // namespace
}  // namespace commands_test
