/*
 * Takes a snapshot of three shadow values per note at construction; redo writes one shared setting
 * and undo the snapshot, both through SetShadow.
 */
#include "actions/edits/bundles/BundleShadowAction.h"

#include "model/notes/Node.h"

BundleShadowAction::BundleShadowAction(const NodeVector& notes, bool shadow, std::int32_t distance,
                                       std::int32_t blur)
    : NodeBundleAction(notes, kShadow, false, false), shadow_{shadow, distance, blur} {
  for (Node* note : Notes()) {
    if (note == nullptr) continue;
    // The three values are captured together, because redo overwrites all of them even when only
    // the switch differs.
    records_.emplace(note, Shadow{note->GetBoolean("Shadow"), note->GetLong("ShadowDistance"),
                                  note->GetLong("ShadowBlur")});
  }
}

void BundleShadowAction::SetShadow(Node* note, const Shadow& shadow) {
  note->SetBoolean("Shadow", shadow.on);
  note->SetLong("ShadowDistance", shadow.distance);
  note->SetLong("ShadowBlur", shadow.blur);
}

void BundleShadowAction::DoOne(Node* note) {
  if (note != nullptr) SetShadow(note, shadow_);
}

void BundleShadowAction::UndoOne(Node* note) {
  const auto record = records_.find(note);
  // A note without a record, such as null, is passed over.
  if (record != records_.end()) SetShadow(note, record->second);
}
