/*
 * Builds a window around one note and keeps two bundles of its links, which feed the lists on
 * either side. Create makes the window, attaches the document, moves to the note and restores the
 * stored size. DoGoTo carries out a move and sets the parent note first, because the title and the
 * lists are derived from it. BuildLists refills the bundles, and IsInView later reads them to
 * decide whether a changed note matters here. Clicks in the lists arrive in ListenToMessage, which
 * either moves the window or limits the choice to one list.
 */
#include "views/Roadmap.h"

#include <memory>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/PaneResources.h"
#include "map/SimpleLayoutPolicy.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "model/document/Hypertext.h"
#include "model/document/ShownNames.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"
#include "prefs/preferences/Prefs.h"
#include "views/TextPolicy.h"
#include "views/map/MapPane.h"
#include "views/map/NodeList.h"
#include "views/text/QnsWTextView.h"

namespace {

constexpr std::int32_t kWidth = 600;
constexpr std::int32_t kHeight = 420;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kListWidth = 160;
constexpr std::int32_t kTop = 200;
constexpr std::int32_t kArrowSize = 10;
constexpr std::int32_t kLineGap = 16;
// Text areas at least this wide show text at full size, at least the second
// at three quarters, narrower ones at half.
constexpr std::int32_t kFullWidth = 300;
constexpr std::int32_t kThreeQuarterWidth = 200;

// The inbound list, the note and the outbound list side by side above the
// note's text.
void BuildRoadmapWindow(LView& window, LCommander* commander) {
  const std::int32_t right = kWidth - kMargin;
  new NodeList({.paneID = Roadmap::kInboundList,
                .frame = SRect(kMargin, kMargin, kMargin + kListWidth, kTop),
                .bindings = {true, true, false, false}, .superView = &window},
               commander);
  // The 40 on each side leaves room for the arrows: the inbound list ends at 168, the map runs
  // from 208 to 392 and the outbound list starts at 432.
  new MapPane({.paneID = Roadmap::kMapPane,
               .frame = SRect(kMargin + kListWidth + 40, kMargin, right - kListWidth - 40, kTop),
               .bindings = {true, true, true, false}, .superView = &window},
              SViewInfo{}, commander);
  new NodeList({.paneID = Roadmap::kOutboundList,
                .frame = SRect(right - kListWidth, kMargin, right, kTop),
                .bindings = {false, true, true, false}, .superView = &window},
               commander);
  // Bound on all four sides, the text area takes up a change in the window's height, while the
  // panes above keep theirs.
  new QnsWTextView({.paneID = Roadmap::kTextPane,
                    .frame = SRect(kMargin, kTop + kMargin, right, kHeight - kMargin),
                    .bindings = {true, true, true, true}, .superView = &window},
                   SViewInfo{}, STextViewInfo{}, commander);
}

// A filled head pointing right with its tip at the point.
void ArrowHead(DC* dc, SPoint tip) {
  dc->BeginPath();
  dc->MoveToPoint(tip.h, tip.v);
  // With the tip at (207, 104) the two back corners fall at (197, 99) and (197, 109). Dividing by
  // 2.0 keeps the half if the size becomes odd.
  dc->AddLineToPoint(tip.h - kArrowSize, tip.v - kArrowSize / 2.0);
  dc->AddLineToPoint(tip.h - kArrowSize, tip.v + kArrowSize / 2.0);
  dc->ClosePath();
  dc->FillPath();
}

void Line(DC* dc, std::int32_t from, std::int32_t to, std::int32_t v) {
  dc->BeginPath();
  // The half puts the line's centre in the middle of a pixel row, so a stroke one unit wide fills
  // that row instead of blurring over two.
  dc->MoveToPoint(from, v + 0.5);
  dc->AddLineToPoint(to, v + 0.5);
  dc->StrokePath();
}

}  // namespace

void Roadmap::Register() {
  URegistrar::RegisterClass<Roadmap>(class_ID);
  SWindowInfo info;
  info.title = "Roadmap";
  info.bounds = SRect(80, 80, 80 + kWidth, 80 + kHeight);
  WindowResource::Register(kWindow, {class_ID, info, BuildRoadmapWindow, {}});
  // The document serves as the commander of the new window. The maker answers null for the root
  // note, because Create refuses it.
  ViewWindows::Register("Roadmap", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateRoadmap(document.GetHypertext(), note, &document);
  });
}

