/*
 * Shows the document's paths beside the notes on the chosen one and renames a path by renaming its
 * links. Set rebuilds paths_ and the path list together, so a row number leads back to its path;
 * it also empties the choice and the notes. Choosing a row runs SelectPath, which fills the name
 * field and the note list, and RenamePath then works from that row and that field. Renaming ends
 * in Set again, as does a notice that links have changed.
 */
#include "palettes/browsers/PathView.h"

#include <iterator>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "export/paths/Path.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "palettes/browsers/LinkView.h"
#include "palettes/attributes/PanelList.h"
#include "views/ViewMaker.h"
#include "views/ViewOnNote.h"
#include "views/map/NodeList.h"

namespace {

constexpr std::int32_t kWidth = 480;
constexpr std::int32_t kHeight = 360;
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kCaption = 18;
constexpr std::int32_t kBottom = 44;
constexpr std::int32_t kLabel = 50;
// The notice of a link changed.
constexpr ChangeMask kLinksChanged = 0x20;

SPaneInfo At(PaneIDT id, const SRect& frame, LView* super, SBooleanRect bindings = {}) {
  return {.paneID = id, .frame = frame, .bindings = bindings, .superView = super};
}

// The paths on the left, the notes of the chosen one on the right, the name
// field and the rename button below.
void BuildPathWindow(LView& window, LCommander* commander) {
  using P = PathView;
  // The lists share the width with a gap of 8 between them: 8 to 236 and 244 to 472. They run from
  // 26 to 316 down, and the name row starts at 326.
  const std::int32_t middle = kWidth / 2;
  const std::int32_t top = kMargin + kCaption;
  const std::int32_t listBottom = kHeight - kBottom;
  // The captions all carry pane number 0 because nothing looks them up.
  new LStaticText(At(0, SRect(kMargin, kMargin, middle - 4, top), &window), "Paths");
  new LStaticText(At(0, SRect(middle + 4, kMargin, kWidth - kMargin, top), &window), "Notes on the path");
  // Bound left, top and bottom but not right, this list keeps its width, and the note list takes
  // what a wider window adds.
  auto* paths = new PanelList(At(P::kPathList, SRect(kMargin, top, middle - 4, listBottom), &window,
                                 {true, true, false, true}));
  paths->SetSelectionMessage(msg_PathChosen);
  new NodeList(At(P::kNoteList, SRect(middle + 4, top, kWidth - kMargin, listBottom), &window, {true, true, true, true}),
               commander);
  const std::int32_t row = listBottom + 10;
  new LStaticText(At(0, SRect(kMargin, row + 3, kMargin + kLabel, row + 24), &window, {true, false, false, true}),
                  "Name:");
  new LEditText(At(P::kNameField, SRect(kMargin + kLabel, row, kWidth - 110, row + 24), &window,
                   {true, false, true, true}),
                commander, P::kNameField);
  new LPushButton(At(P::kRenameButton, SRect(kWidth - 100, row, kWidth - kMargin, row + 26), &window,
                     {false, false, true, true}),
                  msg_RenamePath, "Rename");
}

}  // namespace

void PathView::Register() {
  URegistrar::RegisterClass<PathView>(class_ID);
  SWindowInfo info;
  info.title = "Paths";
  info.bounds = SRect(180, 140, 180 + kWidth, 140 + kHeight);
  // The button is named here so that msg_RenamePath reaches the view; the two lists get their
  // listener in FinishCreateSelf.
  WindowResource::Register(kWindow, {class_ID, info, BuildPathWindow, {kRenameButton}});
  ViewWindows::Register("PathView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreatePathView(document.GetHypertext(), note, &document);
  });
}

// The given note is ignored: the paths belong to the whole document, so the window opens on the
// root.
PathView* PathView::CreatePathView(Hypertext* document, Node*, LCommander* commander) {
  Node* root = document != nullptr ? document->Root() : nullptr;
  return CreateViewOnNote<PathView>(kWindow, commander, document, root, true, "the Paths window");
}

PathView::PathView(const SWindowInfo& info, LCommander* superCommander) : HypertextView(info, superCommander) {
  SetType(kKind);
}

// The three panes must exist or creation throws; SelectPath and ShowNodesOnPath use them without a
// test.
void PathView::FinishCreateSelf() {
  pathList_ = ThrowIfNil(Get<PanelList>(kPathList), "the path list 20");
  pathList_->AddListener(this);
  nameField_ = ThrowIfNil(Get<LEditText>(kNameField), "the name field 50");
  noteList_ = ThrowIfNil(Get<NodeList>(kNoteList), "the note list 25");
  noteList_->AddListener(this);
  noteList_->SetViewer(this);
  noteList_->SetDoubleClickMessage(msg_LocateChosen);
  noteList_->SetSelectionMessage(msg_RowsChosen);
  // The rows come from NodesOnPath, so dragging is switched off in both directions.
  noteList_->AcceptDrags(false);
  noteList_->AllowDrags(false);
}

