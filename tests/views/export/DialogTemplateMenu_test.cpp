// The preferences dialog's template pop-ups, driven as the user drives the
// dialog: they list the template notes, the files beside the document's
// template and the program's own, and the template chosen becomes the
// document's preference.
#include "views/export/DialogTemplateMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "framework/controls/LControl.h"
#include "framework/controls/LPopupButton.h"
#include "framework/panes/LView.h"
#include "prefs/preferences/PreferenceDialogs.h"
#include "prefs/preferences/PreferenceEditor.h"
#include "prefs/preferences/PreferenceTemplateItem.h"
#include "prefs/preferences/TovraPrefs.h"
#include "support/ScopedInstall.h"
#include "views/export/PreviewTest.h"

namespace fs = std::filesystem;

namespace {

constexpr PaneIDT kHTMLTemplate = 9134;
constexpr PaneIDT kTextTemplate = 9135;
constexpr int kHTMLTab = 4;
constexpr int kTextTab = 5;

using Items = std::vector<std::string>;

class DialogTemplateMenuTest : public PreviewTest {
 protected:
  DialogTemplateMenuTest() {
    folder = user.Home() / "site templates";
    fs::create_directories(folder);
    for (const char* name : {"page.html", "wide.html"}) std::ofstream(folder / name) << "^title^";
    // page.html becomes the template in force, and its folder is the one whose files the pop-ups
    // list, which is why wide.html appears beside it.
    document->GetPreferences().SetExportTemplate(SFile::At(folder / "page.html"));
    // The document was not made here: the user lets it use its template folder.
    questions_->AnswerUsePath(true);
  }

  // Runs the dialog on the document's preferences while the user takes the
  // steps, each once the dialog has dealt with the one before; the last ends it.
  bool Run(std::vector<std::function<void()>> steps) {
    return Run(document->GetPreferences(), std::move(steps));
  }
  // Returns what Edit returns. The steps run from timers while Edit is processing events, so
  // everything they need is set before the call. next_ is not set back to 0, so a test calls Run
  // once.
  bool Run(Prefs& prefs, std::vector<std::function<void()>> steps) {
    editor_ = std::make_unique<PreferenceEditor>(nullptr, prefs, false);
    steps_ = std::move(steps);
    // context_ ties the timer to the fixture: when context_ is destroyed, a timer still pending is
    // dropped and never reaches a dead object.
    QTimer::singleShot(1, &context_, [this] { NextStep(); });
    return editor_->Edit(prefs.IsGlobalPreferences());
  }
  void NextStep() {
    if (next_ >= steps_.size()) return;
    // next_ moves on before the step runs, and the next timer is set after the step returns, so
    // steps do not overlap even if one of them processes events itself. After the last step one
    // more timer fires and finds nothing left to do.
    steps_[next_++]();
    QTimer::singleShot(1, &context_, [this] { NextStep(); });
  }
  LPopupButton* Popup(PaneIDT id) const {
    // Looked up afresh at each call, because the current pane changes with the tab. A step must
    // therefore turn to the right tab first; an id that is missing or is no pop-up gives null.
    return dynamic_cast<LPopupButton*>(editor_->CurrentPane()->GetView()->FindPaneByID(id));
  }
  Items ItemsOf(PaneIDT id) const {
    Items items;
    LPopupButton* popup = Popup(id);
    // Menu items count from 1. A missing pop-up gives an empty list, so the test fails on a
    // comparison and not on a null pointer.
    for (int i = 1; popup != nullptr && i <= popup->CountMenuItems(); ++i) {
      items.push_back(popup->GetMenuItemText(i));
    }
    return items;
  }
  std::string Title(PaneIDT id) const {
    LPopupButton* popup = Popup(id);
    return popup != nullptr ? popup->GetMenuItemText(popup->GetValue()) : "no pop-up";
  }
  // Chooses the item reading the text as the user does, through the menu.
  std::function<void()> Choose(PaneIDT id, const std::string& text) {
    // Captures the id and text by value, since the step runs long after Choose has returned. The
    // items are read at that moment, so a menu rebuilt by an earlier step is searched as it then
    // stands.
    return [this, id, text] {
      const Items items = ItemsOf(id);
      const auto found = std::find(items.begin(), items.end(), text);
      // A failed assertion leaves this lambda only. The later steps still run, so the closing
      // press of OK can still end the dialog.
      ASSERT_NE(found, items.end()) << text;
      // The menu's actions count from 0 like the vector, while GetMenuItemText counts from 1:
      // "wide.html" in the full list is action 5 but menu item 6.
      Popup(id)->GetMacMenuH()->actions()[int(found - items.begin())]->trigger();
    };
  }
  std::function<void()> ClickTab(int index) {
    return [this, index] {
      // The tabs are searched for from the outermost view, because the current pane's view is just
      // one page within the dialog.
      LView* view = editor_->CurrentPane()->GetView();
      while (view->GetSuperView() != nullptr) view = view->GetSuperView();
      // Hot spots count from 1 and the tab constants from 0, so kHTMLTab, 4, clicks hot spot 5.
      dynamic_cast<LControl*>(view->FindPaneByID(PreferenceDialogs::kTabs))
          ->SimulateHotSpotClick(std::int16_t(index + 1));
    };
  }
  std::function<void()> Press(MessageT button) {
    return [this, button] {
      LView* view = editor_->CurrentPane()->GetView();
      while (view->GetSuperView() != nullptr) view = view->GetSuperView();
      // The button's pane id is the same number as the message it stands for, so msg_OK finds the
      // OK button.
      dynamic_cast<LControl*>(view->FindPaneByID(PaneIDT(button)))->SimulateHotSpotClick();
    };
  }

