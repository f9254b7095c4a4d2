/*
 * Makes a text import undoable by recording the target before and after it, together with the
 * child notes it added. The first redo runs the import; later ones put the same notes back instead
 * of importing again. Undo hides those notes, and holding_ then marks them as the action's own
 * until a redo returns them.
 */
#include "document/import/ImportTextAction.h"

#include <set>

#include "document/import/ImportManager.h"
#include "foundation/changes/StChanges.h"
#include "model/notes/Node.h"

ImportTextAction::ImportTextAction(Node* target, std::string text)
    : NodeAction(target, kPaste), text_(std::move(text)) {
  SetNode(target);
}

ImportTextAction::~ImportTextAction() {
  // Unless undone, the notes belong to the document and must not be deleted here.
  if (!holding_) return;
  for (const Made& made : made_) delete made.note;
}

void ImportTextAction::Post(Node* target, const std::string& text) {
  if (target != nullptr) target->PostAction(std::make_unique<ImportTextAction>(target, text));
}

void ImportTextAction::RedoSelf() {
  Node* target = GetNode();
  if (!InDocument(target)) return;
  if (!firstDone_) {
    Import();
    return;
  }
  StChanges batch(target);
  if (holding_) {
    for (const Made& made : made_) {
      // Sibling order matters: a note's recorded elder may itself be a restored note, which must
      // already be in place.
      made.note->DoMoveToInternal(target, made.elder, made.x, made.y);
      made.note->Hide(false);
    }
    holding_ = false;
  }
  after_.Restore(*target);
}

void ImportTextAction::UndoSelf() {
  Node* target = GetNode();
  if (!InDocument(target)) return;
  StChanges batch(target);
  for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
    made->note->Hide(true);
  }
  holding_ = !made_.empty();
  before_.Restore(*target);
}

void ImportTextAction::Import() {
  Node* target = GetNode();
  // Children present beforehand are remembered so that undo touches only the new ones.
  std::set<const Node*> had;
  for (const Node* child = target->Son(); child != nullptr; child = child->Brother()) {
    had.insert(child);
  }
  before_ = NoteSnapshot(*target);
  ImportManager(text_, target);
  after_ = NoteSnapshot(*target);
  firstDone_ = true;
  for (Node* child = target->Son(); child != nullptr; child = child->Brother()) {
    if (had.contains(child)) continue;
    Made made{child, child->ElderBrother(), 0, 0};
    child->GetPosition(made.x, made.y);
    made_.push_back(made);
  }
}
