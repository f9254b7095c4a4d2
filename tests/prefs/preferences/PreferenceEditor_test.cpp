// The preferences dialog driven as the user drives it: values changed on
// several tabs reach the edited preferences through OK or a tab change, and
// Cancel before any tab change leaves them exactly as they were.
#include "prefs/preferences/PreferenceEditor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "framework/PaneTest.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LSlider.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "prefs/desktop/Browser.h"
#include "prefs/preferences/PreferenceDialogs.h"
#include "prefs/desktop/SecretStore.h"
#include "prefs/preferences/TovraPrefs.h"
#include "support/FailureCode.h"
#include "support/IsolatedUser.h"
#include "support/RecordingOpener.h"

namespace {

// Runs the real dialog and plays the user from inside it. Edit doesn't return until the dialog
// closes, so Run first starts a timer and NextStep then takes one step per turn of the event loop,
// the last of which must press OK or Cancel. The editor changes a working copy, which reaches the
// edited preferences on OK or on a tab change. Steps are built before the dialog exists, so they
// look up panes and controls only when they run. Most tests edit the global preferences, which the
// fixture creates anew for each test; others edit a clone as a document's.
constexpr PaneIDT kToolbarVisible = 9050;
constexpr PaneIDT kCreator = 9033;
constexpr PaneIDT kLeftMargin = 9010;
constexpr PaneIDT kTextSize = 9045;
constexpr PaneIDT kTitleSize = 9028;
constexpr PaneIDT kMapLabelSize = 9077;
constexpr PaneIDT kMapFont = 9003;
constexpr PaneIDT kPingServer = 9096;
constexpr PaneIDT kPingRestore = 9100;
constexpr PaneIDT kCheckMail = 9130;
// In the order host, user, password; the password test types into them by index.
constexpr PaneIDT kMailFields[] = {9131, 9132, 9133};
constexpr PaneIDT kSoundOn = 9058;

// Tab indexes (0-based) of the full dialogs.
constexpr int kStartupTab = 0;
constexpr int kTextTab = 1;
constexpr int kTitleTab = 2;
constexpr int kMapTab = 3;
// Up to tab 6 the index equals the pane's number. From here on the pane's number is one higher:
// tab 7 shows pane 8 and tab 9 pane 10.
constexpr int kPingsTab = 7;
constexpr int kMailTab = 9;

// Writes the preferences out as one string, so that comparing two of them covers all that ToXML
// writes without naming each field.
std::string XMLOf(const Prefs& prefs) {
  std::ostringstream out;
  prefs.ToXML(out);
  return out.str();
}

class PreferenceEditorTest : public PaneTest {
 protected:
  // Prefs::Get() in the tests returns these. A value that a test sets is gone again with the
  // destructor.
  PreferenceEditorTest() { Prefs::SetGlobalPrefs(TovraPrefs::Create(nullptr)); }
  ~PreferenceEditorTest() override { Prefs::SetGlobalPrefs(nullptr); }

  // Runs the dialog while the user takes the steps, one at a time, each once
  // the dialog has dealt with what the step before did. The last step ends it.
  bool Run(PreferenceEditor& editor, bool application, std::vector<std::function<void()>> steps) {
    editor_ = &editor;
    steps_ = std::move(steps);
    next_ = 0;
    // Has to be started before Edit, which keeps control until the dialog ends; the timer fires in
    // the dialog's own event loop.
    QTimer::singleShot(1, &context_, [this] { NextStep(); });
    // As the tests below show, the result is true after OK and after a Cancel that follows a tab
    // change, and false for a Cancel alone.
    return editor.Edit(application);
  }
  void NextStep() {
    // Ends the chain: the call timed after the last step finds nothing left and sets no further
    // timer.
    if (next_ >= steps_.size()) return;
    // The next step is timed only once this one has returned, which gives the dialog a turn to
    // handle the click or change in between.
    steps_[next_++]();
    QTimer::singleShot(1, &context_, [this] { NextStep(); });
  }