HypertextView* Roadmap::CreateRoadmap(Hypertext* model, Node* note, LCommander* commander) {
  Roadmap* roadmap = Create(model, note, commander);
  if (roadmap != nullptr) roadmap->Show();
  return roadmap;
}

Roadmap* Roadmap::Create(Hypertext* model, Node* note, LCommander* commander) {
  // Tested before the window is made, so a refused note leaves no empty window behind.
  if (note == nullptr || model == nullptr || note == model->Root()) return nullptr;
  auto* roadmap = ThrowIfNil(dynamic_cast<Roadmap*>(LWindow::CreateWindow(kWindow, commander)),
                             "the roadmap window");
  // The document has to be attached before GoTo, since CanGoTo refuses every note while the window
  // has none.
  roadmap->ForHypertext(model);
  roadmap->SetPreferences(roadmap->GetPreferences());
  roadmap->GoTo(note, 0, false);
  const Prefs* prefs = roadmap->GetPreferences();
  // Unless both stored sizes are positive, the window keeps its initial 600 by 420. ResizeFrameBy
  // takes differences, so a stored 700 by 500 is passed as 100 and 80.
  if (prefs != nullptr && prefs->roadmapWindowWidth > 0 && prefs->roadmapWindowHeight > 0) {
    const SRect frame = roadmap->GetFrame();
    roadmap->ResizeFrameBy(prefs->roadmapWindowWidth - frame.Width(),
                           prefs->roadmapWindowHeight - frame.Height(), false);
  }
  return roadmap;
}

Roadmap::Roadmap(const SWindowInfo& info, LCommander* super) : HypertextView(info, super) {
  SetType(kKind);
}

Roadmap::~Roadmap() = default;

void Roadmap::FinishCreateSelf() {
  // Each cast tests that the pane exists and has the expected type, and throws otherwise, so the
  // setup below uses the pointers without a test. Until this method has run they are null.
  inboundList_ = ThrowIfNil(dynamic_cast<NodeList*>(FindPaneByID(kInboundList)), "the inbound list 20");
  outboundList_ = ThrowIfNil(dynamic_cast<NodeList*>(FindPaneByID(kOutboundList)), "the outbound list 21");
  mapPane_ = ThrowIfNil(dynamic_cast<MapPane*>(FindPaneByID(kMapPane)), "the map pane 50");
  textPane_ = ThrowIfNil(dynamic_cast<QnsWTextView*>(FindPaneByID(kTextPane)), "the text pane 60");
  mapPane_->SetViewer(this);
  mapPane_->SetDrawingPolicy(new TovraMapDrawingPolicy);
  mapPane_->SetLayoutPolicy(new SimpleLayoutPolicy);
  SetTextPolicy(std::make_unique<TextPolicy>(this));
  textPane_->SetViewer(this);
  textDisplay_ = textPane_->AsTextDisplay();
  const struct {
    NodeList* list;
    MessageT chosen, selected;
  } lists[] = {{inboundList_, msg_InboundChosen, msg_InboundSelected},
               {outboundList_, msg_OutboundChosen, msg_OutboundSelected}};
  for (const auto& entry : lists) {
    entry.list->SetViewer(this);
    // Read once while the window is being made; nothing here passes a later change of CanEdit on
    // to the lists.
    entry.list->AllowDrags(CanEdit());
    entry.list->SetDoubleClickMessage(entry.chosen);
    entry.list->SetSelectionMessage(entry.selected);
    entry.list->AddListener(this);
  }
}

std::string Roadmap::WindowTitle() const {
  const Node* note = GetParentNode();
  return "Roadmap: " + (note != nullptr ? ShownNames::Of(*note) : std::string());
}

// Unlike DoGoTo, which accepts a note while no document is attached, this refuses one.
bool Roadmap::CanGoTo(Node* note, long) const {
  return note != nullptr && GetHypertext() != nullptr && note != GetHypertext()->Root();
}

void Roadmap::DoGoTo(Node* note, long) {
  if (note == nullptr || (GetHypertext() != nullptr && note == GetHypertext()->Root())) return;
  // Has to be taken before SetParent, after which it would be true for any note. Going to the note
  // already shown selects it and rebuilds the lists, but leaves the text and its scroll position
  // alone.
  const bool already = GetParentNode() == note;
  SetParent(note);
  if (mapPane_ != nullptr) {
    if (already) {
      mapPane_->Select(note, false, false);
    } else {
      mapPane_->SetParent(note);
      mapPane_->Layout(false);
      ShowNoteText(note);
    }
  }
  SetWindowTitle();
  BuildLists();
}

