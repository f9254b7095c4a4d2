/*
 * Turns editing requests into undoable actions and posts them through a note, which is given
 * ownership of the action. Requests lacking a note or parent they need are dropped without an
 * error. Moves and changes are posted through the note concerned, while copies, aliases and new
 * items are posted through the parent that will receive them. The edit dialogs run first and post
 * an action only when they are accepted.
 */
#include "actions/NodeEditingActions.h"

#include <memory>

#include "actions/BundleAliasAction.h"
#include "actions/BundleDeleteAction.h"
#include "actions/BundleDuplicateAction.h"
#include "actions/BundleMoveAction.h"
#include "actions/MakeAdornmentAction.h"
#include "actions/MakeAgentAction.h"
#include "actions/MakeNoteAction.h"
#include "actions/ModifyAction.h"
#include "actions/NodeCleanupAction.h"
#include "actions/NodeDeleteAction.h"
#include "actions/NodeDuplicateAction.h"
#include "actions/NodeMoveAction.h"
#include "actions/RenameAction.h"
#include "actions/ResizeAction.h"
#include "model/notes/Node.h"

namespace {
// Skips nulls, so {null, A, B} gives A. An empty or all-null list gives null, and the callers then
// post nothing.
Node* FirstOf(const NodeVector& notes) {
  for (Node* note : notes) {
    if (note != nullptr) return note;
  }
  return nullptr;
}
}  // namespace

void NodeEditingActions::InstallUnlessInstalled() {
  // A set installed earlier, such as a test's, is kept.
  if (EditingActions::Installed() == nullptr) {
    EditingActions::Install(std::make_unique<NodeEditingActions>());
  }
}

Node* NodeEditingActions::CreateNode(const std::string&, Node*, Node*) {
  return nullptr;
}

void NodeEditingActions::DeleteNode(Node* note) {
  if (note != nullptr) note->PostAction(std::make_unique<NodeDeleteAction>(note));
}

// A selection's edits go to the document of its first note, which holds them all.
void NodeEditingActions::DeleteSelection(const NodeVector& notes) {
  if (Node* first = FirstOf(notes)) first->PostAction(std::make_unique<BundleDeleteAction>(notes));
}

void NodeEditingActions::DuplicateSelection(const NodeVector& notes) {
  if (Node* first = FirstOf(notes)) {
    first->PostAction(std::make_unique<BundleDuplicateAction>(notes));
  }
}

void NodeEditingActions::EditLink(Link*, const LinkRecord&) {}

void NodeEditingActions::DeleteLink(Link*) {}

void NodeEditingActions::Rename(Node* note, const std::string& name) {
  if (note != nullptr) note->PostAction(std::make_unique<RenameAction>(note, name));
}

void NodeEditingActions::MoveNode(Node* note, Node* parent, double x, double y) {
  // Only the note is checked here; a null parent goes on to the action as it is.
  if (note != nullptr) note->PostAction(std::make_unique<NodeMoveAction>(note, parent, x, y));
}

void NodeEditingActions::MoveNode(Node* note, Node* parent, Node* after) {
  if (note != nullptr) note->PostAction(std::make_unique<NodeMoveAction>(note, parent, after));
}

void NodeEditingActions::DuplicateNode(Node* note, Node* parent, double x, double y) {
  if (note == nullptr || parent == nullptr) return;
  // The copy belongs under the parent, so the parent posts the edit, whereas a move is posted by
  // the moved note.
  parent->PostAction(std::make_unique<NodeDuplicateAction>(note, parent, x, y));
}

void NodeEditingActions::DuplicateNode(Node* note, Node* parent, Node* after) {
  if (note == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<NodeDuplicateAction>(note, parent, after));
}

// Specs that are not the program's (a test's) make nothing.
void NodeEditingActions::MakeNote(const NoteCreationSpec& spec, Node* parent, Node* after,
                                  double x, double y) {
  // The cast is needed because the action takes the concrete spec, whose settings the general
  // interface does not carry. A null elder sibling is not refused; it is passed on to the action.
  const auto* settings = dynamic_cast<const NodeSpec*>(&spec);
  if (settings == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<MakeNoteAction>(*settings, parent, after, x, y));
}

void NodeEditingActions::MakeAgent(const AgentCreationSpec& spec, Node* parent, Node* after,
                                   double x, double y) {
  const auto* settings = dynamic_cast<const AgentSpec*>(&spec);
  if (settings == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<MakeAgentAction>(*settings, parent, after, x, y));
}

