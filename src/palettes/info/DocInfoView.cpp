/*
 * Builds, fills and refreshes the window of document counts for two classes that share one window
 * resource and one maker template. Register has to run first, because Make looks the window up by
 * its number. Make builds the panes, attaches the document and calls Set; DoGoTo, Update and
 * DoRedraw call Set again later. Set is virtual, so these shared paths reach the fuller counting
 * of CDocInfoView. No count is kept here: Set reads the numbers afresh from the model.
 */
#include "palettes/info/DocInfoView.h"

#include <cmath>
#include <limits>
#include <memory>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/LHintAttachment.h"
#include "framework/panes/PaneResources.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {

// The height fits the seven rows exactly: 12 above, 7 * 20 = 140 of rows and 12 below make 164.
// Another row needs 20 more.
constexpr std::int32_t kWidth = 320;
constexpr std::int32_t kHeight = 164;
constexpr std::int32_t kMargin = 12;
constexpr std::int32_t kLabelWidth = 190;
constexpr std::int32_t kLineHeight = 20;

struct Count {
  PaneIDT pane;
  const char* label;
  const char* hint;
};

void BuildDocInfoWindow(LView& window, LCommander*) {
  using V = DocInfoView;
  // The rows run from the top in this order. The three that DocInfoView hides come last, so hiding
  // them leaves no gap between the others.
  const Count counts[] = {
      {V::nodeCountPaneID, "Notes:", "Every note of the document but the root"},
      {V::linkCountPaneID, "Links:", "Every link between the document's notes"},
      {V::keyCountPaneID, "Keywords:", "The keywords the document defines"},
      {V::wordCountPaneID, "Words:", "The words of all notes' text"},
      {V::kAgentTime, "Last agent update:", "How long the agents took when they last ran"},
      {V::kAgentCount, "Agents:", "The agents among the notes"},
      {V::kAliasCount, "Aliases:", "The aliases among the notes"},
  };
  std::int32_t top = kMargin;
  for (const Count& count : counts) {
    // The caption's number is derived from the value's, 105 giving 205, which is how
    // ShowFullerCounts finds both panes of a row. The caption spans 12 to 202, the value 202 to
    // 308.
    new LStaticText({.paneID = PaneIDT(count.pane + V::kCaptionOffset),
                     .frame = SRect(kMargin, top, kMargin + kLabelWidth, top + kLineHeight),
                     .bindings = {},
                     .superView = &window},
                    count.label);
    auto* value = new LStaticText({.paneID = count.pane,
                                   .frame = SRect(kMargin + kLabelWidth, top, kWidth - kMargin, top + kLineHeight),
                                   .bindings = {true, true, true, false},
                                   .superView = &window},
                                  std::string());
    value->AddAttachment(new LHintAttachment(count.hint));
    top += kLineHeight;
  }
}

}  // namespace

void DocInfoView::Register() {
  URegistrar::RegisterClass<DocInfoView>(class_ID);
  URegistrar::RegisterClass<CDocInfoView>(CDocInfoView::class_ID);
  SWindowInfo info;
  info.title = "Info";
  info.bounds = SRect(180, 120, 180 + kWidth, 120 + kHeight);
  info.minimumWidth = 240;
  info.minimumHeight = kHeight;
  // The entry names one class, but Make creates the window from the class ID it is given and takes
  // only the description and the builder from here, so DocInfoView uses this entry too.
  WindowResource::Register(windowID, {CDocInfoView::class_ID, info, BuildDocInfoWindow, {}});
  ViewWindows::Register("CDocInfoView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CDocInfoView::Create(document.GetHypertext(), note, &document);
  });
  ViewWindows::Register("DocInfoView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateDocInfoView(document.GetHypertext(), note, &document);
  });
}

// View must match the class registered under classID, or the cast below gives null. The body
// stands beside both its callers; a call from another source file would need an explicit
// instantiation.
template <class View>
View* DocInfoView::Make(ClassIDT classID, Hypertext* document, Node* note, LCommander* commander) {
  const WindowResource* resource = WindowResource::Find(windowID);
  ThrowIfNil(resource, "the Document Info window");
  std::unique_ptr<LWindow> window(URegistrar::CreateWindow(classID, resource->window, commander));
  auto* view = ThrowIfNil(dynamic_cast<View*>(window.get()), "the Document Info window");
  // The panes must exist before FinishCreate, as FinishCreateSelf looks them up. Until the release
  // below, the unique_ptr destroys the window if a step throws.
  resource->build(*view, view);
  view->FinishCreate();
  static_cast<void>(window.release());
  UReanimator::LinkListenerToBroadcasters(view, view, windowID);
  // Attached before Set, which returns without writing while the view has no document.
  view->ForHypertext(document);
  view->SetPreferences(view->GetPreferences());
  view->GoTo(note != nullptr ? note : document->FirstNode(), 0, false);
  view->Set();
  view->SetWindowTitle();
  view->Show();
  return view;
}

