/*
 * Runs the dialog over a working copy whose items the panes show. Edit builds the pane views, then
 * loops on the dialog's messages; meanwhile the controls also broadcast to ListenToMessage, which
 * has the current pane take the value into the copy. Inscribe carries the copy into the edited
 * preferences on OK and when InstallPane leaves a pane.
 */
#include "prefs/preferences/PreferenceEditor.h"

#include "foundation/changes/DocumentEdits.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/StDontListen.h"
#include "framework/controls/LControl.h"
#include "framework/panes/LView.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/PDialog.h"
#include "prefs/desktop/Browser.h"
#include "prefs/preferences/PreferenceDialogs.h"
#include "prefs/preferences/Prefs.h"
#include "prefs/PrefsMessages.h"

namespace {

constexpr int kPaneCount = 12;

ResIDT DialogFor(bool application, bool single) {
  if (application) return PreferenceDialogs::kApplicationDialog;
  return single ? PreferenceDialogs::kReaderDialog : PreferenceDialogs::kDocumentDialog;
}

// The tab row skips the reader pane, which only the reader's dialog shows.
int PaneNumberOf(int tabIndex) {
  // The tab at kWarningsPane + 1 shows pane kWarningsPane + 2.
  return tabIndex <= Prefs::kWarningsPane ? tabIndex : tabIndex + 1;
}

}  // namespace

// The panes take their items from the copy, not from prefs, and keep plain pointers to them, so
// clone_ is declared before panes_ and outlives them.
PreferenceEditor::PreferenceEditor(LCommander* commander, Prefs& prefs, bool single)
    : commander_(commander), edited_(prefs), clone_(prefs.Clone()), single_(single) {
  if (single) {
    panes_.push_back(std::make_unique<PreferencePane>(Prefs::kReaderPane, *clone_));
    return;
  }
  for (int number = 0; number < kPaneCount; ++number) {
    panes_.push_back(std::make_unique<PreferencePane>(number, *clone_));
  }
}

PreferenceEditor::~PreferenceEditor() = default;

bool PreferenceEditor::Edit(bool application) {
  PreferenceDialogs::Register();
  PDialog dialog(DialogFor(application, single_), commander_);
  global_ = edited_.IsGlobalPreferences();
  if (global_) dialog.SetDescriptor(kGlobalTitle);
  LWindow* window = dialog.GetDialog();
  auto* tabs = ThrowIfNil(dynamic_cast<LControl*>(window->FindPaneByID(PreferenceDialogs::kTabs)),
                          "the preferences dialog has no tabs");
  auto* area = ThrowIfNil(dynamic_cast<LView*>(window->FindPaneByID(PreferenceDialogs::kPaneArea)),
                          "the preferences dialog has no pane area");
  for (const auto& pane : panes_) {
    // The view must be built first, as the three calls below do nothing without one. The dialog
    // becomes a listener here, and the editor a second one in the next call.
    pane->InstallIn(area, &dialog, &dialog);
    pane->AddListener(this);
    pane->BeGlobalPreferencesPanel(global_);
    pane->Hide();
  }
  int& remembered = clone_->preferencePane;
  if (remembered < 0 || remembered > tabs->GetMaxValue()) remembered = 0;
  if (single_) {
    InstallPane(0);
    tabs->SetValue(1);
  } else {
    const int index = remembered;
    // The index counts from 0 and the tab control from 1: a remembered 2 sets the tab to 3, and
    // the loop below takes the 1 off again.
    tabs->SetValue(index + 1);
    InstallPane(index);
  }
  dialog.Show();
  bool changed = false;
  for (;;) {
    const MessageT message = dialog.DoDialog();
    if (message == msg_OK) {
      // StorePasswords works on the edited preferences, so the copy has to reach them first.
      Inscribe();
      // Passwords are kept in the password store only, never in a file.
      edited_.StorePasswords();
      changed = true;
      break;
    }
    if (message == msg_Cancel) break;
    if (message == PreferenceDialogs::kTabs) {
      InstallPane(tabs->GetValue() - 1);
      changed = true;
    }
  }
  // The panes' views go with the dialog.
  current_ = nullptr;
  // With the old number left here, a second run could take its first pane for one already shown
  // and return early from InstallPane.
  currentNumber_ = -1;
  return changed;
}

// The dialog edits no font map: the edited preferences keep theirs, which
// their document's text still needs to read its fonts. Notes read defaults
// from the preferences: what was worked out from them is worked out again.
void PreferenceEditor::Inscribe() {
  const Fontmap fontmap = edited_.GetFontmap();
  edited_ = *clone_;
  edited_.GetFontmap() = fontmap;
  DocumentEdits::AddOther();
}

Hypertext* PreferenceEditor::GetHypertext() {
  return clone_->GetHypertext();
}

void PreferenceEditor::InstallPane(int index) {
  const int number = PaneNumberOf(index);
  if (number == currentNumber_) return;
  if (current_ != nullptr) {
    Inscribe();
    current_->Hide();
    current_ = nullptr;
  }
  // Set after Inscribe, so the edited preferences get the new index only with the next copy.
  clone_->preferencePane = index;
  PreferencePane* pane =
      std::size_t(number) < panes_.size() ? panes_[std::size_t(number)].get() : panes_.back().get();
  current_ = ThrowIfNil(pane, "no preference pane for the tab");
  currentNumber_ = number;
  SetupPane();
  current_->Show();
}

void PreferenceEditor::SetupPane() {
  if (current_ == nullptr) return;
  // Filling a control may make it broadcast; this keeps such messages from coming back as if the
  // user had made the change.
  const StDontListen quiet(this);
  current_->ForHypertext(clone_->GetHypertext());
  current_->Setup();
}

void PreferenceEditor::ListenToMessage(MessageT message, void*) {
  // The copy takes the control's value before SetupPane refills the controls from it; the other
  // way round, the old value would be shown again.
  if (current_ != nullptr) current_->Respond(message);
  if (message == msg_RestorePing) {
    clone_->RestorePing();
    SetupPane();
  } else if (message == msg_CheckMail) {
    SetupPane();
  } else if (message == msg_NotesSite) {
    Browser::Launch(kNotesSite);
  }
}
