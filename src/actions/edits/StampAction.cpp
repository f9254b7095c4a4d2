/*
 * Runs a compiled stamp over each note and can put the notes' own values back. StartDo must come
 * before DoOne, which uses compiled_, and FinishDo releases it; before_ outlives the pass for
 * undo.
 */
#include "actions/edits/StampAction.h"

#include <algorithm>

#include "model/agents/Action.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

StampAction::StampAction(const NodeVector& notes, const Stamp& stamp)
    : NodeBundleAction(notes, kStamp, false, false), stamp_(stamp) {}

// Defined here because destroying the unique_ptr needs the complete Action type, which the header
// only declares.
StampAction::~StampAction() = default;

void StampAction::StartDo() { compiled_ = stamp_.Compile(GetDocument()); }

void StampAction::DoOne(Node* note) {
  if (note == nullptr) return;
  // The record must precede the stamp. A redo replaces the earlier record with the current values.
  before_[note] = OwnValues(note);
  Stamp::DoApply(note, *compiled_);
}

void StampAction::FinishDo() { compiled_.reset(); }

void StampAction::UndoOne(Node* note) {
  const auto record = before_.find(note);
  if (note != nullptr && record != before_.end()) Restore(note, record->second);
}

StampAction::Values StampAction::OwnValues(const Node* note) {
  Values values;
  for (const auto& [attribute, value] : note->Properties()) {
    if (value != nullptr) values.emplace_back(attribute, value->Clone());
  }
  return values;
}

void StampAction::Restore(Node* note, const Values& values) {
  // Additions are collected first, since removing them inside the loop would alter the properties
  // being walked.
  std::vector<const Attribute*> added;
  for (const auto& property : note->Properties()) {
    const Attribute* attribute = property.first;
    const bool recorded = std::any_of(values.begin(), values.end(), [&](const auto& entry) {
      return entry.first->Name() == attribute->Name();
    });
    if (!recorded) added.push_back(attribute);
  }
  for (const Attribute* attribute : added) note->Remove(attribute);
  for (const auto& [attribute, value] : values) {
    const Value* now = note->DoGetImmediate(attribute);
    // A clone is written so that the record stays whole for a later undo.
    if (now == nullptr || !now->equal(*value)) note->Set(attribute, value->Clone());
  }
}
