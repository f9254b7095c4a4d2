/*
 * Runs a stamp's action text on a note, compiling it afresh at each application; ApplyTo filters
 * out null before the virtual DoApply.
 */
#include "model/Stamp.h"

#include "model/Action.h"
#include "model/Node.h"

Stamp::Stamp(std::string name, std::string action)
    : name_(std::move(name)), action_(std::move(action)) {}

void Stamp::ApplyTo(Node* note) const {
  if (note != nullptr) DoApply(note);
}

void Stamp::DoApply(Node* note) const {
  if (note == nullptr) return;
  Action::Create(note->GetHypertext(), action_)->Apply(note, {});
  note->Changed(kChangeDisplay | kChangeAdornment);
}