  ScopedInstall<DialogTemplateMenu, PreferenceTemplateMenu> menus_;
  fs::path folder;
  std::unique_ptr<PreferenceEditor> editor_;
  QObject context_;
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
};

TEST_F(DialogTemplateMenuTest, TheHTMLTemplatePopupListsWhatTheDocumentCanUseAndKeepsTheChoice) {
  // The empty strings are the separators between the groups; they take up positions in the menu
  // like any other item.
  const Items expected = {PreferenceTemplateItem::kChooseFile, "", "/Templates/Brief", "", "page.html",
                          "wide.html", "", "plain"};
  // Filled by the steps and checked after Run, because the pop-ups are read through the dialog's
  // current pane while the dialog is up.
  Items shown;
  std::string title;
  Items rebuilt;
  std::string chosenTitle;
  const bool changed = Run({ClickTab(kHTMLTab),
                            [&] {
                              shown = ItemsOf(kHTMLTemplate);
                              title = Title(kHTMLTemplate);
                            },
                            Choose(kHTMLTemplate, "wide.html"),
                            [&] {
                              rebuilt = ItemsOf(kHTMLTemplate);
                              chosenTitle = Title(kHTMLTemplate);
                            },
                            Press(msg_OK)});
  EXPECT_TRUE(changed);
  EXPECT_EQ(shown, expected) << "the template notes, the files beside the template, the program's own";
  EXPECT_EQ(title, "page.html") << "the document's template is the one in force";
  // Choosing a template from the same folder must leave the list as it was; only the item in force
  // changes.
  EXPECT_EQ(rebuilt, expected);
  EXPECT_EQ(chosenTitle, "wide.html");
  Prefs& kept = document->GetPreferences();
  // The menu shows the bare file name, but the preference keeps the full path.
  EXPECT_EQ(kept.exportTemplatePath, SFile::At(folder / "wide.html").UnixPath());
}

TEST_F(DialogTemplateMenuTest, TemplateNotesAreChosenByNameAndTheProgramsTemplatesByTheirFiles) {
  std::string textTitle;
  std::string noteTitle;
  // The same note is chosen in both pop-ups, then the text one is changed again. This shows that
  // the two preferences are kept apart and that the last choice wins.
  Run({ClickTab(kHTMLTab), Choose(kHTMLTemplate, "/Templates/Brief"), ClickTab(kTextTab),
       [&] { textTitle = Title(kTextTemplate); }, Choose(kTextTemplate, "/Templates/Brief"),
       [&] { noteTitle = Title(kTextTemplate); }, Choose(kTextTemplate, "outline"), Press(msg_OK)});
  const Prefs& kept = document->GetPreferences();
  EXPECT_EQ(kept.exportTemplatePath, "/Templates/Brief");
  EXPECT_EQ(textTitle, "outline") << "the program's text template is in force";
  EXPECT_EQ(noteTitle, "/Templates/Brief");
  EXPECT_EQ(kept.exportTextTemplatePath, SFile::StandardTextTemplateFile("outline").UnixPath());
}

}  // namespace

TEST_F(DialogTemplateMenuTest, TheApplicationsPopupListsTheFilesBesideThePathTheUserChose) {
  // The application's preferences are global state; PreviewTest's destructor sets them back to
  // null, so the next test does not meet them.
  Prefs::SetGlobalPrefs(TovraPrefs::Create(nullptr));
  Prefs& application = Prefs::Get();
  application.exportTemplatePath = (folder / "page.html").string();
  Items shown;
  std::string title;
  // Two choices in a row: "plain" must still be in the list after "wide.html" was taken, and it
  // replaces that choice.
  Run(application, {ClickTab(kHTMLTab),
                    [&] {
                      shown = ItemsOf(kHTMLTemplate);
                      title = Title(kHTMLTemplate);
                    },
                    Choose(kHTMLTemplate, "wide.html"), Choose(kHTMLTemplate, "plain"), Press(msg_OK)});
  EXPECT_EQ(shown, (Items{PreferenceTemplateItem::kChooseFile, "", "page.html", "wide.html", "", "plain"}))
      << "no document: no template notes";
  EXPECT_EQ(title, "page.html");
  EXPECT_EQ(application.exportTemplatePath, SFile::StandardHTMLTemplateFile("plain").UnixPath());
}
