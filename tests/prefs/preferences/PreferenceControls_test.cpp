// The preference items in a dialog: each shows its field in the control with
// its control ID and takes the value back from it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>

#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LGAColorSwatchControl.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LSlider.h"
#include "framework/controls/LStaticText.h"
#include "framework/PaneTest.h"
#include "prefs/preferences/PreferenceAliasItem.h"
#include "prefs/preferences/PreferenceBooleanItem.h"
#include "prefs/preferences/PreferenceButtonItem.h"
#include "prefs/preferences/PreferenceColorItem.h"
#include "prefs/preferences/PreferenceFontmapItem.h"
#include "prefs/preferences/PreferenceNumberItem.h"
#include "prefs/preferences/PreferencePane.h"
#include "prefs/preferences/PreferenceStringItem.h"
#include "prefs/preferences/PreferenceTemplateItem.h"
#include "prefs/preferences/PreferenceVersionItem.h"
#include "prefs/preferences/TovraPrefs.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"

using testing::ElementsAre;

namespace {

// Puts each kind of preference item against a live control in a window and checks both directions
// of the exchange. An item joins a field, held by pointer, to a control ID; Set looks the control
// up in the view it is given and shows the field there, and Get reads the control back into the
// field. The fixture builds the controls in a known state, so a test can tell an item's write from
// a value that was there before. Colour, file and folder choices are answered by a queue that a
// test fills before the step that asks. The last test runs the items of real preferences through a
// pane in the same way.
constexpr PaneIDT kCheckBox = 1;
constexpr PaneIDT kSwatch = 2;
constexpr PaneIDT kPopup = 3;
constexpr PaneIDT kEdit = 4;
constexpr PaneIDT kSlider = 5;
constexpr PaneIDT kButton = 6;
constexpr PaneIDT kCaption = 7;
constexpr PaneIDT kPlainView = 8;
constexpr PaneIDT kMissing = 99;

// Chooses a pop-up button's item as the user does, through its menu.
void Choose(LPopupButton* popup, int item) {
  // Pop-up items count from 1 and the menu's actions from 0, so item 3 triggers action 2. The item
  // must exist, since the index isn't checked.
  popup->GetMacMenuH()->actions()[item - 1]->trigger();
}

// A window with one control of each kind, its own user, and no global
// preferences before or after.
class PreferenceControlsTest : public PaneTest {
 protected:
  PreferenceControlsTest() {
    // Clears what an earlier test may have left, before any control is made; the destructor does
    // the same for the test that follows.
    Prefs::SetGlobalPrefs(nullptr);
    window = MakeWindow(SRect(0, 0, 500, 400));
    box = new LCheckBox(Info(kCheckBox, SRect(10, 10, 200, 30), window), 0, LCheckBox::kOff, "On");
    swatch = new LGAColorSwatchControl(Info(kSwatch, SRect(10, 40, 40, 60), window), 0, {});
    // The tests count on this order: "plain" is item 1, "dots" 2 and "grid" 3, with item 1 chosen
    // at the start.
    popup = new LPopupButton(Info(kPopup, SRect(10, 70, 200, 90), window), 0,
                             {"plain", "dots", "grid"}, 1);
    edit = new LEditText(Info(kEdit, SRect(10, 100, 200, 120), window), window, 0, "before");
    // Starts at 0 in a range of -10 to 10, which the number test exceeds on purpose.
    slider = new LSlider(Info(kSlider, SRect(10, 130, 200, 150), window), 0, 0, -10, 10);
    button = new LPushButton(Info(kButton, SRect(10, 160, 200, 180), window), 0, "Choose…");
    caption = new LStaticText(Info(kCaption, SRect(10, 190, 200, 210), window), "none");
    // A view that is no control. No pointer is kept, as it is reached only by its ID.
    new LView(Info(kPlainView, SRect(300, 10, 400, 100), window));
  }
  ~PreferenceControlsTest() override { Prefs::SetGlobalPrefs(nullptr); }