  // The control of the pane shown now.
  template <typename Control>
  Control* Shown(PaneIDT id) const {
    // Searches the pane shown at the moment of the call. A step for a control on another tab
    // therefore has to come after the ClickTab that shows it.
    LView* view = editor_->CurrentPane()->GetView();
    auto* control = dynamic_cast<Control*>(view->FindPaneByID(id));
    // Fails for a missing control and also for one of another class, since the cast gives null in
    // both cases.
    EXPECT_NE(control, nullptr) << "control " << id << " on pane "
                                << editor_->CurrentPane()->Number();
    return control;
  }
  LWindow* Dialog() const {
    // Climbs from the pane to the view that has no parent, which is the dialog's window.
    LView* view = editor_->CurrentPane()->GetView();
    while (view->GetSuperView() != nullptr) view = view->GetSuperView();
    return dynamic_cast<LWindow*>(view);
  }
  LControl* Tabs() const {
    // The tabs belong to the window and not to a pane, so the search starts from the window.
    return dynamic_cast<LControl*>(Dialog()->FindPaneByID(PreferenceDialogs::kTabs));
  }
  // Steps of the user.
  std::function<void()> ClickTab(int index) {
    // The control counts its tabs from 1: index 7 clicks part 8.
    return [this, index] { Tabs()->SimulateHotSpotClick(std::int16_t(index + 1)); };
  }
  std::function<void()> Click(PaneIDT id) {
    // Captures the ID and not the control, because the control may not exist yet when the list of
    // steps is built.
    return [this, id] { Shown<LControl>(id)->SimulateHotSpotClick(); };
  }
  std::function<void()> SetTo(PaneIDT id, std::int32_t value) {
    return [this, id, value] { Shown<LControl>(id)->SetValue(value); };
  }
  // Replaces the field's text as typing does.
  std::function<void()> TypeInto(PaneIDT id, const std::string& text) {
    return [this, id, text] {
      auto* line = static_cast<QLineEdit*>(Shown<LEditText>(id)->GetWidget());
      line->setText(QString::fromStdString(text));
      // Qt sends textEdited only for the user's own edits and not for setText, so it is sent by
      // hand; code that listens for typing would otherwise miss the change.
      emit line->textEdited(line->text());
    };
  }
  std::function<void()> OK() { return Press(msg_OK); }
  std::function<void()> Cancel() { return Press(msg_Cancel); }
  // A button of the dialog itself.
  std::function<void()> Press(PaneIDT button) {
    return [this, button] {
      // OK and Cancel lie outside the panes, so Shown wouldn't find them.
      dynamic_cast<LControl*>(Dialog()->FindPaneByID(button))->SimulateHotSpotClick();
    };
  }