// The note's text, read-only, from its start.
void Roadmap::ShowNoteText(Node* note) {
  if (textPane_ == nullptr) return;
  textPane_->Layout(note);
  textPane_->BeEditable(false);
  textPane_->ScrollTextTo(0);
}

void Roadmap::BuildLists() {
  // The bundles are replaced before any early return, so IsInView never works with the links of a
  // previous note.
  inbound_ = std::make_unique<LinkBundle>();
  outbound_ = std::make_unique<LinkBundle>();
  if (inboundList_ == nullptr || outboundList_ == nullptr) return;
  // Cleared before the rows change, so that a choice made among the old rows does not carry over
  // to the new ones.
  inboundList_->UnselectAllCells();
  outboundList_->UnselectAllCells();
  const Node* note = GetParentNode();
  if (note == nullptr) {
    inboundList_->Clear();
    outboundList_->Clear();
    return;
  }
  *inbound_ = note->InboundLinks();
  *outbound_ = note->OutboundLinks().OmitWebLinks();
  NodeVector sources, destinations;
  // One entry goes in for each link, so a note with two links to this one is put in twice. A
  // hidden note is left out of the list but its link stays in the bundle, which lets IsInView
  // recognise the note when it is shown again.
  for (const Link* link : *inbound_) {
    Node* source = link->SourceNode();
    if (source != nullptr && !source->IsHidden()) sources.push_back(source);
  }
  for (const Link* link : *outbound_) {
    Node* dest = link->DestNode();
    if (dest != nullptr && !dest->IsHidden()) destinations.push_back(dest);
  }
  inboundList_->Set(sources);
  outboundList_->Set(destinations);
}

// A list returned from here has a chosen note, so callers use ChosenNode without a null test.
NodeList* Roadmap::ListWithChoice() const {
  if (inboundList_ != nullptr && inboundList_->ChosenNode() != nullptr) return inboundList_;
  if (outboundList_ != nullptr && outboundList_->ChosenNode() != nullptr) return outboundList_;
  return nullptr;
}

// A choice in one list clears the other's.
void Roadmap::ListenToMessage(MessageT message, void* ioParam) {
  switch (message) {
    case msg_InboundChosen:
      GoTo(inboundList_->ChosenNode(), 0, false);
      return;
    case msg_OutboundChosen:
      GoTo(outboundList_->ChosenNode(), 0, false);
      return;
    case msg_InboundSelected:
      // ListWithChoice depends on this: with a choice in both lists it would answer the inbound
      // one, whichever was clicked last.
      outboundList_->UnselectAllCells();
      outboundList_->Refresh();
      inboundList_->Refresh();
      return;
    case msg_OutboundSelected:
      inboundList_->UnselectAllCells();
      inboundList_->Refresh();
      outboundList_->Refresh();
      return;
    default:
      HypertextView::ListenToMessage(message, ioParam);
  }
}

bool Roadmap::HandleKeyPress(const EventRecord& event) {
  switch (event.character) {
    case EventRecord::kHomeChar:
    case EventRecord::kEndChar:
    case EventRecord::kPageUpChar:
    case EventRecord::kPageDownChar:
    case EventRecord::kUpArrowChar:
    case EventRecord::kDownArrowChar:
      if (NodeList* list = ListWithChoice()) list->HandleKeyPress(event);
      // The key counts as handled even when neither list has a choice, so it does not go on to the
      // base class.
      return true;
    case EventRecord::kLeftArrowChar:
    case EventRecord::kRightArrowChar:
      return true;
    default:
      return HypertextView::HandleKeyPress(event);
  }
}

// Opening a view opens it on the note chosen in a list.
bool Roadmap::ObeyCommand(CommandT command, void* ioParam) {
  if (command == cmd_OpenSelected || command == cmd_Outline || command == cmd_Map) {
    // This only prepares the selection; the command itself is carried out by the base class below.
    if (NodeList* list = ListWithChoice()) list->ChosenNode()->Select(false);
  }
  return HypertextView::ObeyCommand(command, ioParam);
}

void Roadmap::MakeLink(SPoint where, LinkRecord& record) {
  // The outbound list gets its turn only when the inbound one answers false.
  if (inboundList_ != nullptr && inboundList_->MakeLink(where, record)) return;
  if (outboundList_ != nullptr) outboundList_->MakeLink(where, record);
}