  // As a member it is constructed before the constructor's body runs, so it is in place while the
  // controls are made, and it is destroyed after the destructor's body.
  IsolatedUser user;
  LWindow* window;
  LCheckBox* box;
  LGAColorSwatchControl* swatch;
  LPopupButton* popup;
  LEditText* edit;
  LSlider* slider;
  LPushButton* button;
  LStaticText* caption;
};

TEST_F(PreferenceControlsTest, CheckBoxesShowAndTakeTheFlag) {
  bool field = true;
  PreferenceBooleanItem item(kCheckBox, &field, 0, "Flag");
  item.Set(window);
  EXPECT_EQ(box->GetValue(), LCheckBox::kOn);
  // The box was on, so the click turns it off, and Get has to change the field from true to false.
  box->SimulateHotSpotClick();
  item.Get(window);
  EXPECT_FALSE(field);
  // The mixed state isn't kOn, yet it reads back as true; the field was false just before, so the
  // change is visible.
  box->SetValue(LCheckBox::kMixed);
  item.Get(window);
  EXPECT_TRUE(field);
}

TEST_F(PreferenceControlsTest, SwatchesShowAndTakeTheColour) {
  RGBColor field{0, 0x6600, 0xCC00};
  PreferenceColorItem item(kSwatch, &field, 0, "Colour");
  item.Set(window);
  EXPECT_EQ(swatch->GetSwatchColor(), field);
  // The answer has to be queued before the click, because the click is what asks for a colour. Get
  // then only reads what the swatch holds.
  dialogs_->AnswerColor(Dialogs::RGB{1, 2, 3});
  swatch->SimulateHotSpotClick();
  item.Get(window);
  EXPECT_EQ(field, (RGBColor{1, 2, 3}));
}

TEST_F(PreferenceControlsTest, TextPopupsFindTheFieldsItemAndTakeTheChosenOnesText) {
  std::string field = "grid";
  PreferenceStringItem item(kPopup, &field, 0, "Pattern");
  item.Set(window);
  // The match is by the item's text: "grid" is the third item, so the value is 3.
  EXPECT_EQ(popup->GetValue(), 3);

  field = "stripes";  // in no item: the popup stays as it was
  item.Set(window);
  EXPECT_EQ(popup->GetValue(), 3);
  // Get takes the text of the item still chosen, so a field that matched no item is overwritten:
  // "stripes" becomes "grid".
  item.Get(window);
  EXPECT_EQ(field, "grid");

  Choose(popup, 2);
  // Differs from the chosen item's text, so that "dots" in the field can only have come from Get.
  std::string font = "plain";
  PreferenceFontItem fontItem(kPopup, &font, 0, "Font");
  fontItem.Get(window);
  EXPECT_EQ(font, "dots");

  popup->DeleteAllMenuItems();  // nothing current: the field stays
  fontItem.Get(window);
  EXPECT_EQ(font, "dots");
}

TEST_F(PreferenceControlsTest, FontPopupsShowAFontNotInstalledByItsNameAndKeepIt) {
  std::string font = "Gill Sans";
  PreferenceFontItem item(kPopup, &font, 0, "MapFont");
  item.Set(window);
  // The three items of the dialog plus one made for the missing font.
  ASSERT_EQ(popup->CountMenuItems(), 4);
  EXPECT_EQ(popup->GetMenuItemText(popup->GetValue()), "Gill Sans (not installed)");
  item.Set(window);  // shown again: the item is made once
  EXPECT_EQ(popup->CountMenuItems(), 4);
  // The made item stands first and moves the others down by one: "plain" is now 2, "dots" 3 and
  // "grid" 4. The choices below use these new numbers.
  EXPECT_EQ(popup->GetValue(), 1);

  Choose(popup, 3);
  item.Get(window);
  EXPECT_EQ(font, "dots");
  Choose(popup, 1);  // chosen again, the marked item gives back the name
  item.Get(window);
  // The field gets the bare font name, without the "(not installed)" that the menu shows.
  // Otherwise the marking would end up in the saved preference.
  EXPECT_EQ(font, "Gill Sans");

  font = "grid";  // installed: its own item, the marked one left alone
  item.Set(window);
  EXPECT_EQ(popup->GetMenuItemText(popup->GetValue()), "grid");
  EXPECT_EQ(popup->CountMenuItems(), 4);
}

TEST_F(PreferenceControlsTest, EditFieldsShowTheTextAndTakeAtMost1023Bytes) {
  std::string field = "ann <&> co";
  PreferenceEditStringItem item(kEdit, &field, 0, "Creator");
  item.Set(window);
  EXPECT_EQ(edit->GetText(), "ann <&> co");
  // The password item below turns the same kind of control into a hidden field; a plain text item
  // must not.
  EXPECT_FALSE(edit->IsPasswordField());

  // 1022 bytes and a two-byte character: the cut falls before the character.
  edit->SetText(std::string(1022, 'a') + "\xC3\xA9" + "b");
  // The text is 1022 + 2 + 1 = 1025 bytes. A cut at byte 1023 would keep half of the two-byte
  // character, so the field ends at 1022 and the "b" is lost too.
  item.Get(window);
  EXPECT_EQ(field, std::string(1022, 'a'));
  // Exactly at the limit, so nothing is cut.
  edit->SetText(std::string(1023, 'a'));
  item.Get(window);
  EXPECT_EQ(field.size(), 1023u);
}

TEST_F(PreferenceControlsTest, PasswordFieldsHideWhatIsTyped) {
  std::string field = "hunter2";
  PreferencePasswordItem item(kEdit, &field, 0, "MailPassword");
  item.Set(window);
  // The fixture makes the control as an ordinary field, so it is Set that switches it to hiding
  // its text. Hiding affects the display only: GetText still gives the real characters.
  EXPECT_TRUE(edit->IsPasswordField());
  EXPECT_EQ(edit->GetText(), "hunter2");
  edit->SetText("changed");
  item.Get(window);
  EXPECT_EQ(field, "changed");
}

TEST_F(PreferenceControlsTest, SlidersAndPopupsShowTheNumberAsTheyKeepIt) {
  int margin = 4;
  PreferenceSliderItem sliderItem(kSlider, &margin, 0, "LeftMargin");
  sliderItem.Set(window);
  EXPECT_EQ(slider->GetValue(), 4);
  margin = 40;  // beyond the slider's range: it shows its maximum
  sliderItem.Set(window);
  EXPECT_EQ(slider->GetValue(), 10);
  // The slider has no memory of the 40 it couldn't show, so reading it back stores the limit, 10,
  // in the field.
  sliderItem.Get(window);
  EXPECT_EQ(margin, 10);

  // The field holds the item's number itself, counted from 1: 2 shows the second item, and
  // choosing the third stores 3.
  int size = 2;
  PreferencePopupItem popupItem(kPopup, &size, 0, "TitleSize");
  popupItem.Set(window);
  EXPECT_EQ(popup->GetValue(), 2);
  Choose(popup, 3);
  popupItem.Get(window);
  EXPECT_EQ(size, 3);
}

TEST_F(PreferenceControlsTest, OnlyAControlOfTheKindsClassServes) {
  bool flag = true;
  RGBColor colour{1, 1, 1};
  std::string text = "grid";
  int number = 7;
  // Each item is paired with a control its class can't use, or with an ID that no control has. The
  // fields differ from what the controls start with ("grid" against "before", 7 against the
  // slider's 0 and the pop-up's 1), so a stray write in either direction would show.
  PreferenceBooleanItem onView(kPlainView, &flag, 0, "A");
  PreferenceColorItem onCheckBox(kCheckBox, &colour, 0, "B");
  PreferenceStringItem onEdit(kEdit, &text, 0, "C");
  PreferenceEditStringItem onPopup(kPopup, &text, 0, "D");
  PreferenceSliderItem onPopupToo(kPopup, &number, 0, "E");
  PreferencePopupItem onSlider(kSlider, &number, 0, "F");
  PreferenceBooleanItem nowhere(kMissing, &flag, 0, "G");
  const std::vector<PreferenceItem*> items{&onView,     &onCheckBox, &onEdit, &onPopup,
                                           &onPopupToo, &onSlider,   &nowhere};
  for (PreferenceItem* item : items) {
    item->Set(window);
    item->Get(window);
    // A null view has to be accepted in both directions and change nothing.
    item->Set(nullptr);
    item->Get(nullptr);
  }
  EXPECT_TRUE(flag);
  EXPECT_EQ(colour, (RGBColor{1, 1, 1}));
  EXPECT_EQ(text, "grid");
  EXPECT_EQ(number, 7);
  // From here on the expected values are those the fixture gave the controls.
  EXPECT_EQ(box->GetValue(), LCheckBox::kOff);
  EXPECT_EQ(popup->GetValue(), 1);
  EXPECT_EQ(edit->GetText(), "before");
  EXPECT_EQ(slider->GetValue(), 0);
}

TEST_F(PreferenceControlsTest, KindsWithoutAControlLeaveTheDialogAlone) {
  Version version(4, 5, 0);
  Fontmap fontmap;
  // The version and font map items are given the pop-up's ID on purpose: even with a control to be
  // found, they must neither show a value in it nor take one.
  PreferenceVersionItem versionItem(kPopup, &version, 0, "LastVersionSeen");
  PreferenceFontmapItem fontmapItem(kPopup, &fontmap, 0, "Fontmap");
  PreferenceButtonItem buttonItem(kButton, 8, "PingRestoreDefaults");
  // Moves the pop-up off its starting item, so that a reset to item 1 would be noticed too.
  Choose(popup, 2);
  for (PreferenceItem* item : std::vector<PreferenceItem*>{&versionItem, &fontmapItem, &buttonItem}) {
    item->Set(window);
    item->Get(window);
  }
  EXPECT_EQ(popup->GetValue(), 2);
  EXPECT_EQ(version, Version(4, 5, 0));
  EXPECT_EQ(button->GetDescriptor(), "Choose…");
}

// Fills the pop-up with the first item and the names it is given, and keeps
// what each build asked for.
class ListedTemplates : public PreferenceTemplateMenu {
 public:
  // Stands in for the real menu: the first item is the request's, the names follow from item 2 on,
  // and item 1 ends up chosen. The request has to name a pop-up button in its view, since the
  // result of the cast is used at once.
  void Build(const Request& request) override {
    requests.push_back(request);
    auto* button = dynamic_cast<LPopupButton*>(request.view->FindPaneByID(request.popup));
    button->DeleteAllMenuItems();
    button->AppendMenu(request.firstItem);
    for (const std::string& name : names) button->AppendMenu(name);
    button->SetValue(1);
  }
  // Answers with no file whatever is asked, so none of the paths the test expects can come from
  // here.
  SFile TemplateFile(const Hypertext&, const std::string&, Kind) const override { return SFile::NoFile(); }

