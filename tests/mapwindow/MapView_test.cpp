#include "mapwindow/MapView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/changes/StChanges.h"
#include "framework/controls/LControl.h"
#include "mapwindow/MapWindowTest.h"
#include "mapwindow/StatusText.h"
#include "views/PdfPrinting.h"
#include "model/document/ModelGuards.h"
#include "model/document/SelectionPolicy.h"
#include "foundation/core/Failure.h"
#include "support/KeyDown.h"
#include "support/ScriptedDialogs.h"

using testing::ElementsAre;

namespace {

class MapViewTest : public MapWindowTest {
 protected:
  MapView* Open(Node* parent) {
    auto* window = dynamic_cast<MapView*>(MapView::CreateMap(model, parent, document));
    EXPECT_NE(window, nullptr);
    return window;
  }
};

TEST_F(MapViewTest, AMapWindowOnTheRootShowsItsChildrenWithTheUpButtonDisabled) {
  MapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetParentNode(), desk);
  EXPECT_EQ(window->GetType(), 1);
  EXPECT_EQ(window->WindowTitle(), "Quennscape Map: Desk");
  desk->SetName("");
  EXPECT_EQ(window->WindowTitle(), "Quennscape Map: <entire document>");
  ASSERT_NE(window->Pane(), nullptr);
  EXPECT_EQ(window->Pane()->GetView(), window);
  EXPECT_TRUE(window->IsInView(plans));
  EXPECT_FALSE(window->GetUpButton()->IsEnabled());
  window->GoTo(draft, 0, false);
  EXPECT_EQ(window->GetParentNode(), plans);
  EXPECT_TRUE(window->GetUpButton()->IsEnabled());
  EXPECT_EQ(window->WindowTitle(), "Quennscape Map: Plans");
}

TEST_F(MapViewTest, LayoutIsNeededForHidingAnywhereAndForChangesOfShownNotesOnly) {
  // Viewing Plans: Draft is shown, Market is not, so neither are its children.
  MapView* window = Open(plans);
  ASSERT_NE(window, nullptr);
  struct Case {
    const Node* note;
    ChangeMask mask;
    bool needed;
  };
  const Case cases[] = {
      {nullptr, 0, true},     {market, 0x2, false}, {market, 0x40, true}, {market, 0x1, false},
      {market, 0x200, false}, {draft, 0x1, true},   {draft, 0x20, true},  {draft, 0x200, true},
      {plans, 0x1, true},     {draft, 0x4, false},
      // Structure alone of a shown note that had and has no children, or of
      // the viewed note with its children as laid out: a note was aliased
      // elsewhere.
      {draft, 0x2, false},    {plans, 0x2, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window->IsLayoutNeeded(c.note, c.mask), c.needed)
        << (c.note != nullptr ? c.note->Name() : "none") << " " << c.mask;
  }
  // A child come since the last layout is what the notice tells.
  const StChanges batch(model);
  model->MakeNode("Margin", plans, draft, 0, 0);
  EXPECT_TRUE(window->IsLayoutNeeded(plans, 0x2));
  // So is a child come into a shown note.
  model->MakeNode("Inner", draft, nullptr, 0, 0);
  EXPECT_TRUE(window->IsLayoutNeeded(draft, 0x2));
}

// An agent that aliases a container the map shows tells the container that its
// structure changed; the map lays it out again only when its children are not
// those of its last layout, in that order.
TEST_F(MapViewTest, StructureAloneOfAShownContainerAsksForLayoutOnlyWhenItsChildrenChanged) {
  // Viewing the desk: Plans shows Draft and Sketch inside.
  Node* sketch = model->MakeNode("Sketch", plans, draft, 0, 0);
  MapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsLayoutNeeded(plans, 0x2)) << "aliased elsewhere";
  EXPECT_TRUE(window->IsLayoutNeeded(plans, 0x3)) << "its looks changed too";

  const StChanges batch(model);
  sketch->Unhook();
  draft->AddElderBrother(sketch);
  EXPECT_TRUE(window->IsLayoutNeeded(plans, 0x2)) << "its children in another order";
  sketch->Unhook();
  draft->AddBrother(sketch);
  EXPECT_FALSE(window->IsLayoutNeeded(plans, 0x2)) << "back in their order";
  model->MakeNode("Margin", plans, sketch, 0, 0);
  EXPECT_TRUE(window->IsLayoutNeeded(plans, 0x2)) << "a child come";
}

