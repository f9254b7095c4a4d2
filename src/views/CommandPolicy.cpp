/*
 * Carries out the navigation and note commands of one view, reaching the model, panes and
 * selection through that view. Moves end in GoTo, which ignores null, so the arrow commands can
 * pass on a missing neighbour unchecked. Links of the various kinds meet in DoFollowLink, and a
 * name without a link may go on to an existing note or to a new one. Indenting and unindenting of
 * several notes filter them first, slide them if enacting is on, then move them one by one in an
 * order that keeps their sequence.
 */
#include "views/CommandPolicy.h"

#include <algorithm>
#include <vector>

#include "actions/edits/bundles/BundleLockAction.h"
#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "framework/commanders/LAction.h"
#include "framework/windows/Window.h"
#include "framework/text/WText.h"
#include "map/LayoutPolicy.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkBrowser.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "model/seams/CreationDialogs.h"
#include "model/seams/EditingActions.h"
#include "prefs/desktop/Browser.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/TextDisplay.h"
#include "views/TextPolicy.h"
#include "views/ViewMaker.h"
#include "views/enactments/SlideEnactment.h"
#include "views/map/MapPane.h"

// Accessors of the view.

const Prefs* CommandPolicy::GetPreferences() const {
  return view_->GetPreferences();
}

Hypertext* CommandPolicy::GetHypertext() const {
  return view_->GetHypertext();
}

Node* CommandPolicy::MyPlace() const {
  return view_->MyPlace();
}

ViewMapPane* CommandPolicy::GetMapPane() const {
  return view_->GetMapPane();
}

TextDisplay* CommandPolicy::GetTextDisplay() const {
  return view_->GetTextPane();
}

Node* CommandPolicy::GetSelectedCell() const {
  return view_->GetSelectedCell();
}

TextSpan CommandPolicy::GetTextSelection() const {
  const TextPolicy* policy = view_->GetTextPolicy();
  // A view without a text policy gives a default span, so callers need no null check.
  return policy != nullptr ? policy->GetTextSelection() : TextSpan();
}

bool CommandPolicy::IsInView(const Node* note) const {
  return view_->IsInView(note);
}

Node* CommandPolicy::GetParentNode() const {
  return view_->GetParentNode();
}

void CommandPolicy::GoTo(Node* note, long offset) {
  if (note != nullptr) view_->GoTo(note, offset, false);
}

bool CommandPolicy::Enacting() const {
  const Prefs* prefs = GetPreferences();
  return prefs != nullptr && prefs->GetBoolean("MapEnacted");
}

void CommandPolicy::PostAction(std::unique_ptr<LAction> action) {
  view_->GetWindow()->PostAction(std::move(action));
}

bool CommandPolicy::ByOutlineOrder(const Node* a, const Node* b) {
  return a->GetOutlineOrder() < b->GetOutlineOrder();
}

// Notes and windows.

void CommandPolicy::ToggleLock(const NodeVector& notes) {
  if (notes.empty()) return;
  // The first note's state is inverted and applied to the whole bundle: with the first locked and
  // the second unlocked, both are unlocked. The empty test above keeps at(0) valid.
  PostAction(std::make_unique<BundleLockAction>(notes, !notes.at(0)->IsLocked()));
}

void CommandPolicy::OpenTextSpaces(const NodeVector& notes) {
  for (Node* note : notes) ViewMaker::OpenView(ViewFactory::kText, note->GetOriginal());
}

namespace {

CommandPolicy::Exploder& InstalledExploder() {
  // A local static is built on the first call, so an exploder can be installed from another file's
  // start-up code whatever the order of initialization.
  static CommandPolicy::Exploder exploder;
  return exploder;
}

}  // namespace

void CommandPolicy::InstallExploder(Exploder exploder) {
  InstalledExploder() = std::move(exploder);
}

void CommandPolicy::Explode(Node* note) {
  if (note == nullptr || note->Father() == nullptr || !view_->CanEdit()) return;
  // Calling an empty std::function would throw, so without an installed exploder the command ends
  // here.
  if (!InstalledExploder()) return;
  InstalledExploder()(*view_, note);
  view_->SetSelection(note);
}

void CommandPolicy::Backup() {
  Hypertext* model = GetHypertext();
  Node* note = nullptr;
  if (model != nullptr && model->GetHistory().Pop(note)) GoTo(note, 0);
}

void CommandPolicy::OpenView() {
  if (Node* note = GetSelectedCell()) ViewMaker::OpenView(ViewFactory::kText, note);
}

void CommandPolicy::Rename(Node* note, bool allowSeparators) {
  if (note == nullptr || !view_->CanEdit()) return;
  // Renaming an alias renames its original, and the root test is made on that original too.
  Node* original = note->GetOriginal();
  if (original->IsRoot()) return;
  original->Rename(allowSeparators);
  view_->Renamed(original);
}

