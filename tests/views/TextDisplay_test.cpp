#include "views/TextDisplay.h"

#include <gtest/gtest.h>

#include <string>

#include "views/text/StubTextDisplay.h"

namespace {

// A text pane that keeps every default and counts the calls a default could
// make; the rest is the stub's.
class DefaultsPane : public StubTextDisplay {
 public:
  DefaultsPane() : StubTextDisplay(u"aaaaaaaaaa") {}

  int pastes = 0;
  int changes = 0;

  void Insert(const std::string&) override { ++changes; }
  void Paste() override { ++pastes; }
  bool Find(const std::string&, bool, bool) override { return ++changes, false; }
  bool DoFind(const char*, std::int32_t) override { return ++changes, false; }
  void ScrollToSelection() override { ++changes; }
  void Refresh() override { ++changes; }
  std::string Text() const override { return "alpha beta"; }
  TextSpan GetSelection() const override { return {0, 5, false}; }
  void Select(const TextSpan&) override { ++changes; }
};

TEST(TextDisplayTest, TheDefaultsSelectNothingAndFindNothing) {
  DefaultsPane pane;

  // The selection covers "alpha", yet the base offers no text of it.
  EXPECT_EQ(pane.SelectedText(), "");
  EXPECT_EQ(pane.SelectedWord(), "");

  pane.ForNode(nullptr);
  pane.SearchFor("beta", true);
  EXPECT_EQ(pane.Text(), "alpha beta");
  EXPECT_EQ(pane.changes, 0);
  EXPECT_EQ(pane.pastes, 0);
}

TEST(TextDisplayTest, FastPastePastesOncePerCall) {
  DefaultsPane pane;

  pane.FastPaste();
  EXPECT_EQ(pane.pastes, 1);
  pane.FastPaste();
  EXPECT_EQ(pane.pastes, 2);
}

}  // namespace
