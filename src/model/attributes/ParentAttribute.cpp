#include "model/attributes/ParentAttribute.h"

#include "foundation/core/Failure.h"
#include "foundation/changes/StChanges.h"
#include "model/agents/ActingFor.h"
#include "model/notes/HTPath.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {
// Whether every note from the target up to the root can receive children.
bool CanReceive(const Node* target, const Node* root) {
  for (const Node* step = target; step != nullptr && step != root; step = step->Father()) {
    if (!step->CanReceiveChildren()) return false;
  }
  return true;
}

// Whether what runs for the note may take it from its container into `to`:
// both containers change.
bool MayMove(const Node* note, const Node* to) {
  return ActingFor::MayChange(note, note->Father()) && ActingFor::MayChange(note, to);
}
}  // namespace

const Value* ParentAttribute::ValueFor(const Node* note) const {
  const Node* container = note != nullptr ? note->Father() : nullptr;
  return Hold(Value::ForString(container != nullptr ? container->PathName() : std::string()));
}

void ParentAttribute::Remove(Node* note) const {
  Hypertext* document = note != nullptr ? note->GetHypertext() : nullptr;
  Node* root = document != nullptr ? document->Root() : nullptr;
  if (root != nullptr && MayMove(note, root)) note->DoMoveTo(root, root->YoungestSon());
}

void ParentAttribute::Set(Node* note, OwnedValue value) const {
  ThrowIfNot(note != nullptr && value != nullptr, "moving a note needs a note and a container");
  Hypertext* document = note->GetHypertext();
  Node* root = document != nullptr ? document->Root() : nullptr;
  const std::string designator = value->AsString();
  HTPath path(designator);
  Node* target = designator.empty() || root == nullptr ? root : path.Get(root);
  // The missing notes of the path are made for the note, when it may make notes.
  if (target == nullptr && root != nullptr && ActingFor::MayMakeIn(note, root)) {
    target = path.Create(root);
  }
  if (target == nullptr || target == note->Father() || target->IsDescendedFrom(note) ||
      !CanReceive(target, root) || !MayMove(note, target)) {
    return;
  }
  StChanges batch(target);
  if (Node* container = note->Father()) container->Changed(kChangeStructure);
  note->DoMoveTo(target, target->YoungestSon());
  target->Changed(kChangeStructure);
}
