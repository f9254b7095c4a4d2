/*
 * Creates the Inspector window, switches its panels and keeps them bound to the current document.
 * Create gives the window its document before the first Set, because Set passes that document to
 * each panel. After that, a tab choice and a change notice both end in Set, which installs the
 * existing panels again and renews the title. The view edits no notes itself.
 */
#include "palettes/inspector/InspectorView.h"

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/StDontListen.h"
#include "framework/commanders/UReanimator.h"
#include "framework/controls/LControl.h"
#include "framework/panes/LMultiPanelView.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "palettes/inspector/InspectorViewPanel.h"
#include "palettes/inspector/InspectorWindows.h"

void InspectorView::Register() {
  InspectorWindows::Register();
  ViewWindows::Register("InspectorView", [](HypertextDoc& document, Node*) -> ListedView* {
    return Create(document.GetHypertext(), &document);
  });
}

InspectorView* InspectorView::Create(Hypertext* document, LCommander* commander) {
  // A missing window, or one of another class, throws here, so inspector is not null below.
  auto* inspector = ThrowIfNil(dynamic_cast<InspectorView*>(LWindow::CreateWindow(kWindow, commander)),
                               "the Inspector");
  UReanimator::LinkListenerToBroadcasters(inspector, inspector, kWindow);
  inspector->ForHypertext(document);
  inspector->SetParent(document != nullptr ? document->Root() : nullptr);
  inspector->Set();
  inspector->GetWindow()->Show();
  return inspector;
}

InspectorView::InspectorView(const SWindowInfo& info, LCommander* superCommander)
    : HypertextViewPalette(info, superCommander) {
  SetType(kKind);
}

void InspectorView::FinishCreateSelf() {
  GetWindow()->AllowForDock();
  ListenTo(kTabs);
  if (LMultiPanelView* panels = Panels()) {
    // The panel holder listens to this view, not to the tabs. ListenToMessage passes the tab
    // message on under this same number.
    panels->SetSwitchMessage(msg_TabChosen);
    AddListener(panels);
    // Adds 650 to 655 in tab order, so position n in the holder is tab n.
    for (int i = 1; i <= kPanelCount; ++i) panels->AddPanel(ResIDT(kPanelBase + i));
    panels->SwitchToPanel(1);
  }
}

LMultiPanelView* InspectorView::Panels() { return Get<LMultiPanelView>(kPanels); }

InspectorViewPanel* InspectorView::Panel(PaneIDT panel) { return Get<InspectorViewPanel>(panel); }

void InspectorView::Set() {
  // Keeps this view from hearing messages while the panels are being filled.
  StDontListen quiet(this);
  for (PaneIDT number = kPanelBase + 1; number <= kPanelBase + kPanelCount; ++number) {
    // A panel not made yet is not found and is skipped; a later Set picks it up.
    if (InspectorViewPanel* panel = Panel(number)) panel->Install(this, GetHypertext());
  }
  SetWindowTitle();
}

void InspectorView::ShowPanel(int panel) {
  // Accepts both numberings: 652 gives 652 - 649 = 3, and 3 stays 3. Only the tabs are set here;
  // ListenToMessage does the switching.
  const std::int32_t tab = panel > kPanelBase ? panel - kPanelBase : panel;
  if (auto* tabs = Get<LControl>(kTabs)) tabs->SetValue(tab);
}

std::string InspectorView::WindowTitle() const {
  Hypertext* model = GetHypertext();
  const Node* root = model != nullptr ? model->Root() : nullptr;
  // Gives "Root : Note" for one selected note and "Root : 3 selected notes" for three; an empty
  // selection reads "0 selected notes". Without a document or root, the part before the colon is
  // empty.
  std::string title = (root != nullptr ? root->Name() : std::string()) + " : ";
  const NodeVector selected = GetSelectedCells();
  if (selected.size() == 1) return title + selected.at(0)->DisplayName();
  return title + std::to_string(selected.size()) + " selected notes";
}

void InspectorView::ListenToMessage(MessageT message, void* ioParam) {
  if (message != msg_TabChosen) return;
  // The broadcast has to come before Set: the holder switches panels on it, and Set then installs
  // the panel now in front even if it was only just made.
  BroadcastMessage(msg_TabChosen, ioParam);
  Set();
  Refresh();
}

void InspectorView::Update(const Node* note) {
  // Without a document there is nothing to install, but the base class still gets the notice.
  if (GetHypertext() != nullptr) Set();
  HypertextViewPalette::Update(note);
}