// Shown before its layout, a window on a large map would stand blank and deaf
// until the layout is done.
TEST_F(MapViewTest, AWindowMadeWhileLayoutsWaitShowsOnceLaidOut) {
  MapView* window = nullptr;
  {
    const StLayoutEnabled held(model);
    window = Open(nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(window->Pane()->LayoutWorkDone().wholePasses, 0u);
  }
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(window->Pane()->LayoutWorkDone().wholePasses, 1u);
  EXPECT_TRUE(Open(desk)->IsVisible()) << "made while no layout waits, a window shows at once";
}

TEST_F(MapViewTest, MovesAmongSiblingsAreUndoable) {
  MapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  struct Case {
    CommandT command;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {1201, {"Market", "Plans", "Stock"}},
      {1202, {"Plans", "Stock", "Market"}},
      {1242, {"Market", "Plans", "Stock"}},
      {1243, {"Plans", "Stock", "Market"}},
  };
  for (const Case& c : cases) {
    window->Pane()->Select(market, false, false);
    EXPECT_TRUE(window->ProcessCommand(c.command)) << c.command;
    EXPECT_EQ(ChildNames(desk), c.after) << c.command;
    EXPECT_TRUE(Undo());
    EXPECT_THAT(ChildNames(desk), ElementsAre("Plans", "Market", "Stock")) << c.command;
  }
  // The first and the last note cannot move past the end.
  window->Pane()->Select(plans, false, false);
  EXPECT_FALSE(StatusOf(window, 1201).enabled);
  EXPECT_TRUE(StatusOf(window, 1202).enabled);
  window->Pane()->Select(stock, false, false);
  EXPECT_FALSE(StatusOf(window, 1243).enabled);
}

TEST_F(MapViewTest, TheStatusLineShowsWhatTheWindowTellsIt) {
  MapView* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Status(), nullptr);
  window->Tell(std::string("typed"));
  EXPECT_EQ(window->Status()->Text(), "typed");
  window->Tell(market);
  EXPECT_EQ(window->Status()->Text(), "Market");
  window->Tell(static_cast<const Node*>(nullptr));
  EXPECT_EQ(window->Status()->Text(), "");
}

// Typed letters choose among the notes the map shows, the viewed note's own
// children, those beginning with them first; a note drawn inside another is
// not offered.
TEST_F(MapViewTest, TypedLettersSelectTheShownNoteWhoseNameBeginsWithThem) {
  const struct {
    Node* viewed;
    const char* typed;
    Node* chosen;
  } cases[] = {
      {nullptr, "st", stock}, {nullptr, "Pl", plans}, {nullptr, "sk", stock},
      {nullptr, "dr", market}, {plans, "dr", draft},
  };
  for (const auto& c : cases) {
    MapView* window = Open(c.viewed);
    ASSERT_NE(window, nullptr);
    window->Pane()->Select(market, false, false);
    window->ClearTypeahead();
    for (const char* letter = c.typed; *letter != 0; ++letter) window->HandleKeyPress(KeyDown(char32_t(*letter)));
    window->DoTypeahead();
    const Node* selected = model->Selection()->GetSelectedCell();
    EXPECT_EQ(selected, c.chosen) << c.typed << " chose " << (selected != nullptr ? selected->Name() : "nothing");
  }
}

}  // namespace

namespace {

// Runs longer than this are the top and bottom edges of notes.
constexpr int kLongRun = 20;

// The width of the first run of dark pixels from the row's left, 0 for none.
int FirstDarkRun(const QImage& sheet, int y) {
  constexpr int kDark = 200;
  int x = 0;
  while (x < sheet.width() && qGray(sheet.pixel(x, y)) >= kDark) ++x;
  int width = 0;
  while (x + width < sheet.width() && qGray(sheet.pixel(x + width, y)) < kDark) ++width;
  return width;
}

// The user's warning fails in turn, so that printing fails halfway.
class FailingWarnings : public ScriptedDialogs {
 public:
  void Warn(const std::string& text) override { throw Failure::Code(MakeFourCharCode("test"), text); }
};

// The page shows no selection, but the window shows the user's again however
// printing ends.
TEST_F(MapViewTest, PrintingThatFailsLeavesTheSelectionAsItWas) {
  MapView* window = Open(plans);
  ASSERT_NE(window, nullptr);
  model->Selection()->SetSelection(NodeVector(std::vector<Node*>{draft, market}), false);
  PdfPrintScope print;
  print.Next();
  print.dialog->file = print.folder / "no such folder" / "printed.pdf";
  {
    ScopedInstall<FailingWarnings, Dialogs> failing;
    EXPECT_THROW(window->Print(), Failure);
  }
  EXPECT_FALSE(window->IsPrinting());
  std::vector<std::string> selected;
  for (const Node* note : window->GetSelectedCells()) selected.push_back(note->Name());
  EXPECT_THAT(selected, testing::UnorderedElementsAre("Draft", "Market"));
}

// The map window prints through the print dialog at the printer's best
// resolution and is no longer printing afterwards, however the dialog ends.
TEST_F(MapViewTest, PrintingUsesThePrintersResolutionOnlyWhileItPrints) {
  MapView* window = Open(nullptr);
  model->Selection()->ClearSelection();  // no filled title bars
  PdfPrintScope print;
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    print.Next(confirm);
    window->Print();
    EXPECT_FALSE(window->IsPrinting());
    EXPECT_EQ(window->PrintResolution(), 72);
    EXPECT_EQ(window->ScaleForPrinting(3), 3);
    EXPECT_EQ(print.Printed().Exists(), confirm);
  }
  // Sharp at four dots a point: the left edges of the notes are no wider
  // than the half-pixel border drawn at half size, where a page drawn at
  // the screen's resolution would show them a whole point (four dots) wide.
  const QImage sheet = print.Printed().Render(1, 288);
  ASSERT_FALSE(sheet.isNull()) << "pdftoppm is needed";
  // Rows where a divider or bevel meets the edge run longer: the edge's
  // width is the one most rows show.
  std::map<int, int> rowsByWidth;
  for (int y = 0; y < sheet.height(); ++y) {
    const int width = FirstDarkRun(sheet, y);
    if (width > 0 && width <= kLongRun) ++rowsByWidth[width];
  }
  ASSERT_FALSE(rowsByWidth.empty()) << "the notes' left edges";
  const auto most = std::max_element(rowsByWidth.begin(), rowsByWidth.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_GT(most->second, 20);
  EXPECT_LE(most->first, 3);
}

}  // namespace
