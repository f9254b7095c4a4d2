/*
 * Keeps six tabbed panels in step with one document. Create makes the window, gives it the
 * document and then calls Set, which installs the panels that exist; later Set runs again after a
 * tab change and on updates. Tab choices, scrolling and typeahead travel outwards as broadcasts,
 * so the palette needs no knowledge of what a panel does with them. The last tab chosen is shared
 * by the palettes of all documents.
 */
#include "palettes/attributes/AttributeView.h"

#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/UReanimator.h"
#include "framework/controls/LControl.h"
#include "framework/panes/LMultiPanelView.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "palettes/attributes/AttributeViewPanel.h"
#include "palettes/attributes/AttributeViewWindows.h"
#include "palettes/attributes/ColorScheme.h"
#include "views/map/ColorSchemeDrop.h"

// ViewFactory has its own constant for the Stamps panel; if the two numbers drift apart, the build
// stops here.
static_assert(AttributeView::stampPanel == ViewFactory::kStampsPanel);

namespace {

// The tab a palette showed last, which the next palette opens on (0: none yet).
int& LastTab() {
  static int tab = 0;
  return tab;
}

}  // namespace

void AttributeView::Register() {
  AttributeViewWindows::Register();
  ViewWindows::Register("AttributeView", [](HypertextDoc& document, Node*) -> ListedView* {
    AttributeView* palette = Create(document.GetHypertext(), &document);
    // With 0 no tab has been chosen yet, and the palette stays on panel 1, which FinishCreateSelf
    // brought to the front.
    if (LastTab() != 0) palette->ShowPanel(LastTab());
    return palette;
  });
  // A scheme dropped on a map is read as the colours panel's Load reads one.
  ColorSchemeDrop::Install(&ColorScheme::Load);
}

AttributeView* AttributeView::Create(Hypertext* document, LCommander* commander) {
  // A window that was not made and one of another class both come out of the cast as null, so both
  // end in the failure.
  auto* palette = ThrowIfNil(dynamic_cast<AttributeView*>(LWindow::CreateWindow(kWindow, commander)),
                             "the Attributes palette");
  UReanimator::LinkListenerToBroadcasters(palette, palette, kWindow);
  // The document must be in place before Set, which passes it to the panels and takes the title
  // from its root.
  palette->ForHypertext(document);
  palette->SetParent(document != nullptr ? document->Root() : nullptr);
  palette->Set();
  palette->GetWindow()->Show();
  return palette;
}

AttributeView::AttributeView(const SWindowInfo& info, LCommander* superCommander)
    : HypertextViewPalette(info, superCommander) {
  SetType(kKind);
}

void AttributeView::FinishCreateSelf() {
  GetWindow()->AllowForDock();
  ListenTo(kTabs);
  LMultiPanelView* panels = Panels();
  if (panels != nullptr) {
    panels->SetSwitchMessage(msg_TabChosen);
    AddListener(panels);
    // Tabs 1 to 6 become panels 600 to 605, the same range that Set walks.
    for (int i = 1; i <= kPanelCount; ++i) panels->AddPanel(ResIDT(kPanelBase + i));
    panels->SwitchToPanel(1);
  }
  ready_ = true;
  ScheduleIdleTime();
}

LMultiPanelView* AttributeView::Panels() { return Get<LMultiPanelView>(kPanels); }

AttributeViewPanel* AttributeView::Panel(PaneIDT panel) { return Get<AttributeViewPanel>(panel); }

void AttributeView::Set() {
  ready_ = false;
  // Panel answers null for a number with no panel yet, and TryToInstall passes over it.
  for (PaneIDT panel = kPanelBase + 1; panel <= kPanelBase + kPanelCount; ++panel) {
    TryToInstall(Panel(panel));
  }
  SetWindowTitle();
  ready_ = true;
}

void AttributeView::TryToInstall(AttributeViewPanel* panel) {
  if (panel != nullptr) panel->Install(this, GetHypertext());
}

void AttributeView::ShowPanel(int panel) {
  // Both numberings are accepted: 603 is above 599 and becomes tab 4, while 4 is taken as it
  // stands.
  const std::int32_t tab = panel > kPanelBase ? panel - kPanelBase : panel;
  if (auto* tabs = Get<LControl>(kTabs)) tabs->SetValue(tab);
}

int AttributeView::CurrentTab() {
  const auto* tabs = Get<LControl>(kTabs);
  return tabs != nullptr ? tabs->GetValue() : 0;
}

std::string AttributeView::WindowTitle() const {
  const Hypertext* model = GetHypertext();
  const Node* root = model != nullptr ? model->Root() : nullptr;
  // With no document or no root the title is just " : Attributes".
  return (root != nullptr ? root->Name() : std::string()) + " : Attributes";
}

void AttributeView::ListenToMessage(MessageT message, void* ioParam) {
  if (message != msg_TabChosen) return;
  LastTab() = CurrentTab();
  // The panel view listens for this message and switches on it. Set has to follow, so that a panel
  // which first exists after the switch is installed as well.
  BroadcastMessage(msg_TabChosen, ioParam);
  Set();
}

bool AttributeView::HandleKeyPress(const EventRecord& event) {
  // The arrows are taken before the inherited handling, so they scroll the palette even when a
  // document window is in front; other keys may go to that window.
  switch (event.character) {
    case EventRecord::kUpArrowChar:
      BroadcastMessage(msg_ScrollUp);
      return true;
    case EventRecord::kDownArrowChar:
      BroadcastMessage(msg_ScrollDown);
      return true;
    default:
      return HypertextViewPalette::HandleKeyPress(event);
  }
}

void AttributeView::MouseWheel(long delta) {
  // Only the sign counts, not the distance, and a delta of 0 scrolls down.
  BroadcastMessage(delta > 0 ? msg_ScrollUp : msg_ScrollDown);
}

void AttributeView::DoTypeahead() {
  BroadcastMessage(msg_Typeahead);
}

bool AttributeView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  // A notice without a note always passes. One that names a note needs the 0x100 bit: mask 0x101
  // passes, 0x0FF does not.
  return note == nullptr || (mask & kDefinitionChanges) != 0;
}

void AttributeView::Update(const Node* note) {
  // The panels are refreshed before the inherited update, and without a document they are left as
  // they are.
  if (GetHypertext() != nullptr) Set();
  HypertextViewPalette::Update(note);
}
