/*
 * Reads ask the note first and fall back on the default held here; writes and removals are handed
 * to the note, which keeps the values. A new default therefore reaches notes without a value at
 * once, except where NewlyCreated has fixed a date into the note.
 */
#include "model/attributes/BasicAttribute.h"

#include <typeinfo>

#include "foundation/changes/DocumentEdits.h"
#include "foundation/core/Failure.h"
#include "model/notes/Node.h"

namespace {
// The date 0 is what NewlyCreated takes for never, so a date attribute with an untouched default
// writes nothing into new notes.
OwnedValue InitialDefault(int type) {
  switch (type) {
    case Value::kBoolean:
      return Value::ForBoolean(false);
    case Value::kDate:
      return Value::ForDate(std::int64_t{0});
    case Value::kNumber:
      return Value::ForInt(0);
    default:
      return Value::Create(std::string());
  }
}
}  // namespace

BasicAttribute::BasicAttribute(const std::string& name, Attribute* category, bool editable,
                               int type)
    : Attribute(name, category, type), default_(InitialDefault(type)) {
  SetEditable(editable);
}

const Value* BasicAttribute::ValueFor(const Node* note) const {
  const Value* value = ImmediateValue(note);
  return value != nullptr ? value : GetDefaultValue(note);
}

const Value* BasicAttribute::ImmediateValue(const Node* note) const {
  return note != nullptr ? note->DoGet(this) : nullptr;
}

void BasicAttribute::Set(Node* note, OwnedValue value) const {
  if (note == nullptr) throw Failure::Code(kAssertionFailed, "setting a value needs a note");
  note->DoSet(this, std::move(value));
}

void BasicAttribute::Remove(Node* note) const {
  if (note != nullptr) note->DoRemove(this);
}

// Every note without a value of its own reads the new default.
void BasicAttribute::SetDefault(OwnedValue value) {
  default_ = std::move(value);
  // Counted as an edit of values although no note was touched, so that kept sort orders notice it.
  ValueEdits().Add();
  DocumentEdits::AddOther();
}

bool BasicAttribute::IsStoredOnly() const {
  return typeid(*this) == typeid(BasicAttribute);
}

void BasicAttribute::NewlyCreated(Node* note) {
  ThrowIfNot(note != nullptr, "a new note is needed");
  if (note->IsAlias()) return;
  if (GetType() == Value::kNumber && IsSequential()) {
    // Runs for sequential numbers without first checking for an inherited value, unlike the date
    // case below.
    InitializeSequentialValue(note);
  } else if (GetType() == Value::kDate && ImmediateValue(note) == nullptr) {
    const Value* fallback = GetDefaultValue(note);
    if (fallback != nullptr && fallback->AsDate() != 0) {
      // From here on the note has its own date, and a later SetDefault no longer changes it.
      Set(note, Value::ForDate(fallback->AsDate()));
    }
  }
}

const Value* BasicAttribute::Hold(OwnedValue value) const {
  // Destroys the previous answer, whichever note it was for, so a pointer from an earlier read
  // must not be used after this.
  held_ = std::move(value);
  return held_.get();
}
