// The document's editing commands: they reach the document when no view
// before it in the commander chain took them, and act on the selected note.
#include <memory>

#include "actions/edits/notes/NodePromoteAction.h"
#include "document/DocumentCommands.h"
#include "document/HypertextDoc.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"

namespace {

// A selection can count notes while GetSelectedCell gives none, so the count is asked as well as
// the selected note.
bool HasSelection(Hypertext* model, const Node* selected) {
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  return selected != nullptr || (selection != nullptr && selection->SelectionCount() != 0);
}

}  // namespace

// True means the command belongs to this group, even if nothing could be done; ObeyCommand then
// stops looking. False is kept for commands of other groups.
bool HypertextDoc::ObeyEditingCommand(CommandT command, void* ioParam) {
  Hypertext* model = GetHypertext();
  Node* selected = SelectedNote();
  switch (command) {
    case cmd_Copy:
      if (model != nullptr) model->Copy();
      return true;
    case cmd_Paste:
      if (model == nullptr) return true;
      // A selected note with a father is pasted beside, under that father. With no selection, or
      // with the root selected, which has no father to paste under, the root itself becomes the
      // parent.
      if (selected != nullptr && selected->Father() != nullptr) {
        model->DoPaste(selected->Father(), selected);
      } else {
        model->DoPaste(model->Root(), model->Root()->YoungestSon());
      }
      return true;
    case cmd_NewSibling:
    case cmd_NewChild: {
      // The command's parameter names the note, when the sender gives one; a
      // note this document does not hold is not acted on.
      Node* note = ioParam != nullptr ? static_cast<Node*>(ioParam) : selected;
      // The parameter is cast unchecked, so a sender must pass a Node or null.
      if (model == nullptr || note == nullptr || !model->HasNode(note)) return true;
      if (command == cmd_NewSibling) {
        model->CreateSiblingFor(note, nullptr);
      } else {
        model->CreateChildFor(note, nullptr);
      }
      return true;
    }
    case cmd_PromoteChildren:
      if (model != nullptr && selected != nullptr && CanEdit()) {
        model->PostAction(std::make_unique<NodePromoteAction>(selected));
      }
      return true;
    case cmd_DemoteSiblings:
      if (model != nullptr && selected != nullptr && CanEdit()) {
        model->PostAction(std::make_unique<NodeDemoteAction>(selected));
      }
      return true;
    default:
      return false;
  }
}

bool HypertextDoc::FindEditingCommandStatus(CommandT command, bool& enabled) {
  Hypertext* model = GetHypertext();
  Node* selected = SelectedNote();
  const bool editable = model != nullptr && CanEdit();
  // Implies a model and a selected note, so the cases below may use selected once this has held.
  const bool inner = selected != nullptr && model != nullptr && selected != model->Root();
  switch (command) {
    case cmd_Copy:
      // Copying changes nothing in the document, so CanEdit is not asked.
      enabled = HasSelection(model, selected);
      return true;
    case cmd_Paste:
      enabled = editable;
      return true;
    case cmd_NewSibling:
    case cmd_NewChild:
      enabled = editable && selected != nullptr;
      return true;
    case cmd_PromoteChildren:
      enabled = editable && inner && selected->HasChildren();
      return true;
    case cmd_DemoteSiblings:
      // The brother is tested before AcceptsDrop is asked about it. A note with no next brother
      // has nothing to demote, and the command stays disabled.
      enabled = editable && inner && selected->Brother() != nullptr &&
                selected->AcceptsDrop(selected->Brother());
      return true;
    default:
      return false;
  }
}
