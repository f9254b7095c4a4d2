// The macros panel: macros made, changed and deleted in the document, and
// copied between documents by dragging them from one list to another.
#include "palettes/attributes/MacroPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "palettes/AttributePaletteTest.h"
#include "palettes/PaletteDrags.h"
#include "palettes/attributes/MacroListView.h"
#include "textwindow/MacroDragTask.h"

using testing::ElementsAre;

namespace {

// Edits macros through the panel's fields and buttons or by drops on its list, then compares the
// list's rows with the macros in the model. The constructor opens the palette on tab 6 and keeps
// the panel and its list for the tests. Drops go through palette_drags, which hands the data to
// the list as a drag started by this process.
class MacroPanelTest : public AttributePaletteTest {
 protected:
  MacroPanelTest() {
    palette = OpenPalette();
    panel = ShowTab<MacroPanel>(palette, 6);
    list = panel->Get<MacroListView>(MacroPanel::kList);
  }
  // Clears the selection before filling in the fields, so that Apply acts with no macro chosen and
  // a row selected by an earlier step is not the one changed.
  void Make(const std::string& name, const std::string& text) {
    list->UnselectAllCells();
    panel->SetEditText(MacroPanel::kName, name);
    panel->SetEditText(MacroPanel::kText, text);
    Press(panel, MacroPanel::kApply);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) rows.push_back(list->GetText(row));
    return rows;
  }

  AttributeView* palette = nullptr;
  MacroPanel* panel = nullptr;
  MacroListView* list = nullptr;
};

TEST_F(MacroPanelTest, MacrosAreMadeListedByNameChangedAndDeleted) {
  Make("sig", "Yours, ^0^");
  Make("hello", "Dear ^0^,");
  // A macro without a name is not stored, so the rows checked next hold two names and not three.
  Make("", "nothing");
  EXPECT_THAT(Rows(), ElementsAre("hello", "sig"));
  ASSERT_TRUE(list->SelectText("sig"));
  EXPECT_EQ(panel->GetEditText(MacroPanel::kText), "Yours, ^0^");
  EXPECT_EQ(panel->GetControl(MacroPanel::kApply)->GetDescriptor(), "Change");
  panel->SetEditText(MacroPanel::kText, "Best, ^0^");
  Press(panel, MacroPanel::kApply);
  EXPECT_EQ(model->GetMacro("sig"), "Best, ^0^");
  Press(panel, MacroPanel::kDelete);
  // An empty string is what GetMacro gives for a deleted macro, but a macro can also have an empty
  // text. The rows checked next tell the two apart.
  EXPECT_EQ(model->GetMacro("sig"), "");
  EXPECT_THAT(Rows(), ElementsAre("hello"));
}

// Otherwise closing the document, or autosaving it, would pass over the edit.
TEST_F(MacroPanelTest, EveryEditOfTheMacrosMarksTheDocumentChanged) {
  // The edits run in this order and build on each other: "changed" and "deleted" need the sig that
  // "made" creates, and "dropped" adds the hello that is left at the end. An ASSERT that fails
  // inside one of them leaves that lambda only, and the loop goes on.
  const struct {
    const char* edit;
    std::function<void()> make;
  } edits[] = {
      {"made", [&] { Make("sig", "Yours, ^0^"); }},
      {"changed",
       [&] {
         ASSERT_TRUE(list->SelectText("sig"));
         panel->SetEditText(MacroPanel::kText, "Best, ^0^");
         Press(panel, MacroPanel::kApply);
       }},
      {"dropped",
       [&] {
         MacroDragTask greeting(EventRecord(), "hello", "Dear ^0^,", SRect(0, 0, 80, 16), nullptr);
         EXPECT_TRUE(palette_drags::DropOwn(*list, *greeting.MakeData()));
       }},
      {"deleted",
       [&] {
         ASSERT_TRUE(list->SelectText("sig"));
         Press(panel, MacroPanel::kDelete);
       }},
  };
  for (const auto& [edit, make] : edits) {
    // Cleared before every edit, or the mark left by the first one would let the others pass.
    document->SetModified(false);
    make();
    EXPECT_TRUE(document->IsModified()) << "a macro " << edit;
  }
  EXPECT_THAT(Rows(), ElementsAre("hello"));
}

TEST_F(MacroPanelTest, AMacroWithAnEmptyTextOffersToCreateIt) {
  // Set in the model behind the panel's back, so Build is needed to list it. The row can be
  // chosen, yet the button goes by the text: empty gives "Create", where sig with its text gave
  // "Change".
  model->SetMacro("blank", "");
  panel->Build();
  ASSERT_TRUE(list->SelectText("blank"));
  EXPECT_EQ(panel->GetControl(MacroPanel::kApply)->GetDescriptor(), "Create");
  EXPECT_EQ(panel->GetEditText(MacroPanel::kText), "");
}

TEST_F(MacroPanelTest, AMacroDroppedOnTheListIsDefinedAndListedInNameOrder) {
  Make("sig", "Yours, ^0^");
  MacroDragTask greeting(EventRecord(), "hello", "Dear ^0^,", SRect(0, 0, 80, 16), nullptr);
  EXPECT_TRUE(palette_drags::DropOwn(*list, *greeting.MakeData()));
  EXPECT_EQ(model->GetMacros().Get("hello"), "Dear ^0^,");
  EXPECT_THAT(Rows(), ElementsAre("hello", "sig"));

  // Dragged out of its own list and let go there, it stays what it was.
  bool taken = false;
  // Row 2 is sig, as hello sorts before it. The press starts the drag, and the callback drops what
  // it carried on the same list, recording whether it was taken. A null result would mean that no
  // drag began, so that is checked first.
  const auto carried = palette_drags::DragFrom([&] { Click(palette, palette_drags::RowPoint(*list, 2)); },
                                               [&](const QMimeData& data) { return taken = palette_drags::DropOwn(*list, data); });
  ASSERT_NE(carried, nullptr);
  EXPECT_TRUE(taken);
  EXPECT_EQ(model->GetMacros().Get("sig"), "Yours, ^0^");
  EXPECT_THAT(Rows(), ElementsAre("hello", "sig"));
}

}  // namespace
