// How a note changes its place: undoable moves posted as edits, the move itself,
// moving to another document, hiding and showing, deletion requests, the
// selection, and the links that touch the note.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/changes/StChanges.h"
#include "model/attributes/Attribute.h"
#include "model/content/Content.h"
#include "model/seams/EditingActions.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "model/notes/PrototypeEdits.h"
#include "model/seams/NoteView.h"
#include "model/attributes/Props.h"
#include "model/document/SelectionPolicy.h"
#include "model/values/Value.h"

namespace {

SelectionPolicy* SelectionOf(const Node& note) {
  Hypertext* document = note.GetHypertext();
  return document != nullptr ? document->Selection() : nullptr;
}

// n - delta, kept within 0 ... the 32-bit limit: an anchor never becomes -1, the
// mark of no anchor.
std::int32_t Less(std::int32_t n, int delta) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{n} - delta, 0, std::numeric_limits<std::int32_t>::max()));
}

// A text anchor moved back over a picture before it, or shortened by one inside it.
void RestoreAnchor(std::int32_t picture, int delta, std::int32_t& start, std::int32_t& length) {
  if (picture < start) {
    start = Less(start, delta);
  } else if (picture < std::int64_t{start} + length) {
    length = Less(length, delta);
  }
}

}  // namespace

bool Node::MoveTo(Node* parent, double x, double y, bool duplicate, bool makeAlias,
                  const NodeVector& bundle) {
  ThrowIfNil(parent, "a move needs a container");
  EditingActions* editing = EditingActions::Installed();
  if (!CanEdit() || editing == nullptr) return false;
  if (duplicate) {
    editing->DuplicateNode(this, parent, x, y);
  } else {
    editing->MoveNode(this, parent, x, y);
  }
  return true;
}

bool Node::MoveTo(Node* parent, Node* after, bool duplicate, bool makeAlias,
                  const NodeVector& bundle) {
  ThrowIfNil(parent, "a move needs a container");
  EditingActions* editing = EditingActions::Installed();
  if (!CanEdit() || editing == nullptr) return false;
  if (duplicate) {
    editing->DuplicateNode(this, parent, after);
    return true;
  }
  if (after != nullptr && after == ElderBrother()) return false;
  editing->MoveNode(this, parent, after);
  return true;
}

void Node::DoMoveTo(Node* parent, Node* after) {
  double x = 0, y = 0;
  CalculateMapPosition(parent, after, after != nullptr ? after->Brother() : nullptr, x, y);
  DoMoveToInternal(parent, after, x, y);
}

void Node::DoMoveTo(Node* parent, double x, double y) {
  if (parent == nullptr) return;
  DoMoveToInternal(parent, parent->PreceedsInMap(this, x, y), x, y);
}

// A note never goes below itself: the tree would lose the subtree.
void Node::DoMoveToInternal(Node* parent, Node* after, double x, double y) {
  if (parent == nullptr || (after != nullptr && after->Father() != parent) ||
      parent->IsDescendedFrom(this)) {
    return;
  }
  // Both documents batch their notices when the note changes document.
  StChanges batch(this);
  StChanges arrival(parent);
  AboutToMove(parent, after, x, y);
  bool changedParent = false;
  if (parent->GetHypertext() == GetHypertext()) {
    if (parent != Father()) {
      if (Father() != nullptr) Father()->Changed(kChangeStructure);
      changedParent = true;
    }
  } else {
    if (Father() != nullptr) Father()->Changed(kChangeStructure);
    SetHypertext(parent->GetHypertext());
  }
  SetPosition(x, y);
  if (after != nullptr) {
    after->AddBrother(this);
  } else {
    parent->AddFirstSon(this);
  }
  JustMoved(changedParent);
  parent->Changed(kChangeStructure);
  Changed(kChangeDisplay);
}

void Node::SetHypertext(Hypertext* document) {
  Hypertext* old = GetHypertext();
  if (document == old) return;
  for (Node* child = Son(); child != nullptr; child = child->Brother()) {
    child->SetHypertext(document);
  }
  // A profile the old document still owed is owed by the new one.
  const bool owed = old != nullptr && old->ForgetProfile(this);
  if (old != nullptr) {
    old->RemoveNode(this);
    AdoptHypertext(nullptr);
  }
  if (document == nullptr) return;
  AdoptHypertext(document);
  if (old != nullptr && old->Attributes() != document->Attributes()) RefileValues();
  document->AddNode(this);
  if (owed) Index();
}

// Values are keyed by the definitions of the document's registry, which go with
// that document: kept under the old ones they could not be read in the new
// document and would outlive their keys.
void Node::RefileValues() {
  const std::vector<Property> carried(properties_.begin(), properties_.end());
  properties_.clear();
  Props& registry = Registry();
  for (const auto& [attribute, value] : carried) {
    if (value == nullptr) continue;
    const Attribute* filed = registry.GetAttribute(attribute->Name());
    if (!filed->IsValid()) {
      filed = registry.CreateBasicAttribute(attribute->Name(), "Quennscape", false,
                                            attribute->GetType());
    }
    if (filed == nullptr) {
      Value::Release(value);
      continue;
    }
    const Value*& slot = properties_[filed];
    Value::Release(slot);
    slot = value;
  }
}

