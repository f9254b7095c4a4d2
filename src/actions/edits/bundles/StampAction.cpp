/*
 * Runs a stamp over the bundle's notes in passes: StartDo prepares the action, DoOne records a
 * note's own values and then changes it, and FinishDo lets the compiled action go. StartDo has to
 * come first, because DoOne dereferences compiled_ whenever no exact value is set. The records in
 * before_ outlive the pass, and UndoOne hands them to Restore.
 */
#include "actions/edits/bundles/StampAction.h"

#include <algorithm>

#include "foundation/changes/ChangeKinds.h"
#include "model/agents/Action.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

StampAction::StampAction(const NodeVector& notes, const Stamp& stamp)
    : NodeBundleAction(notes, kStamp, false, false), stamp_(stamp) {}

StampAction::StampAction(const NodeVector& notes, const std::string& attribute, const std::string& value)
    : NodeBundleAction(notes, kStamp, false, false), exact_(Exact{attribute, value}) {}

StampAction::~StampAction() = default;

void StampAction::StartDo() {
  // With an exact value nothing is compiled and compiled_ stays null; DoOne returns before it
  // would use it.
  if (!exact_) compiled_ = stamp_.Compile(GetDocument());
}

void StampAction::DoOne(Node* note) {
  if (note == nullptr) return;
  // Recorded before either way of stamping, or undo would write back the stamped values. A redo
  // replaces the record with the values of that moment.
  before_[note] = OwnValues(note);
  if (exact_) return StampExactly(note);
  Stamp::DoApply(note, *compiled_);
}

void StampAction::StampExactly(Node* note) const {
  const std::string& name = exact_->attribute;
  const Attribute* attribute = note->GetAttribute(name);
  if (attribute == nullptr || !attribute->IsValid() || !attribute->IsEditable()) return;
  // Kept to compare with the text afterwards: stamping "red" over "red" does not call
  // HasBeenModified, though both change notices still go out.
  const std::string before = note->GetExactString(attribute);
  if (attribute->IsSet()) {
    note->SetSet(name, exact_->value);
  } else {
    note->Set(attribute, exact_->value);
  }
  if (note->GetExactString(attribute) != before) note->HasBeenModified();
  note->ChangedAttribute(name);
  note->Changed(kChangeDisplay | kChangeAdornment);
}

void StampAction::FinishDo() { compiled_.reset(); }

void StampAction::UndoOne(Node* note) {
  const auto record = before_.find(note);
  if (note != nullptr && record != before_.end()) Restore(note, record->second);
}

StampAction::Values StampAction::OwnValues(const Node* note) {
  Values values;
  // Values are cloned, so the record shares nothing with the note that is about to change.
  for (const auto& [attribute, value] : note->Properties()) {
    if (value != nullptr) values.emplace_back(attribute, value->Clone());
  }
  return values;
}

void StampAction::Restore(Node* note, const Values& values) {
  // Gathered first and removed afterwards, so that no property is removed while Properties() is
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
    // If the note had Color red and the stamp made it blue and added Width, Width is removed above
    // and Color is set to red here. The note gets a clone, and the record keeps its own value.
    const Value* now = note->DoGetImmediate(attribute);
    if (now == nullptr || !now->equal(*value)) note->Set(attribute, value->Clone());
  }
}