  // Has to be filled before Set, which is when the first build reads it.
  std::vector<std::string> names;
  // Grows by one with each build, so its size counts the builds and its last entry is the newest.
  std::vector<Request> requests;
};

TEST_F(PreferenceControlsTest, TemplatePopupsAreBuiltByTheInstalledMenuAndTakeTheChoice) {
  // "kept" and "other" share a folder and "chosen" lies outside it, which separates a file found
  // beside the template from one picked in a dialog.
  const auto kept = user.Root().Write("templates/kept.html", "<html/>");
  const auto other = user.Root().Write("templates/other.html", "<html/>");
  const auto chosen = user.Root().Write("chosen.html", "<html/>");
  std::string field = kept.string();
  PreferenceTemplateItem item(kPopup, &field, 4, "ExportTemplatePath");

  item.Set(window);  // none installed: the dialog's pop-up stays as it was
  EXPECT_EQ(popup->GetMacMenuH()->actions().size(), 3);

  ScopedInstall<ListedTemplates, PreferenceTemplateMenu> menu;
  menu->names = {"kept.html", "other.html", "plain"};
  item.Set(window);
  ASSERT_EQ(menu->requests.size(), 1u);
  // A reference into the vector, good only until the next build, since adding a request may move
  // the stored ones. The later checks call back() afresh.
  const PreferenceTemplateMenu::Request& asked = menu->requests.back();
  EXPECT_EQ(asked.firstItem, "Choose a template file\u2026");
  EXPECT_EQ(asked.attribute, "HTMLExportTemplate");
  EXPECT_EQ(asked.beside, kept.string()) << "the application's preferences list the files beside";
  EXPECT_EQ(asked.value, kept.string());
  EXPECT_EQ(asked.current, SFile::At(kept));
  EXPECT_EQ(asked.builtIn, SFile::StandardHTMLTemplateFolder());

  // The menu now reads: 1 the first item, 2 "kept.html", 3 "other.html", 4 "plain".
  Choose(popup, 3);
  item.Get(window);
  EXPECT_EQ(field, SFile::At(other).UnixPath()) << "a file beside the template";
  EXPECT_EQ(menu->requests.size(), 2u) << "the menu is built again";

  // No file of this name lies beside the template, so the name resolves to the standard template.
  // The numbers still hold because each build lists the same names.
  Choose(popup, 4);
  item.Get(window);
  EXPECT_EQ(field, SFile::StandardHTMLTemplateFile("plain").UnixPath()) << "a built-in template";

  // An empty list stands for a cancelled dialog. Item 1 leads to a file dialog, so the answer is
  // queued before the choice is read.
  dialogs_->AnswerChooseFiles({});
  Choose(popup, 1);
  item.Get(window);
  EXPECT_EQ(field, SFile::StandardHTMLTemplateFile("plain").UnixPath()) << "cancelled";

  dialogs_->AnswerChooseFiles({chosen});
  Choose(popup, 1);
  item.Get(window);
  EXPECT_EQ(field, SFile::At(chosen).UnixPath());
  EXPECT_TRUE(dialogs_->AllAnswered());

  std::string textField;
  PreferenceTextTemplateItem textItem(kPopup, &textField, 5, "ExportTextTemplatePath");
  // The text item goes through the same installed menu; only the kind, the attribute and the
  // built-in folder it asks for differ.
  textItem.Set(window);
  EXPECT_EQ(menu->requests.back().kind, PreferenceTemplateMenu::Kind::kText);
  EXPECT_EQ(menu->requests.back().attribute, "TextExportTemplate");
  EXPECT_EQ(menu->requests.back().builtIn, SFile::StandardTextTemplateFolder());
}

TEST_F(PreferenceControlsTest, FileItemsShowTheNameAndAskForTheFile) {
  const auto kept = user.Root().Write("templates/kept.html", "<html/>");
  const auto chosen = user.Root().Write("chosen.html", "<html/>");
  SFile file = SFile::At(kept);
  PreferenceAliasItem item(kButton, &file, 4, "ExportTemplate");
  item.Set(window);
  // The title is the file's name alone, without its folder.
  EXPECT_EQ(button->GetDescriptor(), "kept.html");

  dialogs_->AnswerChooseFiles({});
  // For a file item, Get is what opens the dialog. When it is cancelled, both the file and the
  // title stay.
  item.Get(window);
  EXPECT_EQ(file, SFile::At(kept));
  EXPECT_EQ(button->GetDescriptor(), "kept.html");

  dialogs_->AnswerChooseFiles({chosen});
  item.Get(window);
  EXPECT_EQ(file, SFile::At(chosen));
  EXPECT_EQ(button->GetDescriptor(), "chosen.html");

  SFile gone = SFile::At(user.Root() / "gone.html");
  PreferenceAliasItem goneItem(kButton, &gone, 4, "ExportTemplate");
  goneItem.Set(window);
  // A file that doesn't exist isn't shown, so the title is still the one the item before it left.
  EXPECT_EQ(button->GetDescriptor(), "chosen.html");

  SFile folder;
  PreferenceFolderItem folderItem(kCaption, &folder, -1, "ExportFolder");
  dialogs_->AnswerChooseFolder(user.Home());
  folderItem.Get(window);
  EXPECT_EQ(folder, SFile::At(user.Home()));
  EXPECT_EQ(caption->GetText(), "home");

  PreferenceFolderItem nowhere(kMissing, &folder, -1, "ExportFolder");
  nowhere.Get(window);  // no control: nobody is asked
  EXPECT_TRUE(dialogs_->AllAnswered());
  // Two file dialogs, one of them cancelled, and one folder dialog; the item without a control
  // added none.
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 3u);
}

