/*
 * Builds a window with three tabs over a stack of three word cloud panes and keeps the tabs, the
 * panes and the viewed note in step. A tab change arrives as the kTabs message, which switches the
 * panel and runs Set again, handing the panes the document and the stop list. Going to another
 * note changes the parent and makes the panes forget their counts. Tabs and panels are numbered
 * from 1 but panes from 1600, and CloudFor turns one into the other.
 */
#include "otherviews/CloudView.h"

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LTabsControl.h"
#include "framework/panes/LMultiPanelView.h"
#include "framework/panes/PaneResources.h"
#include "model/document/Hypertext.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/CloudPane.h"
#include "views/ViewOnNote.h"

namespace {

constexpr std::int32_t kWidth = 560;
constexpr std::int32_t kHeight = 420;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kTabsHeight = 28;
// The panels start 4 below the tabs: 8 + 28 + 4 = 40.
constexpr std::int32_t kPanelTop = kMargin + kTabsHeight + 4;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

void BuildCloudWindow(LView& window, LCommander* commander) {
  using C = CloudView;
  new LTabsControl(At(C::kTabs, SRect(kMargin, kMargin, kWidth - kMargin, kMargin + kTabsHeight), &window,
                      {true, true, true, false}),
                   C::kTabs, {"Note", "Section", "Document"});
  const SRect area(kMargin, kPanelTop, kWidth - kMargin, kHeight - kMargin);
  auto* panels = new LMultiPanelView(At(C::kPanels, area, &window, {true, true, true, true}), {}, commander);
  const SRect inside(0, 0, area.Width(), area.Height());
  const SBooleanRect all{true, true, true, true};
  // The panels must be added in the order of the tab names and of the pane ids: CloudFor looks for
  // kSectionPane, 1601, as panel 2.
  panels->AddPanel(C::kNotePane, new CloudPaneNote(At(C::kNotePane, inside, nullptr, all)));
  panels->AddPanel(C::kSectionPane, new CloudPaneSection(At(C::kSectionPane, inside, nullptr, all)));
  panels->AddPanel(C::kDocumentPane, new CloudPaneDocument(At(C::kDocumentPane, inside, nullptr, all)));
}

}  // namespace

void CloudView::Register() {
  URegistrar::RegisterClass<CloudView>(class_ID);
  SWindowInfo info;
  info.title = kTitle;
  info.bounds = SRect(100, 100, 100 + kWidth, 100 + kHeight);
  WindowResource::Register(kCloudWindow, {class_ID, info, BuildCloudWindow, {kTabs}});
  ViewWindows::Register("CloudView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return Create(document.GetHypertext(), note, &document);
  });
}

CloudView* CloudView::Create(Hypertext* document, Node* note, LCommander* commander) {
  CloudView* view = CreateViewOnNote<CloudView>(kCloudWindow, commander, document, note, false,
                                                "the word cloud");
  // The panes need their document and stop list before the window is shown.
  view->Set();
  view->Show();
  return view;
}

CloudView::CloudView(const SWindowInfo& info, LCommander* superCommander)
    : HypertextView(info, superCommander) {
  SetType(kKind);
}

void CloudView::FinishCreateSelf() {
  auto* panels = ThrowIfNil(Get<LMultiPanelView>(kPanels), "the cloud panels 1");
  ThrowIfNil(GetControl(kTabs), "the cloud tabs 103");
  ListenTo(kTabs);
  panels->SwitchToPanel(1);
}

// Panel number is pane id less 1599, so 1602 is panel 3. An id out of range or missing panels give
// null: with no panels ShownTab answers 0, which ShownPane turns into 1599 and so into null.
CloudPane* CloudView::CloudFor(PaneIDT pane) const {
  auto* panels = const_cast<CloudView*>(this)->Get<LMultiPanelView>(kPanels);
  if (panels == nullptr || pane < kNotePane || pane > kDocumentPane) return nullptr;
  return dynamic_cast<CloudPane*>(panels->GetPanel(pane - kNotePane + 1));
}

std::int32_t CloudView::ShownTab() const {
  auto* panels = const_cast<CloudView*>(this)->Get<LMultiPanelView>(kPanels);
  return panels != nullptr ? panels->GetCurrentIndex() : 0;
}

CloudPane* CloudView::ShownPane() const {
  return CloudFor(PaneIDT(ShownTab() + kNotePane - 1));
}

void CloudView::LoadStopList() {
  if (stopListLoaded_) return;
  // Marked before reading, so the list is loaded once for each window even when there is no file;
  // Set can therefore run at every tab change without reading it again.
  stopListLoaded_ = true;
  const SFile file = SFile::ConfigFile("stoplist.txt");
  if (file.Exists()) stopList_.FromFile(file);
  stopList_.For(GetHypertext());
}

void CloudView::Set() {
  LoadStopList();
  for (PaneIDT id = kNotePane; id <= kDocumentPane; ++id) {
    CloudPane* pane = CloudFor(id);
    if (pane == nullptr) continue;
    pane->Install(GetHypertext(), this);
    pane->SetStopList(stopList_);
  }
  SetWindowTitle();
}

void CloudView::ShowPanel(int panel) {
  // Accepts both numberings: 1601 becomes tab 2, and 2 stays 2.
  const int tab = panel >= kNotePane ? panel - kNotePane + 1 : panel;
  if (LControl* tabs = GetControl(kTabs)) tabs->SetValue(tab);
}

void CloudView::ListenToMessage(MessageT message, void* ioParam) {
  if (message != kTabs || ioParam == nullptr) return;
  auto* panels = Get<LMultiPanelView>(kPanels);
  // The message carries a pointer to the number of the chosen tab, which is also the number of its
  // panel.
  if (panels != nullptr) panels->SwitchToPanel(*static_cast<std::int32_t*>(ioParam));
  Set();
}

void CloudView::DoGoTo(Node* note, long) {
  if (note == nullptr) return;
  SetParent(note);
  // The hidden panes forget too, or a later tab change would show the words of the note viewed
  // before.
  for (PaneIDT id = kNotePane; id <= kDocumentPane; ++id) {
    if (CloudPane* pane = CloudFor(id)) pane->Forget();
  }
  Refresh();
}

void CloudView::SetParent(Node* note) {
  HypertextView::SetParent(note);
  // The title holds the viewed note's name, so it must be renewed after the parent has changed.
  SetWindowTitle();
}

bool CloudView::ObeyCommand(CommandT command, void* ioParam) {
  if (command != cmd_Copy) return HypertextView::ObeyCommand(command, ioParam);
  CopyText();
  return true;
}

void CloudView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                  std::uint16_t& mark, std::string& name) {
  if (command != cmd_Copy) {
    HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
    return;
  }
  enabled = true;
  usesMark = false;
  mark = 0;
}

void CloudView::CopyText() const {
  if (const CloudPane* pane = ShownPane()) pane->CopyText();
}

bool CloudView::IsInView(const Node* note) const {
  return note != nullptr && note == GetParentNode();
}

std::string CloudView::WindowTitle() const {
  const Node* viewed = GetParentNode();
  return kTitle + (viewed != nullptr ? ShownNames::Of(*viewed) : std::string());
}
