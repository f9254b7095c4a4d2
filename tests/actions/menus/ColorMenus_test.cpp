// The controller of a colour choice: what a colour text shows in the colour
// pop-up, the modifier pop-up and the swatch, what the controls read back,
// and what the owner hears when the user changes them.
#include "actions/menus/ColorMenus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/EditedDocument.h"
#include "actions/MenuPanes.h"
#include "framework/controls/LGAColorSwatchControl.h"
#include "framework/controls/LPopupButton.h"

namespace {

using edited_document::EditedDocument;

// Each number serves both as the pane's ID and as the message its control sends, so the controller
// can tell from the message which control has changed.
constexpr PaneIDT kColor = 2;
constexpr PaneIDT kModifier = 3;
constexpr PaneIDT kSwatch = 4;

// Counts the controller's broadcasts.
struct Owner : LListener {
  // Only the message is kept; its order and number are what the tests compare.
  void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
  std::vector<MessageT> heard;
};

class ColorMenusTest : public EditedDocument {
 protected:
  ColorMenusTest() { colors.AddListener(&owner); }

  RGBColor Swatch() const { return swatch->GetSwatchColor(); }
  // The expected swatch colour comes from the model's own translation, so the tests do not depend
  // on the exact values in its colour table.
  RGBColor Translated(const std::string& text) const { return Model().TranslateColor(text).Channels(); }
  std::string ColorChoice() { return panes.GetPopupButtonChoice(kColor); }
  std::string ModifierChoice() { return panes.GetPopupButtonChoice(kModifier); }

