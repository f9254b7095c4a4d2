/*
 * Writes shape and name alignment as a pair, since the alignment depends on the shape in effect.
 * Both are recorded at construction, and undo restores them without working the alignment out
 * again.
 */
#include "actions/edits/bundles/BundleShapeAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "model/notes/Node.h"

namespace {

constexpr const char* kShapeName = "Shape";
constexpr const char* kAlignment = "NameAlignment";

}  // namespace

BundleShapeAction::BundleShapeAction(const NodeVector& notes, const std::string& shape)
    : NodeBundleAction(notes, kShape, false, false), shape_(shape) {
  for (Node* note : Notes()) {
    if (note == nullptr) continue;
    records_.emplace(note,
                     std::make_pair(note->GetString(kShapeName), note->GetString(kAlignment)));
  }
}

std::string BundleShapeAction::AlignmentFor(const std::string& shape) const {
  for (const char* round : {"oval", "diamond", "lozenge", "lotus"}) {
    if (shape == round) return "center";
  }
  return "left";
}

void BundleShapeAction::DoOne(Node* note) {
  if (note == nullptr) return;
  std::string shape = shape_;
  if (shape == "normal") {
    note->Remove(kShapeName);
    // Read after the removal, so this is the inherited shape: if that is "oval", the name is
    // centered, although the shape asked for was "normal".
    shape = note->GetString(kShapeName);
  } else {
    note->Set(kShapeName, shape);
  }
  note->Set(kAlignment, AlignmentFor(shape));
  // The map's appearance of the note.
  note->Changed(kChangeAdornment);
}

void BundleShapeAction::UndoOne(Node* note) {
  const auto record = records_.find(note);
  if (record == records_.end()) return;
  note->Set(kShapeName, record->second.first);
  note->Set(kAlignment, record->second.second);
  // Sent after both values are back, so that a redraw sees a matching pair.
  note->Changed(kChangeAdornment);
}
