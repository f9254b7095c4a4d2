/*
 * Fills the window for each kind of panel and takes the user's entry back out of it. The Wizard
 * makes a panel object for a single call, so whatever must last is kept in the window's panes or
 * the assistant's variables. Show installs a layout before it writes into the panes, under
 * StDontListen so that filling them is not taken for the user's doing. Finish tells whether Next
 * may go on, and panels with an entry first store it under the variable that the result parameter
 * names.
 */
#include "app/assistants/WizardPanel.h"

#include <filesystem>

#include "app/assistants/WizView.h"
#include "app/assistants/Wizard.h"
#include "framework/commanders/StDontListen.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LEditText.h"
#include "prefs/desktop/Browser.h"

namespace fs = std::filesystem;

std::unique_ptr<WizardPanel> WizardPanel::Create(const std::string& kind, Wizard* wizard,
                                                 WizView* view) {
  if (kind == "textPanel") return std::make_unique<TextWizardPanel>(wizard, view);
  if (kind == "stringPanel") return std::make_unique<StringWizardPanel>(wizard, view);
  if (kind == "filePanel") return std::make_unique<FileWizardPanel>(wizard, view);
  if (kind == "choicePanel") return std::make_unique<ChoiceWizardPanel>(wizard, view);
  // An unknown kind gets the plain base panel and not null, so callers use the result without a
  // test.
  return std::make_unique<WizardPanel>(wizard, view);
}

void WizardPanel::EnableNextButton(long paneID, bool enable) {
  if (view_ != nullptr) view_->EnableButton(PaneIDT(paneID), enable);
}

// Only web and mail addresses: a script never has the desktop open a file.
void WizardPanel::URLButton(long) {
  const std::string url = GetParameter("url");
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    if (url.rfind(scheme, 0) == 0) {
      Browser::Launch(url);
      return;
    }
  }
}

std::string WizardPanel::GetParameter(const std::string& name) const {
  return wizard_ != nullptr ? wizard_->GetParameter(name) : std::string();
}

std::string WizardPanel::GetVariable(const std::string& name) const {
  return wizard_ != nullptr ? wizard_->GetVariable(name) : std::string();
}

void WizardPanel::SetVariable(const std::string& name, const std::string& value) {
  if (wizard_ != nullptr) wizard_->SetVariable(name, value);
}

// A value stored earlier wins over the script's default, so a panel entered again shows what the
// user gave. An entry stored as empty brings the default back.
std::string WizardPanel::GetResult() const {
  const std::string result = GetParameter("result");
  if (!result.empty() && !GetVariable(result).empty()) return GetVariable(result);
  return GetParameter("defaultValue");
}

// An empty name clears the picture. A refused path is told to the user, while a missing file is
// passed over in silence.
void WizardPanel::ShowPicture(const std::string& name) {
  if (name.empty()) {
    ClearPicture();
    return;
  }
  if (wizard_ == nullptr || view_ == nullptr) return;
  const std::optional<fs::path> file = wizard_->Paths().BesideScript(name);
  std::error_code error;
  if (!file) {
    wizard_->Refuse(name);
    return;
  }
  if (fs::is_regular_file(*file, error)) view_->SetPicture(file->string());
}

void WizardPanel::ClearPicture() {
  if (view_ != nullptr) view_->ClearPicture();
}

// Takes the name of the parameter holding the body text, "text" or "label", not the text itself.
// The callers have tested view_ and installed a layout before.
void WizardPanel::FillTexts(const std::string& text) {
  view_->SetStaticText(WizView::titleID, GetParameter("title"));
  view_->SetStaticText(WizView::textID, GetParameter(text));
  view_->SetStaticText(WizView::detailID, GetParameter("detail"));
}

bool TextWizardPanel::Show() {
  if (view_ == nullptr) return false;
  StDontListen quiet(view_);
  view_->Install(WizView::textPanelID);
  FillTexts("text");
  // The link button shows when it has a caption, even without an address.
  const std::string caption = GetParameter("urlLabel");
  view_->SetPaneDescriptor(WizView::urlID, caption);
  if (LPane* link = view_->GetPane(WizView::urlID); link != nullptr && caption.empty()) link->Hide();
  ShowPicture(GetParameter("picture"));
  return true;
}

bool TextWizardPanel::Splash(const std::string& title) {
  if (view_ == nullptr) return false;
  StDontListen quiet(view_);
  view_->Install(WizView::textPanelID);
  view_->SetStaticText(WizView::titleID, title);
  view_->SetStaticText(WizView::textID, "");
  view_->SetStaticText(WizView::detailID, "");
  ClearPicture();
  // Asks for the drawing now, so the title need not wait for the return to the event loop.
  view_->UpdatePort();
  return true;
}