  MenuPanes panes;
  LPopupButton* colorPopup = new LPopupButton(panes.Info(kColor, SRect(0, 0, 150, 20)), kColor, {"none"});
  // Row 4 is the blank entry that stands for no modifier, with the lighter shades above it and the
  // darker ones below.
  LPopupButton* modifierPopup =
      new LPopupButton(panes.Info(kModifier, SRect(0, 30, 150, 50)), kModifier,
                       {"lightest", "lighter", "light", " ", "dark", "darker", "darkest", "muted"});
  LGAColorSwatchControl* swatch =
      new LGAColorSwatchControl(panes.Info(kSwatch, SRect(0, 60, 20, 80)), kSwatch, RGBColor{});
  // The controller gets only pane IDs, not pointers, so the three controls have to be in the panes
  // before it is asked to show a colour. The order of these members ensures that.
  ColorMenus colors{&panes, &Model(), kColor, kModifier, kSwatch};
  Owner owner;
};

// The text is split into modifier and base colour for the two pop-ups, and Get joins them again.
// Rows 1 and 2 of the colour pop-up are kept for "normal" and "custom".
TEST_F(ColorMenusTest, AModifiedColourShowsInBothPopupsAndTheSwatch) {
  colors.Set("dark red");
  EXPECT_EQ(ColorChoice(), "red");
  EXPECT_EQ(ModifierChoice(), "dark");
  EXPECT_TRUE(modifierPopup->IsEnabled());
  EXPECT_EQ(Swatch(), Translated("dark red"));
  EXPECT_EQ(colors.Get(), "dark red");
  EXPECT_EQ(colorPopup->GetMenuItemText(1), "normal");
  EXPECT_EQ(colorPopup->GetMenuItemText(2), "custom");
  // Setting a colour from code changes the controls but is not reported; the owner hears only of
  // changes made through them.
  EXPECT_TRUE(owner.heard.empty());
}

TEST_F(ColorMenusTest, NormalAndCustomColoursTakeNoModifier) {
  colors.Set("normal");
  EXPECT_EQ(colorPopup->GetValue(), 1);
  EXPECT_EQ(Swatch(), (RGBColor{0xC000, 0xC000, 0xC000}));
  // Back to the blank row, so a modifier chosen earlier cannot linger beside a colour that takes
  // none.
  EXPECT_EQ(modifierPopup->GetValue(), 4);
  EXPECT_FALSE(modifierPopup->IsEnabled());

  colors.Set("#336699");
  EXPECT_EQ(colorPopup->GetValue(), 2);
  EXPECT_EQ(colorPopup->GetMenuItemText(2), "#336699");
  EXPECT_FALSE(modifierPopup->IsEnabled());
  // The modifier is moved to "dark" although it is disabled. Get must still return the custom
  // colour alone, not "dark #336699".
  modifierPopup->SetValue(5);
  EXPECT_EQ(colors.Get(), "#336699");
  // Each two-digit value fills both halves of a 16-bit channel, so 33 becomes 0x3333.
  EXPECT_EQ(Swatch(), (RGBColor{0x3333, 0x6666, 0x9999}));
}

TEST_F(ColorMenusTest, AutomaticAndTransparentAreOfferedOnceAndShowWhite) {
  colors.CanBeAutomatic();
  // The second call must not add a second row, and the call after it removes a row that was never
  // there. The count taken next is the base for the comparisons below.
  colors.CanBeAutomatic();
  colors.CannotBeTransparent();
  const int items = colorPopup->CountMenuItems();
  EXPECT_EQ(colorPopup->GetMenuItemText(3), "automatic");
  colors.Set("auto");
  EXPECT_EQ(ColorChoice(), "automatic");
  EXPECT_EQ(Swatch(), PColor::White().Channels());

  colors.CanBeTransparent();
  EXPECT_EQ(colorPopup->GetMenuItemText(4), "transparent");
  EXPECT_EQ(colorPopup->CountMenuItems(), items + 1);
  colors.CannotBeAutomatic();
  colors.CannotBeTransparent();
  // With "transparent" added the pop-up had one row more than the base. Taking out both special
  // rows leaves one fewer than the base, which already included "automatic".
  EXPECT_EQ(colorPopup->CountMenuItems(), items - 1);
  EXPECT_NE(colorPopup->GetMenuItemText(3), "automatic");
}

TEST_F(ColorMenusTest, ChoosingCustomAsksForAColourAndTellsTheOwnerOnce) {
  colors.Set("red");
  // The answer has to be prepared first, because the colour dialog opens during the SetValue call
  // below.
  dialogs_->AnswerColor(Dialogs::RGB{0xFF00, 0x8000, 0x0000});
  colorPopup->SetValue(2);  // the user chooses "custom"
  // The chosen colour takes over the text of row 2, built from the high byte of each channel:
  // FF00, 8000 and 0000 give #ff8000.
  EXPECT_EQ(colorPopup->GetMenuItemText(2), "#ff8000");
  EXPECT_EQ(colorPopup->GetValue(), 2);
  EXPECT_EQ(colors.Get(), "#ff8000");
  // The row's text, its value and the swatch are all involved, yet the owner is told once.
  EXPECT_EQ(owner.heard, std::vector<MessageT>{kColor});
}

TEST_F(ColorMenusTest, ACancelledCustomColourKeepsTheColourShownBefore) {
  colors.Set("dark red");
  dialogs_->AnswerColor(std::nullopt);
  colorPopup->SetValue(2);  // the user chooses "custom", then cancels the picker
  // The picker opens on the colour that was showing, with its modifier applied, and not on plain
  // red.
  EXPECT_EQ(dialogs_->ColorStarts().back(),
            (Dialogs::RGB{Translated("dark red").red, Translated("dark red").green, Translated("dark red").blue}));
  EXPECT_EQ(colors.Get(), "dark red");
  EXPECT_EQ(colorPopup->GetMenuItemText(2), "custom");
}

TEST_F(ColorMenusTest, ChangesInThePopupsAndTheSwatchReachTheOwner) {
  colors.Set("blue");
  // The owner is told with the colour pop-up's message even though the modifier was the control
  // that moved.
  modifierPopup->SetValue(2);  // "lighter"
  EXPECT_EQ(colors.Get(), "lighter blue");
  EXPECT_EQ(Swatch(), Translated("lighter blue"));
  RGBColor picked{0x1200, 0x3400, 0x5600};
  // Handed straight to the controller in place of a click on the swatch; the pointer carries the
  // picked colour. The result replaces "lighter blue" altogether, so no modifier is left over.
  colors.ListenToMessage(kSwatch, &picked);
  EXPECT_EQ(colors.Get(), "#123456");
  EXPECT_EQ(owner.heard, (std::vector<MessageT>{kColor, kColor}));
}

TEST_F(ColorMenusTest, WithoutAColourTableNothingChangesAndNothingIsHeard) {
  ColorMenus none(&panes, nullptr, kColor, kModifier, kSwatch);
  none.Set("dark red");
  // Still only the row it was built with. The fixture's own controller does have a model, so this
  // also shows that constructing a controller adds no rows.
  EXPECT_EQ(colorPopup->CountMenuItems(), 1);
  EXPECT_EQ(Swatch(), RGBColor{});
  colorPopup->SetValue(1);
  EXPECT_TRUE(owner.heard.empty());
  // Both the word "custom" and a text starting with "#" count as custom, including the short
  // three-digit form.
  EXPECT_TRUE(colors.IsCustomColor("custom"));
  EXPECT_TRUE(colors.IsCustomColor("#abc"));
  EXPECT_FALSE(colors.IsCustomColor("red"));
  EXPECT_FALSE(colors.IsCustomColor(""));
}

}  // namespace