// A dialog pane that fills its controls from its items and reads them back.
class ItemPane : public PreferencePane {
 public:
  // Keeps only the pointer and doesn't free the item. In the test below the preferences are
  // declared before the pane and so outlive it.
  void AddPreference(PreferenceItem* item) override { items.push_back(item); }
  std::vector<PreferenceItem*> items;
};

TEST_F(PreferenceControlsTest, APaneOfThePreferencesFillsAndReadsItsControls) {
  auto* panel = new LView(Info(20, SRect(0, 220, 500, 400), window));
  // The IDs of these four controls have to match those in the items the preferences hand over, as
  // the ID is the only link between them.
  auto* remember = new LCheckBox(Info(9005, SRect(0, 0, 200, 20), panel), 0, 0, "Remember");
  auto* margin = new LSlider(Info(9010, SRect(0, 20, 200, 40), panel), 0, 0, -8, 8);
  auto* linkColour = new LGAColorSwatchControl(Info(9048, SRect(0, 40, 30, 60), panel), 0, {});
  auto* font = new LPopupButton(Info(9044, SRect(0, 60, 200, 80), panel), 0,
                                {"DejaVu Sans", "DejaVu Serif"}, 1);
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  // These three values differ from the controls' starting values of 0, 0 and item 1, except the
  // flag, whose change is tested by the click further down.
  prefs->rememberWindowPositions = false;
  prefs->leftMargin = -2;
  prefs->textFont = "DejaVu Serif";

  ItemPane pane;
  prefs->ForPane(&pane, Prefs::kTextWindowPane);
  // An item whose control is missing from the panel does nothing, so the panel needs only the
  // controls checked here.
  for (PreferenceItem* item : pane.items) item->Set(panel);
  EXPECT_EQ(remember->GetValue(), 0);
  EXPECT_EQ(margin->GetValue(), -2);
  // The test doesn't set this colour, so it is the one that newly created preferences have.
  EXPECT_EQ(linkColour->GetSwatchColor(), (RGBColor{0x0000, 0x6600, 0xCC00}));
  EXPECT_EQ(font->GetValue(), 2);

  remember->SimulateHotSpotClick();
  margin->SetValue(6);
  Choose(font, 1);
  for (PreferenceItem* item : pane.items) item->Get(panel);
  EXPECT_TRUE(prefs->rememberWindowPositions);
  EXPECT_EQ(prefs->leftMargin, 6);
  EXPECT_EQ(prefs->textFont, "DejaVu Sans");
  // The swatch was shown but not clicked, so reading it back must leave the colour as it was.
  EXPECT_EQ(prefs->textLinkColor, (RGBColor{0x0000, 0x6600, 0xCC00}));
}

}  // namespace
