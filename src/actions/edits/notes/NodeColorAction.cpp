/*
 * Keeps the old and new colour, as channels or as a name, and writes one of them through Paint,
 * which does nothing once the note has left the document.
 */
#include "actions/edits/notes/NodeColorAction.h"

#include "model/notes/Node.h"

NodeColorAction::NodeColorAction(Node* note, const PColor& color)
    : NodeAction(note, kColor), newColor_(color.Channels()), byName_(false) {
  // The base class has replaced an alias by its original; this puts the alias back, so its own
  // colour is read and changed.
  SetNode(note);
  if (note != nullptr) oldColor_ = note->GetColor().Channels();
}

NodeColorAction::NodeColorAction(Node* note, const std::string& colorName)
    : NodeAction(note, kColor), newName_(colorName), byName_(true) {
  SetNode(note);
  if (note != nullptr) oldName_ = note->GetString("Color");
}

void NodeColorAction::Paint(const RGBColor& color, const std::string& name) {
  Node* note = GetNode();
  if (!InDocument(note)) return;
  if (byName_) {
    note->SetColor(name);
  } else {
    note->SetColor(PColor(color));
  }
}

void NodeColorAction::RedoSelf() {
  Paint(newColor_, newName_);
}

void NodeColorAction::UndoSelf() {
  Paint(oldColor_, oldName_);
}
