// The built-in attributes panel: the catalogue by category, typing selects by
// prefix, read-only and preference attributes only show their defaults (their
// rows in italics), and a default changes only when the user agrees to the
// warning.
#include "palettes/attributes/SystemAttributePane.h"

#include <gtest/gtest.h>

#include "framework/commanders/EventRecord.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "palettes/AttributePaletteTest.h"
#include "palettes/attributes/CAttributeList.h"
#include "support/ScriptedQuestions.h"

namespace {

// Chooses attributes in the built-in catalogue by call, click or typing, and checks what the panel
// then offers: the button's title, which controls are enabled and how a row is drawn. The
// constructor opens tab 2 and keeps the panel and its list. Named returns the model's own
// Attribute, the same object the list shows, so a test can select it or alter it directly.
class SystemAttributePaneTest : public AttributePaletteTest {
 protected:
  SystemAttributePaneTest() {
    palette = OpenPalette();
    panel = ShowTab<SystemAttributePane>(palette, 2);
    list = panel->Get<CAttributeList>(SystemAttributePane::kList);
  }
  Attribute* Named(const std::string& name) { return model->Attributes()->GetAttribute(name); }
  std::string Title() { return panel->GetControl(SystemAttributePane::kApply)->GetDescriptor(); }
  // Sends one key event for each character and then lets the palette idle, which is when the
  // letters are acted on. The text is expected to be ASCII, where a char converts unchanged to
  // char32_t.
  void TypeInPalette(const std::string& text) {
    for (const char c : text) {
      EventRecord key;
      key.what = EventRecord::kKeyDown;
      key.character = char32_t(c);
      palette->Typeahead(key);
    }
    // What the palette does when the program next idles.
    palette->SpendTime(EventRecord());
  }

  AttributeView* palette = nullptr;
  SystemAttributePane* panel = nullptr;
  CAttributeList* list = nullptr;
};

TEST_F(SystemAttributePaneTest, ACategoryRowCannotBeChosenByAClick) {
  ASSERT_GT(list->CountRows(), 10u);
  const Attribute* category = list->GetAttribute({1, 1});
  ASSERT_TRUE(category->HasChildren());
  Attribute* badge = Named("Badge");
  // Badge is chosen first so that there is a selection for the click on the category to disturb.
  // The list is then scrolled back to the top, because the click needs row 1 in sight.
  ASSERT_TRUE(list->Select(badge));
  list->ScrollImageTo(0, 0, false);
  SRect rect;
  ASSERT_TRUE(list->GetLocalCellRect({1, 1}, rect));
  SPoint middle(rect.Left() + 30, rect.Top() + rect.Height() / 2);
  list->LocalToPortPoint(middle);
  Click(palette, middle);
  EXPECT_EQ(list->ChosenAttribute(), badge);
  // Row 2 is an attribute without children. Clicking it the same way does change the choice, which
  // shows that the first click was refused and did not simply miss.
  ASSERT_FALSE(list->GetAttribute({2, 1})->HasChildren());
  ASSERT_TRUE(list->GetLocalCellRect({2, 1}, rect));
  SPoint second(rect.Left() + 30, rect.Top() + rect.Height() / 2);
  list->LocalToPortPoint(second);
  Click(palette, second);
  EXPECT_EQ(list->ChosenAttribute(), list->GetAttribute({2, 1}));
}

TEST_F(SystemAttributePaneTest, TypingSelectsTheFirstNameWithThatPrefixMatchingCase) {
  TypeInPalette("Badg");
  ASSERT_NE(list->ChosenAttribute(), nullptr);
  EXPECT_EQ(list->ChosenAttribute()->Name(), "Badge");
  // Both the choice and the letters typed so far are cleared, so that neither can decide the
  // second try. "Badg" found Badge; "badg" must find nothing.
  list->UnselectAllCells();
  palette->ClearTypeahead();
  TypeInPalette("badg");
  EXPECT_EQ(list->ChosenAttribute(), nullptr);
}

TEST_F(SystemAttributePaneTest, ReadOnlyAndPreferenceAttributesOnlyShowTheirDefaults) {
  // Three cases: Created is read-only and its button is disabled, TextFont is a preference and its
  // default field is disabled, and Badge can be changed, with its button enabled.
  ASSERT_TRUE(list->Select(Named("Created")));
  EXPECT_EQ(Title(), "read only");
  EXPECT_FALSE(panel->GetControl(SystemAttributePane::kApply)->IsEnabled());
  ASSERT_TRUE(list->Select(Named("TextFont")));
  EXPECT_EQ(Title(), "preference");
  EXPECT_FALSE(panel->GetControl(SystemAttributePane::kDefault)->IsEnabled());
  ASSERT_TRUE(list->Select(Named("Badge")));
  EXPECT_EQ(Title(), "Change");
  EXPECT_TRUE(panel->GetControl(SystemAttributePane::kApply)->IsEnabled());
}

TEST_F(SystemAttributePaneTest, AReadOnlyRowIsDrawnInItalics) {
  Attribute* created = Named("Created");
  ASSERT_FALSE(created->IsEditable());
  ASSERT_TRUE(list->Select(created));
  // The selection is removed again so that its highlight is not part of the pictures compared
  // below.
  list->UnselectAllCells();
  STableCell cell;
  ASSERT_TRUE(list->Find(cell, created));
  SRect rect;
  ASSERT_TRUE(list->GetLocalCellRect(cell, rect));
  SPoint topLeft(rect.Left(), rect.Top());
  list->LocalToPortPoint(topLeft);
  // The pictures show the whole palette, so the row's corner is taken in port coordinates to cut
  // out the same rectangle each time.
  const QRect row(topLeft.h, topLeft.v, rect.Width(), rect.Height());
  const QImage readOnly = Picture(palette).copy(row);
  created->SetEditable(true);
  const QImage editable = Picture(palette).copy(row);
  // Setting the flag back restores the attribute, and the last picture must then equal the first.
  // This shows that the difference came from the flag and not from drawing that varies by itself.
  created->SetEditable(false);
  EXPECT_NE(readOnly, editable) << "the same name drawn in the same place differs only by its face";
  EXPECT_EQ(Picture(palette).copy(row), readOnly);
}

TEST_F(SystemAttributePaneTest, ADefaultChangesOnlyWhenTheUserAgrees) {
  ASSERT_TRUE(list->Select(Named("Badge")));
  panel->SetEditText(SystemAttributePane::kDefault, "star");
  // The first answer refuses, so market still shows an empty Badge. The field is not filled in
  // again before the second press, so "star" has to survive the refusal. Once the user agrees,
  // market shows it without having been given a value of its own.
  questions_->AnswerSetDefault({false, false});
  Press(panel, SystemAttributePane::kApply);
  EXPECT_EQ(market->GetString("Badge"), "");
  questions_->AnswerSetDefault({true, false});
  Press(panel, SystemAttributePane::kApply);
  EXPECT_EQ(market->GetString("Badge"), "star");
  // Both prepared answers must have been used, so the warning was asked at each press.
  EXPECT_TRUE(questions_->AllAnswered());
}

}  // namespace
