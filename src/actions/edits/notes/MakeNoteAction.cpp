/*
 * Creates a note for MakeAction and, through Shown, opens its text when the note asks for that.
 * Make runs once, Shown after every successful redo.
 */
#include "actions/edits/notes/MakeNoteAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "model/document/Hypertext.h"
#include "model/notes/CNode.h"
#include "model/seams/NoteView.h"

MakeNoteAction::MakeNoteAction(const NodeSpec& form, Node* parent, Node* after, double x,
                               double y)
    : MakeAction(parent, after, x, y, kMakeNote), spec_(form) {}

Node* MakeNoteAction::Make(Node* parent, Node* after, double x, double y) {
  Node* note = CNode::Create(spec_, parent, after, x, y);
  // A note without a prototype keeps the size it was created with.
  if (Node* prototype = note->GetPrototype()) {
    note->SetDouble("Height", prototype->GetDouble("Height"));
    note->SetDouble("Width", prototype->GetDouble("Width"));
  }
  note->Select();
  note->Changed(kChangeAdornment);
  return note;
}

void MakeNoteAction::Shown(Node* made) {
  if (!made->OpenTextImmediately()) return;
  Hypertext* document = made->GetHypertext();
  // Without a document or a view maker no window is opened, and the note is still made.
  OpenViews* views = document != nullptr ? document->ViewMaker() : nullptr;
  if (views == nullptr) return;
  if (NoteView* window = views->OpenView(Node::kTextView, made)) window->SelectTextPane();
}