bool TextWizardPanel::Finish() {
  // The text panel has no entry of its own to store; only a validate rule on its result variable
  // can hold the user here.
  return wizard_ != nullptr && wizard_->Validate();
}

bool StringWizardPanel::Show() {
  if (view_ == nullptr || wizard_ == nullptr) return false;
  {
    StDontListen quiet(view_);
    view_->Install(WizView::stringPanelID);
    FillTexts("label");
    view_->SetEditText(WizView::string1ID, GetResult());
    ShowPicture(GetParameter("picture"));
  }
  // The field was filled while the window was not listening, so StringChanged did not run and the
  // Next button has to be set here.
  wizard_->EnableNextButton(WizView::nextButton, wizard_->Validate(GetResult()));
  if (auto* field = view_->Get<LEditText>(WizView::string1ID)) LCommander::SwitchTarget(field);
  return true;
}

bool StringWizardPanel::Finish() {
  if (view_ == nullptr || wizard_ == nullptr) return false;
  // Stored before the check, because Validate reads the variable. An entry that is refused
  // therefore stays stored.
  SetVariable(GetParameter("result"), view_->GetEditText(WizView::string1ID));
  return wizard_->Validate();
}

bool FileWizardPanel::Show() {
  if (view_ == nullptr) return false;
  StDontListen quiet(view_);
  view_->Install(WizView::filePanelID);
  FillTexts("label");
  view_->SetStaticText(WizView::filePathID, GetResult());
  ShowPicture(GetParameter("picture"));
  return true;
}

// The flag passed in is ignored: Next is enabled only when the result, or the default in its
// place, names something that exists.
void FileWizardPanel::EnableNextButton(long paneID, bool) {
  const std::string result = GetResult();
  std::error_code error;
  WizardPanel::EnableNextButton(paneID, !result.empty() && fs::exists(result, error));
}

bool FileWizardPanel::Finish() {
  if (view_ == nullptr || wizard_ == nullptr) return false;
  // Takes the path from the pane, so a default the user left unchanged is stored too.
  SetVariable(GetParameter("result"), view_->GetStaticText(WizView::filePathID));
  return wizard_->Validate();
}

// Indexes count from 0 and names from 1: index 2 gives "choice3", "pic3" and pane 142. An index
// out of range falls back to the first choice.
std::string ChoiceWizardPanel::ChoiceName(int i) {
  return "choice" + std::to_string(i >= 0 && i < kChoices ? i + 1 : 1);
}

std::string ChoiceWizardPanel::PictureName(int i) {
  return "pic" + std::to_string(i >= 0 && i < kChoices ? i + 1 : 1);
}

long ChoiceWizardPanel::ChoicePane(int i) {
  return WizView::choice1ID + (i >= 0 && i < kChoices ? i : 0);
}

bool ChoiceWizardPanel::Show() {
  if (view_ == nullptr) return false;
  StDontListen quiet(view_);
  view_->Install(WizView::choicePanelID);
  FillTexts("label");
  const std::string result = GetResult();
  for (int i = 0; i < kChoices; ++i) {
    auto* button = view_->Get<LControl>(PaneIDT(ChoicePane(i)));
    if (button == nullptr) continue;
    const std::string caption = GetParameter(ChoiceName(i));
    button->SetDescriptor(caption);
    if (caption.empty()) button->Hide();
    // The stored result is the caption itself, so the choice made before is found by comparing
    // captions. Choices without a caption are hidden and stay off.
    button->SetValue(!caption.empty() && caption == result ? 1 : 0);
  }
  view_->Refresh();
  return true;
}

void ChoiceWizardPanel::ListenTo(long paneID) {
  if (view_ == nullptr) return;
  auto* chosen = view_->Get<LControl>(PaneIDT(paneID));
  // Unchecking a box changes nothing else.
  if (chosen == nullptr || chosen->GetValue() == 0) return;
  // Makes the check boxes exclude one another. When pane 143 is checked, "pic4" is shown and the
  // other boxes are set to 0; without this guard those changes could come back here as messages.
  StDontListen quiet(view_);
  for (int i = 0; i < kChoices; ++i) {
    if (ChoicePane(i) == paneID) {
      ShowPicture(GetParameter(PictureName(i)));
    } else if (auto* other = view_->Get<LControl>(PaneIDT(ChoicePane(i)))) {
      other->SetValue(0);
    }
  }
}

bool ChoiceWizardPanel::Finish() {
  if (view_ == nullptr) return false;
  for (int i = 0; i < kChoices; ++i) {
    auto* button = view_->Get<LControl>(PaneIDT(ChoicePane(i)));
    if (button != nullptr && button->GetValue() != 0) {
      // Stores the caption and not the number, which is what Show compares with later.
      SetVariable(GetParameter("result"), button->GetDescriptor());
      return true;
    }
  }
  // With no box checked, Next stays on this panel.
  return false;
}