void Node::Hide(bool hide) {
  Hypertext* document = GetHypertext();
  if (!CanEdit() || hide == IsHidden() || document == nullptr) return;
  if (OpenViews* views = document->ViewMaker()) {
    if (NoteView* window = views->ViewFor(kTextView, this)) window->DoClose();
  }
  if (IsSelected()) SelectionOf(*this)->Deselect(this);
  StChanges batch(document);
  DoHide(hide);
  if (hide) Unhook();
}

void Node::DoHide(bool hide) {
  Hypertext* document = GetHypertext();
  Node* parent = Father();
  if (SelectionPolicy* selection = SelectionOf(*this)) selection->Deselect(this);
  if (hide && document != nullptr) document->IsBeingHidden(this);
  // A prototype deleted or put back changes what the notes it lends to read;
  // a hidden note lists no links, so it is asked while shown.
  const bool lent = LendsValues();
  MarkHidden(hide);
  if (lent || LendsValues()) PrototypeEdits::Add();
  if (document != nullptr) {
    if (hide) {
      document->RemoveNode(this);
    } else {
      document->AddNode(this);
    }
  }
  for (Node* child = Son(); child != nullptr; child = child->Brother()) child->DoHide(hide);
  if (!hide) {
    Changed(kChangeDisplay);
  } else if (document != nullptr) {
    // A hidden note's own notices are silent.
    document->Changed(this, kChangeHidden);
  }
  if (parent != nullptr) parent->Changed(kChangeStructure);
}

bool Node::CanBeDeleted() const {
  return CanEdit() && !IsRoot();
}

void Node::AttemptToDelete() {
  if (Hypertext* document = GetHypertext()) document->AttemptToDelete(this);
}

bool Node::IsSelected() const {
  const SelectionPolicy* selection = SelectionOf(*this);
  return selection != nullptr && selection->IsSelected(this);
}

void Node::Select() {
  Select(false);
}

void Node::Select(bool add) {
  SelectionPolicy* selection = SelectionOf(*this);
  if (selection != nullptr && !IsHidden()) selection->SetSelection(this, add);
}

void Node::ToggleSelection() {
  SelectionPolicy* selection = SelectionOf(*this);
  if (selection == nullptr || IsHidden()) return;
  if (selection->IsSelected(this)) {
    selection->Deselect(this);
  } else {
    selection->SetSelection(this, true);
  }
}

LinkBundle Node::OutboundLinks() const {
  Hypertext* document = GetHypertext();
  LinkManager* links = document != nullptr ? document->Links() : nullptr;
  return links != nullptr ? links->ListLinksFrom(this, false) : LinkBundle();
}

LinkBundle Node::InboundLinks() const {
  Hypertext* document = GetHypertext();
  LinkManager* links = document != nullptr ? document->Links() : nullptr;
  return links != nullptr ? links->ListLinksTo(this, false) : LinkBundle();
}

bool Node::LendsValues() const {
  const LinkBundle outbound = OutboundLinks();
  return std::any_of(outbound.begin(), outbound.end(),
                     [](const Link* link) { return link->IsPrototype(); });
}

bool Node::HasTextLinks() const {
  const LinkBundle outbound = OutboundLinks();
  return std::any_of(outbound.begin(), outbound.end(),
                     [](const Link* link) { return link->IsTextLink(); });
}

void Node::RestoreLinks(int delta) {
  const Content& content = GetContent();
  if (content.CountPictures() < 1 || !LinksNeedRestoring()) return;
  LinksNeedToBeRestored(false);
  // The document lists no links of a hidden note.
  const bool wasHidden = IsHidden();
  MarkHidden(false);
  const LinkBundle outbound = OutboundLinks();
  const LinkBundle inbound = InboundLinks();
  MarkHidden(wasHidden);
  for (int i = content.CountPictures() - 1; i >= 0; --i) {
    const std::int32_t picture = content.GetPicturePosition(i);
    for (Link* link : outbound) {
      if (!link->IsTextLink()) continue;
      std::int32_t start = link->GetSourceStart(), length = link->GetSourceLength();
      RestoreAnchor(picture, delta, start, length);
      link->SetSourceStart(start);
      link->SetSourceLength(length);
    }
    for (Link* link : inbound) {
      if (!link->IsTextLink()) continue;
      std::int32_t start = link->GetDestStart(), length = link->GetDestLength();
      RestoreAnchor(picture, delta, start, length);
      link->SetDestStart(start);
      link->SetDestLength(length);
    }
  }
}