void CommandPolicy::SetFont(long font) {
  TextDisplay* display = GetTextDisplay();
  if (display == nullptr || !view_->CanEdit()) return;
  TextStyle style;
  style.font = static_cast<int>(font);
  display->SetStyle(TextStyleMode::kFont, style);
}

bool CommandPolicy::BrowseLinks() {
  Node* note = GetSelectedCell();
  if (note == nullptr) return false;
  const Link* link = LinkBrowser().Pick(note);
  if (link == nullptr) return false;
  GoTo(link->DestNode(), 0);
  return true;
}

// Going inside and up.

bool CommandPolicy::CanGoInside(const Node* note) const {
  return view_->CanGoInside(note);
}

void CommandPolicy::GoInside(Node* note) {
  // Entering the note already viewed is refused, so it does not clear the selection or add to the
  // history again.
  if (note == nullptr || note == GetParentNode() || !CanGoInside(note)) return;
  Hypertext* model = GetHypertext();
  if (SelectionPolicy* selection = view_->Selection()) selection->ClearSelection();
  // The enactment runs before SetParent, while the view still has the old viewed note to start
  // from.
  if (Enacting()) EnactGoInside(note);
  view_->SetParent(note);
  if (HypertextDoc* document = view_->GetDocument()) document->AddView(view_);
  if (model != nullptr) model->GetHistory().Remember(note);
  view_->Select();
}

void CommandPolicy::GoLeft() {
  if (Node* note = GetSelectedCell()) GoTo(note->ElderBrother(), 0);
}

void CommandPolicy::GoRight() {
  if (Node* note = GetSelectedCell()) GoTo(note->Brother(), 0);
}

void CommandPolicy::GoNext() {
  if (Node* note = GetSelectedCell()) GoTo(note->Next(), 0);
}

void CommandPolicy::GoPrevious() {
  if (Node* note = GetSelectedCell()) GoTo(note->Previous(), 0);
}

void CommandPolicy::GoUp() {
  if (Node* note = GetSelectedCell()) {
    // The selected note takes precedence; with nothing selected, the step starts from the viewed
    // note. At the root Father is null and GoTo does nothing.
    GoTo(note->Father(), 0);
  } else if (Node* viewed = GetParentNode()) {
    GoTo(viewed->Father(), 0);
  }
}

void CommandPolicy::GoDown() {
  GoInside(GetSelectedCell());
}

// Following links.

bool CommandPolicy::FollowTextLink(long offset) {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return false;
  return DoFollowLink(model->ChooseTextLink(MyPlace(), offset, true));
}

bool CommandPolicy::FollowPlainLink(const std::string& name) {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return false;
  // A link of that name wins. Failing that, a wiki word goes to the note of that name, and the
  // creation dialog comes up only when FollowWikiLink found none.
  if (const Link* link = model->ChoosePlainLink(MyPlace(), name)) return DoFollowLink(link);
  if (!model->IsWikiWord(name)) return false;
  return FollowWikiLink(name) || MakeWikiNote(name);
}

bool CommandPolicy::FollowGraphicsLink(const Link* link) {
  return DoFollowLink(link);
}

bool CommandPolicy::FollowDefaultLink() {
  Hypertext* model = GetHypertext();
  return model != nullptr && DoFollowLink(model->ChooseDefaultLink(MyPlace()));
}

// The web address goes through the browser's rules: http, https and mailto
// open, anything else is asked about, and nothing that could run is opened.
bool CommandPolicy::DoFollowLink(const Link* link) {
  if (link == nullptr) return false;
  if (link->IsWebLink()) {
    Browser::Launch(link->URL());
    return true;
  }
  Hypertext* model = GetHypertext();
  // The destination passes through the keyword step, which may give null; then nothing moves and
  // the link counts as not followed.
  Node* note = model != nullptr ? model->InterpretSpecialKeywords(link->DestNode()) : nullptr;
  if (note == nullptr) return false;
  GoTo(note, link->GetDestStart());
  return true;
}

bool CommandPolicy::FollowWikiLink(const std::string& name) {
  Hypertext* model = GetHypertext();
  if (model == nullptr) return false;
  Node* note = model->InterpretSpecialKeywords(model->FindNodeNamed(name));
  if (note == nullptr) return false;
  GoTo(note, 0);
  return true;
}

bool CommandPolicy::MakeWikiNote(const std::string& name) {
  Hypertext* model = GetHypertext();
  Node* viewed = GetParentNode();
  EditingActions* editing = EditingActions::Installed();
  CreationDialogs* dialogs = CreationDialogs::Installed();
  if (model == nullptr || viewed == nullptr || editing == nullptr || dialogs == nullptr) {
    return false;
  }
  std::unique_ptr<NoteCreationSpec> spec = dialogs->NewNoteSpec(model);
  spec->SetName(name);
  if (!spec->Ask(model)) return false;
  // The last child is fetched before the note is made, because it is the landmark for finding the
  // new note afterwards and also supplies the position passed to MakeNote.
  Node* last = viewed->YoungestSon();
  double x = 0;
  double y = 0;
  if (last != nullptr) last->GetPosition(x, y);
  editing->MakeNote(*spec, viewed, last, x, y);
  // With children A and B, B was last, so the new note is B's next sibling; in a container that
  // was empty it is the first child.
  Node* made = last != nullptr ? last->Brother() : viewed->Son();
  if (made != nullptr && made != viewed) GoTo(made, 0);
  // Once the user has accepted the dialog the answer is true, even if no new note was found to go
  // to.
  return true;
}