void Roadmap::TrackLinkTool() {
  if (NodeList* list = ListWithChoice()) list->TrackLinkTool();
}

double Roadmap::ScaleFactor() const {
  if (textPane_ == nullptr) return 0.5;
  // At the initial window size the text area is 584 wide, which gives 1. A width of 299 gives 0.75
  // and one of 199 gives 0.5.
  const std::int32_t width = textPane_->GetFrame().Width();
  return width >= kFullWidth ? 1.0 : width >= kThreeQuarterWidth ? 0.75 : 0.5;
}

void Roadmap::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  Refresh();
  // Compared with the factor after the resize, so that the text is laid out again only when a
  // width step is crossed. Going from 310 to 290 changes 1 to 0.75 and lays it out, which also
  // scrolls it back to its start; going from 310 to 305 does neither.
  const double before = ScaleFactor();
  HypertextView::ResizeFrameBy(dWidth, dHeight, refresh);
  RememberSize();
  if (ScaleFactor() != before && GetParentNode() != nullptr) ShowNoteText(GetParentNode());
}

void Roadmap::RememberSize() const {
  Prefs* prefs = GetPreferences();
  if (prefs == nullptr) return;
  // Written at each resize, including the one in Create, so nothing has to be saved when the
  // window closes.
  prefs->roadmapWindowWidth = GetFrame().Width();
  prefs->roadmapWindowHeight = GetFrame().Height();
}

// Change handling.

bool Roadmap::IsInView(const Node* note) const {
  if (note == nullptr || note == GetParentNode()) return true;
  if (inbound_ == nullptr || outbound_ == nullptr) return false;
  Hypertext* model = GetHypertext();
  for (const LinkBundle* bundle : {inbound_.get(), outbound_.get()}) {
    for (const Link* link : *bundle) {
      // A link the manager no longer has may be gone, so here it is only handed to Has and not
      // followed. This pass over both bundles has to come before the loops below, which call into
      // the links. A single such link puts any note in view, which makes Update rebuild the lists.
      if (model != nullptr && !model->Links()->Has(link)) return true;
    }
  }
  for (const Link* link : *inbound_) {
    if (link->SourceNode() == note) return true;
  }
  for (const Link* link : *outbound_) {
    if (link->DestNode() == note) return true;
  }
  return false;
}

bool Roadmap::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  if (note == nullptr) return true;
  const bool shown = (mask & (kChangeHidden | kChangeDisplay)) != 0;
  if (note == GetParentNode() && shown) return true;
  // A link change passes whichever note it names; Update then rebuilds the lists only if IsInView
  // agrees.
  if ((mask & kChangeLinks) != 0) return true;
  return shown && IsInView(note);
}

void Roadmap::Update(const Node* note) {
  // IsInView has to see the old bundles, so it is asked before BuildLists replaces them.
  if (IsInView(note)) BuildLists();
  if (note == nullptr || note == GetParentNode()) SetWindowTitle();
}

void Roadmap::DoRedraw(const Node* note) { Update(note); }

ViewMapPane* Roadmap::GetMapPane() const { return mapPane_; }

// Lines with arrowheads lead from the inbound list to the note and from the
// note to the outbound list, at the height of the note's centre.
void Roadmap::DrawSelf() {
  LWindow::DrawSelf();
  if (inboundList_ == nullptr || outboundList_ == nullptr || mapPane_ == nullptr) return;
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  dc->Save();
  const SRect map = mapPane_->GetFrame(), in = inboundList_->GetFrame(), out = outboundList_->GetFrame();
  // Taken from the current frames, so the arrows follow a resize. At first the map runs from 8 to
  // 200, which gives 104.
  const std::int32_t v = (map.Top() + map.Bottom()) / 2;
  dc->SetStroke(PColor::Black());
  dc->SetRGBFillColor(0, 0, 0, 1);
  map.Frame(dc.get());
  // Only the inbound side leaves a gap beside its list: at first this line runs from 184 to 208,
  // and the next one from 392 to 432.
  Line(dc.get(), in.Right() + kLineGap, map.Left(), v);
  Line(dc.get(), map.Right(), out.Left(), v);
  // The tip stops one pixel before the map's left edge, clear of the frame drawn there.
  ArrowHead(dc.get(), SPoint(map.Left() - 1, v));
  ArrowHead(dc.get(), SPoint(out.Left() - 1, v));
  dc->Restore();
}