// The paths.

void PathView::DoGoTo(Node*, long) {
  // Wherever the document goes, the window stays on the root and lists the paths afresh.
  if (GetHypertext() != nullptr) SetParent(GetHypertext()->Root());
  Set();
}

void PathView::Set() {
  Hypertext* model = GetHypertext();
  if (model == nullptr || pathList_ == nullptr) return;
  // The button is hidden in a document that cannot be edited. RenamePath tests this again because
  // Return in the name field reaches it without the button.
  ShowPane(kRenameButton, CanEdit());
  ErasePathMap();
  paths_.FromHypertext(model);
  std::vector<std::string> names;
  names.reserve(paths_.size());
  // The rows must follow the order of paths_, since SelectedPath counts through the map to find
  // the path of a row.
  for (const auto& [name, path] : paths_) names.push_back(path->Name());
  pathList_->SetTexts(names);
  // With no row chosen, RenamePath does nothing until the user picks a path again.
  pathList_->UnselectAllCells();
  noteList_->Clear();
}

Path* PathView::SelectedPath() const {
  const std::uint32_t row = pathList_ != nullptr ? pathList_->GetSelectedRow() : 0;
  // Rows count from 1 and 0 means none, so row 3 is two steps past the beginning. A row beyond the
  // map gives null and not a step past its end.
  if (row == 0 || row > paths_.size()) return nullptr;
  return std::next(paths_.begin(), row - 1)->second.get();
}

void PathView::SelectPath() {
  const Path* path = SelectedPath();
  if (path == nullptr) return;
  // The field gets ActualName, while the list shows Name; renaming starts from the text in the
  // field.
  nameField_->SetText(path->ActualName());
  ShowNodesOnPath(*path);
}

void PathView::ShowNodesOnPath(const Path& path) {
  NodeVector notes;
  path.NodesOnPath(GetHypertext(), notes);
  noteList_->Set(notes);
  noteList_->Refresh();
}

// Every link named like the path gets the new name, and its ends hear of it.
void PathView::RenamePath() {
  // This points into paths_, which Set empties and refills, so it must not be used after the call
  // to Set below.
  const Path* path = SelectedPath();
  Hypertext* model = GetHypertext();
  if (path == nullptr || model == nullptr || !CanEdit()) return;
  const std::string name = LinkView::TypedName(model, ThrowIfNil(nameField_, "the name field 50")->GetText());
  {
    // The changes of all the links are made inside one batch, which closes before Set reads the
    // paths again.
    const StChanges batch(model);
    for (Link* link : model->Links()->All()) {
      ThrowIfNot(link != nullptr, "a document without a link in its list");
      // Links that do not belong to the path are passed over and their notes hear nothing. A link
      // missing either end is still renamed.
      if (!path->IsNamed(link->Name())) continue;
      link->SetName(name);
      if (Node* source = link->SourceNode()) source->Changed(kLinksChanged);
      if (Node* dest = link->DestNode()) dest->Changed(kLinksChanged);
    }
  }
  Set();
}

// The notes on the path.

Node* PathView::ChosenNode() const { return noteList_ != nullptr ? noteList_->ChosenNode() : nullptr; }

void PathView::Locate() {
  if (Node* note = ChosenNode()) ViewMaker::OpenView(ViewFactory::kText, note);
}

void PathView::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case msg_LocateChosen:
      return Locate();
    case msg_RowsChosen:
      // Selecting the note does not refill this window, because IsUpdateNeeded does not answer to
      // selection notices; a refill would empty the list just clicked.
      if (Node* note = ChosenNode()) note->Select();
      return;
    case msg_PathChosen: return SelectPath();
    case msg_RenamePath:
      return RenamePath();
    default: return;
  }
}

bool PathView::HandleKeyPress(const EventRecord& event) {
  const bool returned = event.character == EventRecord::kReturnChar || event.character == EventRecord::kEnterChar;
  // Return renames only while the name field has the keys; elsewhere it goes to the base class.
  if (returned && LCommander::GetTarget() == nameField_) {
    RenamePath();
    return true;
  }
  return HypertextView::HandleKeyPress(event);
}

// Following the document.

bool PathView::IsUpdateNeeded(const Node* note, ChangeMask mask) {
  // A link notice can change any path, so it counts for every note. A notice with 0x1 counts only
  // when its note is among those shown: with no path chosen the note list is empty and such a
  // notice is passed over.
  if (note == nullptr || (mask & (0x40 | kLinksChanged)) != 0) return true;
  return (mask & 0x1) != 0 && noteList_ != nullptr && noteList_->Has(note);
}

void PathView::Update(const Node* note) {
  // The refill also drops the chosen path and its notes, so the user has to choose the path again
  // after an update.
  Set();
  HypertextView::Update(note);
}