void NodeEditingActions::MakeAdornment(const AdornmentCreationSpec& spec, Node* parent,
                                       Node* after, double x, double y, double width,
                                       double height) {
  const auto* settings = dynamic_cast<const AdornmentSpec*>(&spec);
  if (settings == nullptr || parent == nullptr) return;
  // The size travels beside the spec, since the action keeps width and height apart from the
  // adornment's settings.
  parent->PostAction(
      std::make_unique<MakeAdornmentAction>(*settings, parent, after, x, y, width, height));
}

void NodeEditingActions::NoteFromText(Node*, long, long, NoteView*) {}

void NodeEditingActions::NoteFromText(Node*, Node*, long, long, NoteView*) {}

void NodeEditingActions::MoveBundle(Node* note, const NodeVector& bundle, Node* parent,
                                    Node* elder, double x, double y) {
  if (note == nullptr || parent == nullptr) return;
  // The note that leads the bundle posts the move. The bundle itself is not checked here, so an
  // empty one reaches the action too.
  note->PostAction(std::make_unique<BundleMoveAction>(note, bundle, parent, elder, x, y));
}

void NodeEditingActions::MoveBundle(Node* note, const NodeVector& bundle, Node* parent,
                                    Node* after) {
  if (note == nullptr || parent == nullptr) return;
  note->PostAction(std::make_unique<BundleMoveAction>(note, bundle, parent, after));
}

void NodeEditingActions::DuplicateBundle(Node* note, const NodeVector& bundle, Node* parent,
                                         double x, double y) {
  if (note == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<BundleDuplicateAction>(note, bundle, parent, x, y));
}

void NodeEditingActions::DuplicateBundle(Node* note, const NodeVector& bundle, Node* parent,
                                         Node* after) {
  if (note == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<BundleDuplicateAction>(note, bundle, parent, after));
}

void NodeEditingActions::AliasBundle(Node* note, const NodeVector& bundle, Node* parent, double x,
                                     double y) {
  if (note == nullptr || parent == nullptr) return;
  // Aliases are new items under the parent, so they are posted there, as duplicates are.
  parent->PostAction(std::make_unique<BundleAliasAction>(note, bundle, parent, x, y));
}

void NodeEditingActions::AliasBundle(Node* note, const NodeVector& bundle, Node* parent,
                                     Node* after) {
  if (note == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<BundleAliasAction>(note, bundle, parent, after));
}

void NodeEditingActions::EditNote(Node* note, bool flag) {
  if (note == nullptr) return;
  // The dialog works on this local spec, filled from the note, and the note itself is changed only
  // by the action.
  NodeSpec spec(note);
  // Must be set before Ask, so that the dialog runs with it.
  spec.allowSeparator = flag;
  if (spec.Ask(note->GetHypertext())) {
    // The action builds a second spec from the note for undo, so the note must still hold its old
    // values here. The action keeps its own copy of the new spec, which lets this local one go.
    note->PostAction(std::make_unique<ModifyNoteAction>(note, spec));
  }
}

void NodeEditingActions::EditAdornment(Node* adornment) {
  if (adornment == nullptr) return;
  AdornmentSpec spec(adornment);
  // A cancelled dialog posts nothing, so it leaves no step to undo.
  if (spec.Ask(adornment->GetHypertext())) {
    adornment->PostAction(std::make_unique<ModifyAdornmentAction>(adornment, spec));
  }
}

void NodeEditingActions::ModifyAgent(Node* agent) {
  if (agent == nullptr) return;
  AgentSpec spec(agent);
  if (spec.Ask(agent->GetHypertext())) {
    // As with notes, the old settings are read from the agent when the action is built; writing
    // the spec into the agent before this would make undo restore the new ones.
    agent->PostAction(std::make_unique<ModifyAgentAction>(agent, spec));
  }
}

void NodeEditingActions::CleanUpNow(Node* container, double spacing, bool) {
  // Unlike the other edits, this one is run by a direct call and is not posted through the
  // container here. The flag has no effect.
  NodeCleanupAction::CleanUpNow(container, spacing);
}

void NodeEditingActions::ResizeNode(Node* note, double width, double height, const SPoint& from,
                                    const SPoint& to, double scale) {
  if (note == nullptr) return;
  note->PostAction(std::make_unique<ResizeAction>(note, width, height, to, from, scale));
}
