/*
 * Reads the old width and height at construction, then runs redo and undo through the same Size
 * call with new and old values swapped.
 */
#include "actions/edits/notes/ResizeAction.h"

#include "model/notes/Node.h"

ResizeAction::ResizeAction(Node* note, double width, double height, const SPoint& newTopLeft,
                           const SPoint& oldTopLeft, double scale)
    : NodeAction(note, kResize),
      newWidth_(width),
      newHeight_(height),
      newTopLeft_(newTopLeft),
      oldTopLeft_(oldTopLeft),
      scale_(scale) {
  SetNode(note);
  if (note == nullptr) return;
  oldWidth_ = note->GetDouble("Width");
  oldHeight_ = note->GetDouble("Height");
}

void ResizeAction::Size(double width, double height, const SPoint& topLeft,
                        const SPoint& otherTopLeft) {
  Node* note = GetNode();
  if (!InDocument(note)) return;
  note->SetDouble("Width", width);
  note->SetDouble("Height", height);
  note->Changed(kResized);
  // A scale of 0 would put the note at infinity.
  if (topLeft == otherTopLeft || scale_ == 0) return;
  // A corner at 120, 60 with a scale of 2 moves the note to map position 60, 30. Equal corners
  // return above in both directions, so a plain resize leaves the position alone.
  note->DoMoveToInternal(note->Father(), note->ElderBrother(), topLeft.h / scale_,
                         topLeft.v / scale_);
}

void ResizeAction::RedoSelf() {
  Size(newWidth_, newHeight_, newTopLeft_, oldTopLeft_);
}

void ResizeAction::UndoSelf() {
  Size(oldWidth_, oldHeight_, oldTopLeft_, newTopLeft_);
}
