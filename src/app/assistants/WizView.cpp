/*
 * Builds the assistant's window and swaps its panel area between four fixed layouts. Register
 * stores the window's resource and has to run before Create, which makes the window from it, ties
 * it to a Wizard and shows it. Install throws away the old panel area and builds the next one, so
 * pointers to panes inside the area hold only until the next Install. Messages from the controls
 * arrive in ListenToMessage, which turns the pane ID into a call on the Wizard.
 */
#include "app/assistants/WizView.h"

#include <functional>
#include <map>

#include "app/assistants/JPEGImage.h"
#include "app/assistants/Wizard.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LProgressBar.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/LView.h"
#include "framework/panes/PaneResources.h"

namespace {

constexpr std::int32_t kWidth = 560;
// The panel area is 300 high in a window of 350. The strip of 50 below it holds the progress bar
// and the Back and Next buttons.
constexpr std::int32_t kPanelHeight = 300;
constexpr std::int32_t kLeft = 200;
constexpr std::int32_t kRight = kWidth - 16;

SPaneInfo At(PaneIDT id, const SRect& frame, LView& super) {
  SPaneInfo info;
  info.paneID = id;
  info.frame = frame;
  info.superView = &super;
  return info;
}

// Title, body text or prompt, detail and picture, shared by the layouts.
void Common(LView& panel, std::int32_t textBottom) {
  new LStaticText(At(WizView::titleID, SRect(kLeft, 16, kRight, 40), panel), "");
  new LStaticText(At(WizView::textID, SRect(kLeft, 48, kRight, textBottom), panel), "");
  new LStaticText(At(WizView::detailID, SRect(kLeft, 236, kRight, 292), panel), "");
  new JPEGImage(At(WizView::pictureID, SRect(16, 16, 184, 184), panel));
}

void TextLayout(LView& panel, LCommander*) {
  Common(panel, 196);
  new LPushButton(At(WizView::urlID, SRect(kLeft, 200, kLeft + 220, 226), panel), WizView::urlID, "");
}

void StringLayout(LView& panel, LCommander* commander) {
  Common(panel, 120);
  new LEditText(At(WizView::string1ID, SRect(kLeft, 128, kRight, 152), panel), commander,
                WizView::string1ID);
}

void FileLayout(LView& panel, LCommander*) {
  Common(panel, 120);
  new LStaticText(At(WizView::filePathID, SRect(kLeft, 128, kRight, 152), panel), "");
  new LPushButton(At(WizView::chooseButton, SRect(kLeft, 160, kLeft + 120, 186), panel),
                  WizView::chooseButton, "Choose\u2026");
}

void ChoiceLayout(LView& panel, LCommander*) {
  Common(panel, 80);
  // Rows are 24 apart and 22 high. The first spans 84 to 106 and the sixth 84 + 5 * 24 = 204 to
  // 226, which stays above the detail text at 236.
  for (PaneIDT id = WizView::choice1ID; id <= WizView::choice6ID; ++id) {
    const std::int32_t top = 84 + (id - WizView::choice1ID) * 24;
    new LCheckBox(At(id, SRect(kLeft, top, kRight, top + 22), panel), id, LCheckBox::kOff, "");
  }
}

const std::map<long, PaneBuilder>& Layouts() {
  static const std::map<long, PaneBuilder> layouts = {
      {WizView::textPanelID, TextLayout},
      {WizView::stringPanelID, StringLayout},
      {WizView::filePanelID, FileLayout},
      {WizView::choicePanelID, ChoiceLayout},
  };
  return layouts;
}

// These panes sit on the window itself and not in the panel container, so they outlive each
// Install. Next and Back depend on that, as their own message leads to the panel being replaced.
void Build(LView& window, LCommander*) {
  new LProgressBar(At(WizView::progressBar, SRect(16, kPanelHeight + 18, 240, kPanelHeight + 34), window),
                   0, 0, 0);
  new LPushButton(At(WizView::backButton, SRect(kWidth - 216, kPanelHeight + 12, kWidth - 116,
                                                 kPanelHeight + 38),
                     window),
                  WizView::backButton, "Back");
  new LPushButton(At(WizView::nextButton, SRect(kWidth - 108, kPanelHeight + 12, kWidth - 16,
                                                 kPanelHeight + 38),
                     window),
                  WizView::nextButton, "Next");
}

}  // namespace