DocInfoView* DocInfoView::CreateDocInfoView(Hypertext* document, Node* note, LCommander* commander) {
  return Make<DocInfoView>(class_ID, document, note, commander);
}

DocInfoView::DocInfoView(const SWindowInfo& info, LCommander* superCommander) : HypertextView(info, superCommander) {
  SetType(kKind);
}

void DocInfoView::FinishCreateSelf() {
  for (const PaneIDT id : {nodeCountPaneID, linkCountPaneID, keyCountPaneID, wordCountPaneID}) {
    ThrowIfNil(Get<LStaticText>(id), "a count of the Document Info window");
  }
  ShowFullerCounts(false);
}

void DocInfoView::ShowFullerCounts(bool show) {
  for (const PaneIDT id : {kAgentTime, kAgentCount, kAliasCount}) {
    ShowPane(id, show);
    ShowPane(PaneIDT(id + kCaptionOffset), show);
  }
}

// Without a document the panes keep their former text. The cell count includes the root, so 6
// cells show as "5"; the words are summed from the root downwards.
void DocInfoView::Set() {
  const Hypertext* model = GetHypertext();
  if (model == nullptr) return;
  SetStaticText(nodeCountPaneID, std::to_string(model->CellCount() - 1));
  SetStaticText(linkCountPaneID, std::to_string(model->LinkCount()));
  SetStaticText(keyCountPaneID, std::to_string(model->KeywordCount()));
  SetStaticText(wordCountPaneID, std::to_string(model->Root()->RecursiveWordCount()));
}

// The note and anchor are ignored because the counts concern the whole document.
void DocInfoView::DoGoTo(Node*, long) {
  Set();
  SetWindowTitle();
}

void DocInfoView::Update(const Node* note) {
  Set();
  HypertextView::Update(note);
}

void DocInfoView::DoRedraw(const Node* note) {
  Set();
  HypertextView::DoRedraw(note);
}

std::string DocInfoView::WindowTitle() const {
  const Hypertext* model = GetHypertext();
  return std::string(kTitle) + (model != nullptr ? model->GetDocumentTitle() : std::string());
}

CDocInfoView* CDocInfoView::Create(Hypertext* document, Node* note, LCommander* commander) {
  return Make<CDocInfoView>(class_ID, document, note, commander);
}

CDocInfoView::CDocInfoView(const SWindowInfo& info, LCommander* superCommander) : DocInfoView(info, superCommander) {}

// The base runs first and hides the three extra rows, so showing them has to follow it.
void CDocInfoView::FinishCreateSelf() {
  DocInfoView::FinishCreateSelf();
  ShowFullerCounts(true);
  // The program's own documents count their user attributes as keywords.
  SetStaticText(PaneIDT(keyCountPaneID + kCaptionOffset), kUserAttributes);
}

// The negated test also sends NaN to 0. Fractions are cut off, 0.0129 s giving 12, and 5,000,000 s
// stops at 4294967295, since converting a double beyond the range is undefined.
std::uint32_t CDocInfoView::Milliseconds(double seconds) {
  const double milliseconds = seconds * 1000;
  if (!(milliseconds > 0)) return 0;
  if (milliseconds >= double(std::numeric_limits<std::uint32_t>::max())) return std::numeric_limits<std::uint32_t>::max();
  return std::uint32_t(milliseconds);
}

void CDocInfoView::SetInt(std::uint32_t value, PaneIDT paneID, const std::string& suffix) {
  if (Get<LStaticText>(paneID) != nullptr) SetStaticText(paneID, std::to_string(value) + suffix);
}

// Replaces the base method without calling it, so the four common counts are written here as well.
void CDocInfoView::Set() {
  const Hypertext* model = GetHypertext();
  if (model == nullptr) return;
  SetInt(std::uint32_t(model->CellCount() - 1), nodeCountPaneID, "");
  SetInt(std::uint32_t(model->LinkCount()), linkCountPaneID, "");
  SetInt(std::uint32_t(model->KeywordCount()), keyCountPaneID, "");
  SetInt(std::uint32_t(model->Root()->RecursiveWordCount()), wordCountPaneID, "");
  // When the document is not a HypertextDoc the cast gives null and the pane reads "0 msec".
  const auto* document = dynamic_cast<const HypertextDoc*>(model->GetDocument());
  SetInt(Milliseconds(document != nullptr ? document->AgentUpdateDuration() : 0.0), kAgentTime, kMilliseconds);
  std::uint32_t agents = 0;
  std::uint32_t aliases = 0;
  // The two tests are independent: a note that answers yes to both is counted in both.
  for (const Node* note : model->GetAllNodes()) {
    if (note->IsAgent()) ++agents;
    if (note->IsAlias()) ++aliases;
  }
  SetInt(agents, kAgentCount, "");
  SetInt(aliases, kAliasCount, "");
}
