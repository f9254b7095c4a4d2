/*
 * Turns editing requests into undoable actions and posts them through a note, whose PostAction
 * hands them to the undo stack. The methods keep no state between calls: each checks its
 * arguments, builds an action and posts it. Notes made or copied under a given parent are posted
 * to that parent, while changes, moves and removals go to the note concerned. A request without
 * the note it would be posted to is dropped, returning null or false where there is a result.
 * Edits through a form ask first and post only if Ask returns true.
 */
#include "actions/edits/notes/NodeEditingActions.h"

#include <memory>

#include "actions/edits/bundles/BundleAliasAction.h"
#include "actions/edits/bundles/BundleDeleteAction.h"
#include "actions/edits/bundles/BundleDuplicateAction.h"
#include "actions/edits/bundles/BundleMoveAction.h"
#include "actions/edits/notes/MakeAdornmentAction.h"
#include "actions/edits/notes/MakeAgentAction.h"
#include "actions/edits/notes/MakeNoteAction.h"
#include "actions/edits/notes/ModifyAction.h"
#include "actions/edits/links/CreateLinkAction.h"
#include "actions/edits/links/DeleteLinkAction.h"
#include "actions/edits/notes/HoistAction.h"
#include "actions/edits/links/LinkEditAction.h"
#include "actions/edits/notes/NodeCleanupAction.h"
#include "actions/edits/notes/NodeCreateAction.h"
#include "actions/edits/notes/NodeDeleteAction.h"
#include "actions/edits/notes/NodeDuplicateAction.h"
#include "actions/edits/notes/NodeMoveAction.h"
#include "actions/edits/notes/NodePasteAction.h"
#include "actions/edits/notes/NodePromoteAction.h"
#include "actions/edits/notes/NoteAction.h"
#include "actions/edits/notes/RenameAction.h"
#include "actions/edits/notes/ResizeAction.h"
#include "actions/edits/notes/TovraNoteAction.h"
#include "model/links/Link.h"
#include "model/links/LinkRecord.h"
#include "model/seams/NoteView.h"
#include "model/notes/Node.h"

namespace {
// Passes over null entries. An empty list, or one holding only nulls, gives null, and the
// selection's edit is then not posted.
Node* FirstOf(const NodeVector& notes) {
  for (Node* note : notes) {
    if (note != nullptr) return note;
  }
  return nullptr;
}
}  // namespace

void NodeEditingActions::InstallUnlessInstalled() {
  // An object installed earlier is kept, so calling this again does not replace it.
  if (EditingActions::Installed() == nullptr) {
    EditingActions::Install(std::make_unique<NodeEditingActions>());
  }
}

Node* NodeEditingActions::PostCreation(Node* parent, std::unique_ptr<NodeCreateAction> action) {
  // An action refused here is destroyed without having been done, so it holds no note to delete.
  if (parent == nullptr) return nullptr;
  // The undo stack keeps the action, which lives on while it holds the note.
  NodeCreateAction* posted = action.get();
  // The action pointer is empty after this move; only the pointer taken above still reaches the
  // object. The note can be returned only because posting does the action, as CreatedNode is null
  // before the first doing.
  parent->PostAction(std::move(action));
  return posted->CreatedNode();
}

Node* NodeEditingActions::CreateNode(const std::string& name, Node* parent, Node* after) {
  return CreateNode(name, parent, after, nullptr);
}

Node* NodeEditingActions::CreateNode(const std::string& name, Node* parent, Node* after,
                                     NoteView* view) {
  // The action is built before PostCreation checks the parent, so its constructors have to accept
  // a null one.
  return PostCreation(parent, std::make_unique<NodeCreateAction>(name, parent, after, view));
}

Node* NodeEditingActions::CreateNode(const std::string& name, Node* parent, double x, double y) {
  return PostCreation(parent, std::make_unique<NodeCreateAction>(name, parent, x, y, nullptr));
}

void NodeEditingActions::PasteNotes(const std::string& clip, Node* parent, Node* after) {
  if (parent != nullptr) parent->PostAction(std::make_unique<NodePasteAction>(clip, parent, after));
}

void NodeEditingActions::PasteText(const std::string& text, const Bytes* style, Node* parent,
                                   Node* after) {
  if (parent == nullptr) return;
  parent->PostAction(std::make_unique<NodePasteAction>(text, style, parent, after));
}