bool CommandPolicy::Navigate() {
  return FollowPlainLink("");
}

bool CommandPolicy::CanNavigate() {
  Hypertext* model = GetHypertext();
  return model != nullptr && model->ChoosePlainLink(MyPlace(), "") != nullptr;
}

// Indenting.

Node* CommandPolicy::IndentTarget(const Node* note) {
  // Walks from the nearest elder sibling backwards. For siblings A, B, C where only A takes
  // children, C passes over B and gets A.
  for (Node* elder = note->ElderBrother(); elder != nullptr; elder = elder->ElderBrother()) {
    if (elder->CanReceiveChildren()) return elder;
  }
  return nullptr;
}

bool CommandPolicy::CanIndent(const Node* note) const {
  return note != nullptr && IndentTarget(note) != nullptr;
}

void CommandPolicy::Indent(Node* note) {
  Node* parent = note != nullptr ? IndentTarget(note) : nullptr;
  if (parent == nullptr) return;
  // Naming the youngest child as the elder sibling puts the note last in its new parent.
  note->MoveTo(parent, parent->YoungestSon(), false, false, NodeVector());
  ViewMapPane* pane = GetMapPane();
  // A collapsed parent would hide the note just moved into it, so it is expanded before the note
  // is selected.
  if (pane != nullptr && !view_->GetMapPolicy()->IsExpanded(parent)) {
    pane->ExpandNode(parent, true, false);
  }
  note->Select();
}

namespace {

std::vector<Node*> InOutlineOrder(const NodeVector& notes) {
  std::vector<Node*> sorted(notes.begin(), notes.end());
  // The selection may come in another order than the outline's; the stable sort leaves notes that
  // compare equal as they came.
  std::stable_sort(sorted.begin(), sorted.end(), CommandPolicy::ByOutlineOrder);
  return sorted;
}

}  // namespace

void CommandPolicy::Indent(const NodeVector& notes) {
  NodeVector kept;
  for (Node* note : notes) {
    if (CanIndent(note)) kept.push_back(note);
  }
  if (kept.empty() || !kept.SameParent()) return;
  Slide(kept, SlideDistance());
  // First to last matters here. With siblings A, B, C and B and C chosen, B goes under A, and C
  // then finds A as its nearest elder and follows B. Starting with C would put it under B, if B
  // takes children.
  for (Node* note : InOutlineOrder(kept)) Indent(note);
  view_->RefreshLayout(nullptr);
}

void CommandPolicy::UnIndent(Node* note) {
  Node* parent = note != nullptr ? note->Father() : nullptr;
  // A child of the root is at the top level already and has nowhere further out to go.
  if (parent == nullptr || parent->IsRoot()) return;
  note->MoveTo(parent->Father(), parent, false, false, NodeVector());
}

// Unindented last first, the notes keep their order after the former parent.
void CommandPolicy::UnIndent(const NodeVector& notes) {
  NodeVector kept;
  for (Node* note : notes) {
    if (!note->IsRoot() && note->Father() != nullptr && !note->Father()->IsRoot()) {
      kept.push_back(note);
    }
  }
  if (kept.empty() || !kept.SameParent()) return;
  // The distance is negated, so notes moving out slide the opposite way from notes being indented.
  Slide(kept, -SlideDistance());
  const std::vector<Node*> sorted = InOutlineOrder(kept);
  // Each note lands directly after the former parent P. For B and C, moving C gives P, C and then
  // B gives P, B, C; first to last would reverse them.
  for (auto note = sorted.rbegin(); note != sorted.rend(); ++note) UnIndent(*note);
}

void CommandPolicy::IndentSelectedSpace() {
  Indent(view_->GetSelectedCells());
}

void CommandPolicy::UnIndentSelectedSpace() {
  UnIndent(view_->GetSelectedCells());
}

int CommandPolicy::SlideDistance() const {
  // The cast gives null both for no pane and for a pane of another kind, and either ends as a
  // distance of 0, which Slide skips.
  const auto* pane = dynamic_cast<const MapPane*>(GetMapPane());
  const LayoutPolicy* layout = pane != nullptr ? pane->GetLayoutPolicy() : nullptr;
  return layout != nullptr ? layout->Indentation() : 0;
}

void CommandPolicy::Slide(const NodeVector& notes, int distance) {
  if (distance == 0 || !Enacting()) return;
  SlideEnactment(view_, std::vector<Node*>(notes.begin(), notes.end()), distance).Run();
}