void WizView::Register() {
  URegistrar::RegisterClass<WizView>(class_ID);
  WindowResource resource;
  resource.classID = class_ID;
  resource.window.title = "Assistant";
  resource.window.bounds = SRect(0, 0, kWidth, kPanelHeight + 50);
  resource.window.resizable = false;
  resource.window.centred = true;
  resource.build = Build;
  resource.broadcasters = {nextButton, backButton};
  WindowResource::Register(kWindowID, resource);
}

WizView* WizView::Create(Wizard* wizard, LCommander* super) {
  auto* window = dynamic_cast<WizView*>(LWindow::CreateWindow(kWindowID, super));
  ThrowIfNil(window, "the assistant window is registered");
  for (PaneIDT button : {nextButton, backButton}) {
    if (auto* control = window->Get<LControl>(button)) control->AddListener(window);
  }
  // The assistant is set before the window shows, because ListenToMessage drops messages while
  // wizard_ is null.
  window->For(wizard);
  window->Show();
  return window;
}

WizView::WizView(const SWindowInfo& info, LCommander* super) : LWindow(info, super), EPane(this) {}

void WizView::Install(long panelLayout) {
  // The picture pane lies in the container about to be deleted, so the pointer is cleared first.
  // With an unknown layout it stays null and the picture methods do nothing.
  picture_ = nullptr;
  delete FindPaneByID(panelContainer);
  const auto layout = Layouts().find(panelLayout);
  if (layout == Layouts().end()) return;
  auto* panel = new LView(At(panelContainer, SRect(0, 0, kWidth, kPanelHeight), *this));
  layout->second(*panel, this);
  panel->FinishCreate();
  for (PaneIDT id : {chooseButton, PaneIDT(140), PaneIDT(141), PaneIDT(142), PaneIDT(143),
                     PaneIDT(144), choice6ID, urlID, string1ID}) {
    // One list serves all four layouts, and IDs the current layout lacks are passed over. A new
    // control in a layout must be added to the list, or its messages do not come here.
    if (auto* control = Get<LControl>(id)) control->AddListener(this);
  }
  picture_ = Get<JPEGImage>(pictureID);
}

void WizView::SetPicture(const std::string& path) {
  if (picture_ != nullptr) picture_->Set(path);
}

void WizView::ClearPicture() {
  if (picture_ != nullptr) picture_->Clear();
}

void WizView::SetProgress(int value) {
  if (auto* bar = Get<LControl>(progressBar)) bar->SetValue(value);
}

void WizView::SetProgressLimits(int min, int max) {
  auto* bar = Get<LControl>(progressBar);
  if (bar == nullptr) return;
  bar->SetMinValue(min);
  bar->SetMaxValue(max);
}

int WizView::GetProgress() {
  auto* bar = Get<LControl>(progressBar);
  return bar != nullptr ? bar->GetValue() : 0;
}

void WizView::BumpProgress(int by) {
  SetProgress(GetProgress() + by);
}

void WizView::EnableButton(PaneIDT pane, bool enable) {
  LPane* button = FindPaneByID(pane);
  if (button == nullptr) return;
  if (enable) {
    button->Enable();
  } else {
    button->Disable();
  }
}

bool WizView::IsButtonEnabled(PaneIDT pane) {
  LPane* button = FindPaneByID(pane);
  return button != nullptr && button->IsEnabled();
}

void WizView::ListenToMessage(MessageT message, void*) {
  // The Wizard's destructor calls For(nullptr), so a message that comes later ends here.
  if (wizard_ == nullptr) return;
  if (message == nextButton) {
    wizard_->Next();
  } else if (message == backButton) {
    wizard_->Previous();
  } else if (message == string1ID) {
    wizard_->StringChanged(string1ID);
  } else if (message == chooseButton) {
    wizard_->ChooseFolder();
  } else if (message >= choice1ID && message <= choice6ID) {
    wizard_->ChoiceButton(message);
  } else if (message == urlID) {
    wizard_->URLButton(urlID);
  }
}
