// A dialog of the program takes the keyboard when it shows: its first text
// field, or the one the dialog names, has it with its text selected, so that
// what the person types replaces it.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "framework/PaneTest.h"
#include "framework/commanders/LCommander.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/LView.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LDialogBox.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/PDialog.h"

namespace {

constexpr ResIDT kFormDialog = 3310;
constexpr PaneIDT kGroup = 5;
constexpr PaneIDT kNameField = 10;
constexpr PaneIDT kRuleField = 11;
constexpr PaneIDT kOK = 900;

class DialogFocusTest : public PaneTest {
 protected:
  DialogFocusTest() {
    WindowResource resource;
    resource.classID = LDialogBox::class_ID;
    resource.window.title = "Note";
    resource.window.bounds = SRect(100, 100, 400, 260);
    resource.window.layer = SWindowInfo::Layer::kModal;
    resource.window.defaultButton = kOK;
    // A label first, the fields inside a group, as the forms are laid out.
    resource.build = [](LView& window, LCommander* commander) {
      new LStaticText(Info(kNoPaneID, SRect(10, 10, 100, 30), &window), "Name");
      auto* group = new LView(Info(kGroup, SRect(0, 40, 300, 120), &window));
      new LEditText(Info(kNameField, SRect(10, 0, 290, 25), group), commander, 0);
      new LEditText(Info(kRuleField, SRect(10, 40, 290, 65), group), commander, 0);
      new LPushButton(Info(kOK, SRect(200, 130, 290, 155), &window), msg_OK, "OK");
    };
    resource.broadcasters = {kOK};
    WindowResource::Register(kFormDialog, resource);
  }

  // The field has the keyboard, the target too, and its whole text is selected.
  static void ExpectReadyForTyping(PDialog& dialog, PaneIDT field, const std::string& text) {
    auto* edit = dialog.Get<LEditText>(field);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(LCommander::GetTarget(), edit);
    // The window's focus, which the desktop gives the keyboard to once it activates the window.
    const auto* focused = qobject_cast<QLineEdit*>(dialog.GetDialog()->GetMacWindow()->focusWidget());
    ASSERT_NE(focused, nullptr) << "no field has the keyboard";
    EXPECT_EQ(focused->text().toStdString(), text);
    EXPECT_EQ(focused->selectedText(), focused->text());
  }
};

TEST_F(DialogFocusTest, TheFirstFieldTakesTheKeyboardWithItsTextSelected) {
  PDialog dialog(kFormDialog, nullptr);
  dialog.SetEditText(kNameField, std::string("Untitled"));
  dialog.SetEditText(kRuleField, std::string("$Color=\"red\""));
  dialog.Show();
  ExpectReadyForTyping(dialog, kNameField, "Untitled");
}

TEST_F(DialogFocusTest, TheFieldTheDialogNamesTakesTheKeyboard) {
  PDialog dialog(kFormDialog, nullptr);
  dialog.SetEditText(kNameField, std::string("Untitled"));
  dialog.SetEditText(kRuleField, std::string("$Color=\"red\""));
  dialog.LatentSub(kRuleField);
  dialog.SelectAll(kRuleField);
  dialog.Show();
  ExpectReadyForTyping(dialog, kRuleField, "$Color=\"red\"");
}

}  // namespace