// Takes the note over in any case: when the parent is null, the note is destroyed with the
// argument.
void NodeEditingActions::PasteNote(std::unique_ptr<Node> note, Node* parent, Node* after) {
  if (parent == nullptr || note == nullptr) return;
  parent->PostAction(std::make_unique<NodePasteAction>(std::move(note), parent, after));
}

void NodeEditingActions::DeleteNode(Node* note) {
  // The check has to come before the action is built, since its constructor reads the note's
  // father.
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

void NodeEditingActions::EditLink(Link* link, const LinkRecord& record) {
  // A link is edited through its source note, which has the PostAction this needs; a null link and
  // one without a source are both dropped.
  Node* source = link != nullptr ? link->SourceNode() : nullptr;
  if (source == nullptr) return;
  // The values are matched by position, so their order must follow the fields of
  // LinkEditAction::Values. Two of the same type swapped here would still compile.
  const LinkEditAction::Values values{record.name,  record.guard,    record.url, record.target,
                                      record.title, record.cssClass, record.style};
  source->PostAction(std::make_unique<LinkEditAction>(link, values));
}

void NodeEditingActions::DeleteLink(Link* link) {
  Node* source = link != nullptr ? link->SourceNode() : nullptr;
  if (source != nullptr) source->PostAction(std::make_unique<DeleteLinkAction>(link));
}

void NodeEditingActions::Rename(Node* note, const std::string& name) {
  if (note != nullptr) note->PostAction(std::make_unique<RenameAction>(note, name));
}

void NodeEditingActions::MoveNode(Node* note, Node* parent, double x, double y) {
  // Only the note is checked; a null parent is passed on to NodeMoveAction.
  if (note != nullptr) note->PostAction(std::make_unique<NodeMoveAction>(note, parent, x, y));
}

void NodeEditingActions::MoveNode(Node* note, Node* parent, Node* after) {
  if (note != nullptr) note->PostAction(std::make_unique<NodeMoveAction>(note, parent, after));
}

void NodeEditingActions::DuplicateNode(Node* note, Node* parent, double x, double y) {
  if (note == nullptr || parent == nullptr) return;
  // Posted to the parent because the copy lives in the parent's document, which may differ from
  // the note's. The copy is already placed when the action is constructed, before PostAction is
  // called.
  parent->PostAction(std::make_unique<NodeDuplicateAction>(note, parent, x, y));
}

void NodeEditingActions::DuplicateNode(Node* note, Node* parent, Node* after) {
  if (note == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<NodeDuplicateAction>(note, parent, after));
}

// Forms that are not the program's (a test's) make nothing.
void NodeEditingActions::MakeNote(const NoteCreationSpec& form, Node* parent, Node* after,
                                  double x, double y) {
  // Casting the address gives null for a form of another type; casting the reference would throw
  // instead.
  const auto* settings = dynamic_cast<const NodeSpec*>(&form);
  if (settings == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<MakeNoteAction>(*settings, parent, after, x, y));
}

void NodeEditingActions::MakeAgent(const AgentCreationSpec& form, Node* parent, Node* after,
                                   double x, double y) {
  const auto* settings = dynamic_cast<const AgentSpec*>(&form);
  if (settings == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<MakeAgentAction>(*settings, parent, after, x, y));
}

void NodeEditingActions::MakeAdornment(const AdornmentCreationSpec& form, Node* parent,
                                       Node* after, double x, double y, double width,
                                       double height) {
  const auto* settings = dynamic_cast<const AdornmentSpec*>(&form);
  if (settings == nullptr || parent == nullptr) return;
  parent->PostAction(
      std::make_unique<MakeAdornmentAction>(*settings, parent, after, x, y, width, height));
}

void NodeEditingActions::NoteFromText(Node* note, long start, long length, NoteView* view) {
  // A note without a father makes nothing. The overload below is given its parent and so needs no
  // such test.
  if (note == nullptr || note->Father() == nullptr) return;
  note->PostAction(std::make_unique<TovraNoteAction>(note, start, length, view));
}

void NodeEditingActions::NoteFromText(Node* parent, Node* after, long start, long length,
                                      NoteView* view) {
  if (parent == nullptr) return;
  parent->PostAction(std::make_unique<TovraNoteAction>(parent, after, start, length, view));
}

void NodeEditingActions::NoteFromTextInNotes(Node* note, long start, long length) {
  if (note == nullptr || note->Father() == nullptr) return;
  note->PostAction(std::make_unique<NoteAction>(note, start, length));
}

void NodeEditingActions::MoveBundle(Node* note, const NodeVector& bundle, Node* parent,
                                    Node* elder, double x, double y) {
  if (note == nullptr || parent == nullptr) return;
  // A bundle's move is posted to the note, while the duplicates and aliases below are posted to
  // the parent that receives them. The bundle itself is passed on unchecked.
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
  // The parent's document gains the aliases, so the edit is posted there and not to the note's
  // document.
  parent->PostAction(std::make_unique<BundleAliasAction>(note, bundle, parent, x, y));
}

void NodeEditingActions::AliasBundle(Node* note, const NodeVector& bundle, Node* parent,
                                     Node* after) {
  if (note == nullptr || parent == nullptr) return;
  parent->PostAction(std::make_unique<BundleAliasAction>(note, bundle, parent, after));
}

void NodeEditingActions::EditNote(Node* note, bool flag) {
  if (note == nullptr) return;
  NodeSpec form(note);
  // Has to be set before Ask, so that it is in force while the form is being answered.
  form.allowSeparator = flag;
  if (form.Ask(note->GetHypertext())) {
    // The action builds its own form of the old values from the note, so nothing may be written to
    // the note before this point; the answers are held only in the form.
    note->PostAction(std::make_unique<ModifyNoteAction>(note, form));
  }
}

void NodeEditingActions::EditAdornment(Node* adornment) {
  if (adornment == nullptr) return;
  AdornmentSpec form(adornment);
  // As with a note, a false answer leaves the adornment as it was and adds nothing to the undo
  // stack.
  if (form.Ask(adornment->GetHypertext())) {
    adornment->PostAction(std::make_unique<ModifyAdornmentAction>(adornment, form));
  }
}

void NodeEditingActions::ModifyAgent(Node* agent) {
  if (agent == nullptr) return;
  // The form starts from the agent's present settings, so whatever is left untouched in it is
  // written back unchanged.
  AgentSpec form(agent);
  if (form.Ask(agent->GetHypertext())) {
    agent->PostAction(std::make_unique<ModifyAgentAction>(agent, form));
  }
}

std::vector<EditingActions::GridPlace> NodeEditingActions::GridPlaces(Node* container,
                                                                      double spacing) {
  // Nothing is posted, so the caller has to apply the places itself. A null container gives an
  // empty list.
  return NodeCleanupAction::GridPlaces(container, spacing);
}

void NodeEditingActions::ResizeNode(Node* note, double width, double height, const SPoint& from,
                                    const SPoint& to, double scale) {
  if (note == nullptr) return;
  note->PostAction(std::make_unique<ResizeAction>(note, width, height, to, from, scale));
}

bool NodeEditingActions::PromoteChildren(Node* note) {
  // Without children there is nothing to promote, and false tells the caller that no edit was
  // posted.
  if (note == nullptr || note->Son() == nullptr) return false;
  note->PostAction(std::make_unique<NodePromoteAction>(note));
  return true;
}

bool NodeEditingActions::DemoteSiblings(Node* note) {
  // Brother is the next sibling, so the last child gives false even when others come before it.
  if (note == nullptr || note->Brother() == nullptr) return false;
  note->PostAction(std::make_unique<NodeDemoteAction>(note));
  return true;
}

bool NodeEditingActions::Hoist(Node* note, NoteView* view) {
  // Unlike in CreateNode, where a null view is allowed, the view is required here.
  if (note == nullptr || view == nullptr) return false;
  note->PostAction(std::make_unique<HoistAction>(note, view));
  return true;
}

bool NodeEditingActions::Unhoist(NoteView* view) {
  // The caller gives no note, so the one the view is showing serves to post the edit; a view that
  // shows none gives false.
  Node* viewed = view != nullptr ? view->Viewing() : nullptr;
  if (viewed == nullptr) return false;
  viewed->PostAction(std::make_unique<UnhoistAction>(view));
  return true;
}

bool NodeEditingActions::CreateLink(const LinkRecord& record) {
  // Posting needs a Node, so a source that is null or of another type gives false, as does a
  // missing destination. True means that the edit was posted.
  auto* source = dynamic_cast<Node*>(record.source);
  if (source == nullptr || record.dest == nullptr) return false;
  source->PostAction(std::make_unique<CreateLinkAction>(record));
  return true;
}