  IsolatedUser user_;
  // Steps not taken when the test ends go with it.
  QObject context_;
  // Belongs to the test and is set by Run; the steps use it only while the dialog is open.
  PreferenceEditor* editor_ = nullptr;
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
};

TEST_F(PreferenceEditorTest, OKCopiesTheChangesOfEveryTabIntoTheEditedPreferences) {
  Prefs& global = Prefs::Get();
  // Remembered rather than assumed, so the test holds whichever way the default is set.
  const bool toolbar = global.toolbarVisible;
  // Differs from the default server, so that the restore button has something to change.
  global.pingServer = "rpc.example.org";
  PreferenceEditor editor(nullptr, global, false);
  const bool changed =
      Run(editor, true,
          {Click(kToolbarVisible), TypeInto(kCreator, "Ann"), ClickTab(kTextTab),
           SetTo(kLeftMargin, 5), SetTo(kTextSize, 4),
           // The eighth tab is the pings pane, not the reader's.
           ClickTab(kPingsTab),
           [this] {
             EXPECT_EQ(editor_->CurrentPane()->Number(), Prefs::kPingPane);
             EXPECT_EQ(Shown<LEditText>(kPingServer)->GetText(), "rpc.example.org");
           },
           Click(kPingRestore),
           [this] {
             // The defaults show at once, in the working copy only.
             EXPECT_EQ(Shown<LEditText>(kPingServer)->GetText(), Prefs::kPingService);
             EXPECT_EQ(Prefs::Get().pingServer, "rpc.example.org");
           },
           OK()});
  EXPECT_TRUE(changed);
  // One value from each of the tabs visited, to show that OK brings over the earlier tabs as well
  // as the last one.
  EXPECT_EQ(global.toolbarVisible, !toolbar);
  EXPECT_EQ(global.creator, "Ann");
  EXPECT_EQ(global.leftMargin, 5);
  EXPECT_EQ(global.textSize, 4);
  EXPECT_EQ(global.pingServer, Prefs::kPingService);
  EXPECT_EQ(global.preferencePane, kPingsTab) << "the next dialog opens on the last tab";
}

TEST_F(PreferenceEditorTest, CancelBeforeAnyTabChangeLeavesThePreferencesAsTheyWere) {
  Prefs& global = Prefs::Get();
  global.preferencePane = kTextTab;
  // Taken after the tab is set above, so any difference comes from the dialog alone.
  const std::string before = XMLOf(global);
  PreferenceEditor editor(nullptr, global, false);
  EXPECT_FALSE(Run(editor, true,
                   {[this] { EXPECT_EQ(editor_->CurrentPane()->Number(), Prefs::kTextWindowPane); },
                    SetTo(kLeftMargin, -7), SetTo(kTextSize, 8), Cancel()}));
  EXPECT_EQ(XMLOf(global), before);
  // Without this the test would also pass if the steps had never reached the controls.
  EXPECT_EQ(editor.WorkingCopy().leftMargin, -7) << "the edits went to the working copy";
}

TEST_F(PreferenceEditorTest, ATabChangeCopiesTheEditsSoFarAndCancelKeepsThem) {
  Prefs& global = Prefs::Get();
  global.preferencePane = kTitleTab;
  global.titleSize = 2;
  global.mapLabelSize = 3;
  PreferenceEditor editor(nullptr, global, false);
  // True in spite of the Cancel. Leaving the title tab copies its 6 over the 2; the 7 is set on
  // the map tab afterwards and goes with the working copy, so the map's size stays 3.
  EXPECT_TRUE(Run(editor, true,
                  {SetTo(kTitleSize, 6), ClickTab(kMapTab), SetTo(kMapLabelSize, 7), Cancel()}));
  EXPECT_EQ(global.titleSize, 6);
  EXPECT_EQ(global.mapLabelSize, 3);
  EXPECT_EQ(global.preferencePane, kTitleTab) << "the index of the tab that was left";
}

TEST_F(PreferenceEditorTest, AFontNotInstalledShowsByItsNameAndOKKeepsIt) {
  Prefs& global = Prefs::Get();
  global.preferencePane = kMapTab;
  global.mapFont = "Gill Sans";
  PreferenceEditor editor(nullptr, global, false);
  // Filled by a step and checked once the dialog has closed.
  std::string shown;
  EXPECT_TRUE(Run(editor, true,
                  {[&] {
                     const auto* font = Shown<LPopupButton>(kMapFont);
                     shown = font->GetMenuItemText(font->GetValue());
                   },
                   OK()}));
  EXPECT_EQ(shown, "Gill Sans (not installed)");
  // OK reads the pop-up back, and the marked item has to give the plain name again.
  EXPECT_EQ(global.mapFont, "Gill Sans");
}

TEST_F(PreferenceEditorTest, EveryTabShowsAControlForEachOfItsItemsInsideThePane) {
  Prefs& global = Prefs::Get();
  global.preferencePane = kStartupTab;
  PreferenceEditor editor(nullptr, global, false);
  std::vector<std::function<void()>> steps;
  for (int tab = 0; tab < 11; ++tab) {
    steps.push_back(ClickTab(tab));
    steps.push_back([this, tab] {
      const PreferencePane& pane = *editor_->CurrentPane();
      // Tab 6 shows pane 6, tab 7 pane 8 and tab 10 pane 11: pane number 7 has no tab here.
      EXPECT_EQ(pane.Number(), tab <= 6 ? tab : tab + 1);
      LView* view = pane.GetView();
      // A failed ASSERT leaves only this step. The steps after it still run, so the Cancel at the
      // end closes the dialog all the same.
      ASSERT_TRUE(view->IsVisible()) << tab;
      EXPECT_FALSE(pane.Items().empty()) << tab;
      for (const PreferenceItem* item : pane.Items()) {
        // An item without its control would be skipped silently by Set and Get, and its preference
        // could not be edited.
        EXPECT_NE(view->FindPaneByID(item->ControlID()), nullptr) << item->Name();
      }
      for (const LPane* control : view->GetSubPanes()) {
        // Frames are relative to the pane, so each has to lie between 0 and the pane's width and
        // height.
        const SRect& frame = control->GetFrame();
        EXPECT_TRUE(frame.Left() >= 0 && frame.Top() >= 0 &&
                    frame.Right() <= view->GetFrame().Width() &&
                    frame.Bottom() <= view->GetFrame().Height())
            << "pane " << pane.Number() << " control " << control->GetPaneID();
      }
    });
  }
  // The visits change tabs, so the result of Run would say nothing here and isn't checked.
  steps.push_back(Cancel());
  Run(editor, true, std::move(steps));
}

// Every tab's title shows at once (none hides behind the bar's scroll
// arrows), and every label on one line within its width.
TEST_F(PreferenceEditorTest, EveryTabTitleAndLabelShowsWhole) {
  Prefs& global = Prefs::Get();
  global.preferencePane = kStartupTab;
  PreferenceEditor editor(nullptr, global, false);
  std::vector<std::function<void()>> steps = {[this] {
    const auto* bar = qobject_cast<const QTabBar*>(Tabs()->GetWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->count(), 11);
    // The size hint is the width that all the titles need together. If the bar were narrower, Qt
    // would put scroll arrows on it.
    EXPECT_LE(bar->sizeHint().width(), bar->width());
  }};
  for (int tab = 0; tab < 11; ++tab) {
    steps.push_back(ClickTab(tab));
    steps.push_back([this] {
      for (const LPane* control : editor_->CurrentPane()->GetView()->GetSubPanes()) {
        const auto* text = dynamic_cast<const LStaticText*>(control);
        // Null both for controls that are no static text and for static texts not drawn by a
        // QLabel; the next line skips either.
        const auto* label = text != nullptr ? qobject_cast<const QLabel*>(text->GetWidget()) : nullptr;
        if (label == nullptr) continue;
        // Measures the text on a single line in the label's own font.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), control->GetFrame().Width())
            << "pane " << editor_->CurrentPane()->Number() << ": \"" << text->GetText() << '"';
      }
    });
  }
  steps.push_back(Cancel());
  Run(editor, true, std::move(steps));
}

// A label made from a key's name that did not split into words shows the key
// itself ("Lorrimond5Wizard", "color2"): a lower-case letter run into a digit or
// a capital.
TEST_F(PreferenceEditorTest, EveryControlIsLabelledInWords) {
  Prefs& global = Prefs::Get();
  global.preferencePane = kStartupTab;
  PreferenceEditor editor(nullptr, global, false);
  std::vector<std::function<void()>> steps;
  for (int tab = 0; tab < 11; ++tab) {
    steps.push_back(ClickTab(tab));
    steps.push_back([this] {
      for (const LPane* control : editor_->CurrentPane()->GetView()->GetSubPanes()) {
        if (dynamic_cast<const LEditText*>(control) != nullptr) continue;  // a value, no label
        const std::string label = control->GetDescriptor();
        // Starts at the second character, as each is compared with the one before it; an empty or
        // one-letter label passes.
        for (std::size_t i = 1; i < label.size(); ++i) {
          // The casts matter for bytes above 127, as in UTF-8 text: they may be negative as char,
          // which these functions don't accept. In "color2" the pair "r2" is caught, while in
          // "color 2" the space keeps the two apart.
          const bool runOn = std::islower(static_cast<unsigned char>(label[i - 1])) != 0 &&
                             (std::isdigit(static_cast<unsigned char>(label[i])) != 0 ||
                              std::isupper(static_cast<unsigned char>(label[i])) != 0);
          EXPECT_FALSE(runOn) << "control " << control->GetPaneID() << " reads \"" << label << '"';
        }
      }
    });
  }
  steps.push_back(Cancel());
  Run(editor, true, std::move(steps));
}

TEST_F(PreferenceEditorTest, OnlyTheApplicationsPreferencesOpenDocumentsAtStartUp) {
  struct Case {
    bool global;
    std::string title;
    bool autoOpenEnabled;
    bool reopenVisible;
  };
  // The two cases differ for each control: in a document's dialog auto-open is still there but
  // disabled, while reopening the last document is hidden.
  for (const Case& c : {Case{true, PreferenceEditor::kGlobalTitle, true, true},
                        Case{false, "Document Preferences", false, false}}) {
    std::unique_ptr<Prefs> document = Prefs::Get().Clone();
    // The clone is made in both rounds but edited only in the second; the first works on the
    // global preferences themselves.
    Prefs& edited = c.global ? Prefs::Get() : *document;
    edited.preferencePane = kStartupTab;
    PreferenceEditor editor(nullptr, edited, false);
    Run(editor, c.global,
        {[&] {
           EXPECT_EQ(Dialog()->GetDescriptor(), c.title);
           EXPECT_EQ(Shown<LControl>(PreferencePane::kAutoOpen)->IsEnabled(), c.autoOpenEnabled);
           EXPECT_EQ(Shown<LControl>(PreferencePane::kReopenLastDocument)->IsVisible(),
                     c.reopenVisible);
         },
         Cancel()});
  }
}

TEST_F(PreferenceEditorTest, TurningCheckMailOffDisablesTheMailFieldsAtOnce) {
  Prefs& global = Prefs::Get();
  global.checkMail = true;
  global.preferencePane = kMailTab;
  PreferenceEditor editor(nullptr, global, false);
  const auto fieldsEnabled = [this](bool enabled) {
    // The inner step copies "enabled", so it stays valid after the call that made it has returned.
    return [this, enabled] {
      for (PaneIDT id : kMailFields) EXPECT_EQ(Shown<LControl>(id)->IsEnabled(), enabled) << id;
    };
  };
  // Three clicks take the box from on to off, on and off again. It ends off, which is the value OK
  // copies.
  Run(editor, true,
      {fieldsEnabled(true), Click(kCheckMail), fieldsEnabled(false), Click(kCheckMail),
       fieldsEnabled(true), Click(kCheckMail), OK()});
  EXPECT_FALSE(global.checkMail);
}

TEST_F(PreferenceEditorTest, OKPutsTheTypedPasswordInThePasswordStoreWhereTheDocumentFindsItAgain) {
  Prefs& global = Prefs::Get();
  // With mail checking off the three fields would be disabled.
  global.checkMail = true;
  global.preferencePane = kMailTab;
  PreferenceEditor editor(nullptr, global, false);
  Run(editor, true,
      {TypeInto(kMailFields[0], "mail.example.org"), TypeInto(kMailFields[1], "ann"),
       TypeInto(kMailFields[2], "tulip bulbs"), OK()});
  // The key is worked out after OK, when the global preferences hold the host and user just typed.
  EXPECT_EQ(SecretStore::Current().Lookup(Prefs::PasswordKey(global, Prefs::Password::kMail)),
            std::optional<std::string>("tulip bulbs"));
  // Plays the part of a document opened later: it has the same host and user but no password, and
  // RestorePasswords has to find that in the store.
  std::unique_ptr<Prefs> later = TovraPrefs::Create(nullptr);
  later->mailHost = "mail.example.org";
  later->mailUser = "ann";
  later->RestorePasswords();
  EXPECT_EQ(later->mailPassword, "tulip bulbs");
}

TEST_F(PreferenceEditorTest, ARememberedTabBeyondTheTabsOpensTheFirst) {
  // The valid indexes are 0 to 10; these are past the end and below zero.
  for (const int remembered : {11 + 1, 40, -3}) {
    Prefs& global = Prefs::Get();
    global.preferencePane = remembered;
    PreferenceEditor editor(nullptr, global, false);
    Run(editor, true,
        {[this] {
           EXPECT_EQ(editor_->CurrentPane()->Number(), Prefs::kStartupPane);
           // The tab control counts from 1, so the first tab, index 0, has the value 1.
           EXPECT_EQ(Tabs()->GetValue(), 1);
         },
         OK()});
    // OK stores the tab really shown, so the impossible number doesn't survive the dialog.
    EXPECT_EQ(global.preferencePane, 0) << remembered;
  }
}

TEST_F(PreferenceEditorTest, AReadOnlyDocumentEditsTheReaderPaneAlone) {
  std::unique_ptr<Prefs> document = Prefs::Get().Clone();
  // Set to false so that the single click below has to turn it on.
  document->soundOn = false;
  // An entry that no control of the reader pane shows. It would be lost if OK replaced the font
  // map with an empty one.
  document->GetFontmap().Add(3, "DejaVu Serif", 1025);
  // The last argument is true only in this test; it is what limits the dialog to the reader pane.
  PreferenceEditor editor(nullptr, *document, true);
  EXPECT_TRUE(Run(editor, false,
                  {[this] {
                     EXPECT_EQ(Dialog()->GetDescriptor(), "Reader Preferences");
                     EXPECT_EQ(editor_->CurrentPane()->Number(), Prefs::kReaderPane);
                     // The highest value of the tab control is its number of tabs, here one.
                     EXPECT_EQ(Tabs()->GetMaxValue(), 1);
                   },
                   Click(kSoundOn), SetTo(kLeftMargin, 3), OK()}));
  EXPECT_TRUE(document->soundOn);
  EXPECT_EQ(document->leftMargin, 3);
  EXPECT_EQ(document->GetFontmap().Count(), 1) << "the document's font map stays";
}

TEST_F(PreferenceEditorTest, TheNotesPaneOpensTheServicesSite) {
  // Stands in for the browser during the test and records the address it is asked to open.
  ScopedInstall<RecordingOpener, Browser::Opener> opener;
  Prefs& global = Prefs::Get();
  global.preferencePane = 10;  // the eleventh tab: pane 11
  PreferenceEditor editor(nullptr, global, false);
  Run(editor, true, {Click(PreferenceDialogs::kNotesSiteButton), Cancel()});
  // Compares the whole list, so a second opening would fail as well as a wrong address.
  EXPECT_EQ(opener->opened, std::vector<std::string>{PreferenceEditor::kNotesSite});
}

TEST_F(PreferenceEditorTest, ADialogWithoutItsTabsFailsAndChangesNothing) {
  // Makes sure the dialog is registered before Find's result is used, whichever tests ran earlier.
  PreferenceDialogs::Register();
  // A copy, since registering under the same ID below replaces the entry.
  const WindowResource kept = *WindowResource::Find(PreferenceDialogs::kDocumentDialog);
  WindowResource broken = kept;
  // Builds an empty window, so the editor looks for its tabs and finds none.
  broken.build = [](LView&, LCommander*) {};
  broken.broadcasters.clear();
  WindowResource::Register(PreferenceDialogs::kDocumentDialog, broken);
  std::unique_ptr<Prefs> document = Prefs::Get().Clone();
  const std::string before = XMLOf(*document);
  PreferenceEditor editor(nullptr, *document, false);
  // The failure has to come out of Edit itself, before any dialog waits for a user; no steps are
  // set up here that could close one.
  EXPECT_EQ(CodeOf([&] { editor.Edit(false); }), kNilPointer);
  EXPECT_EQ(XMLOf(*document), before);
  // The registration outlasts this test, so the whole dialog is put back for the tests that follow
  // in the same process.
  WindowResource::Register(PreferenceDialogs::kDocumentDialog, kept);
}

}  // namespace
