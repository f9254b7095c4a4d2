// The document's editing commands: they reach the document when no view
// before it in the commander chain took them, and act on the selected note.
#include <memory>

#include "actions/edits/NodePromoteAction.h"
#include "document/HypertextDoc.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"

namespace {

constexpr CommandT kCopy = 13;
constexpr CommandT kPaste = 14;
constexpr CommandT kNewSibling = 1045;
constexpr CommandT kNewChild = 1046;
constexpr CommandT kPromoteChildren = 1067;
constexpr CommandT kDemoteSiblings = 1068;

bool HasSelection(Hypertext* model, const Node* selected) {
  SelectionPolicy* selection = model != nullptr ? model->Selection() : nullptr;
  return selected != nullptr || (selection != nullptr && selection->SelectionCount() != 0);
}

}  // namespace

bool HypertextDoc::ObeyEditingCommand(CommandT command, void* ioParam) {
  Hypertext* model = GetHypertext();
  Node* selected = SelectedNote();
  switch (command) {
    case kCopy:
      if (model != nullptr) model->Copy();
      return true;
    case kPaste:
      if (model == nullptr) return true;
      if (selected != nullptr && selected->Father() != nullptr) {
        model->DoPaste(selected->Father(), selected);
      } else {
        model->DoPaste(model->Root(), model->Root()->YoungestSon());
      }
      return true;
    case kNewSibling:
    case kNewChild: {
      // The command's parameter names the note, when the sender gives one; a
      // note this document does not hold is not acted on.
      Node* note = ioParam != nullptr ? static_cast<Node*>(ioParam) : selected;
      if (model == nullptr || note == nullptr || !model->HasNode(note)) return true;
      if (command == kNewSibling) {
        model->CreateSiblingFor(note, nullptr);
      } else {
        model->CreateChildFor(note, nullptr);
      }
      return true;
    }
    case kPromoteChildren:
      if (model != nullptr && selected != nullptr && CanEdit()) {
        model->PostAction(std::make_unique<NodePromoteAction>(selected));
      }
      return true;
    case kDemoteSiblings:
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
  const bool inner = selected != nullptr && model != nullptr && selected != model->Root();
  switch (command) {
    case kCopy:
      enabled = HasSelection(model, selected);
      return true;
    case kPaste:
      enabled = editable;
      return true;
    case kNewSibling:
    case kNewChild:
      enabled = editable && selected != nullptr;
      return true;
    case kPromoteChildren:
      enabled = editable && inner && selected->HasChildren();
      return true;
    case kDemoteSiblings:
      enabled = editable && inner && selected->Brother() != nullptr &&
                selected->AcceptsDrop(selected->Brother());
      return true;
    default:
      return false;
  }
}
