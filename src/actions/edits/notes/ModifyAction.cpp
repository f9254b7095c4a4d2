/*
 * Changes the settings of a note, agent or adornment by writing a whole form onto it. One template
 * serves all three: overloads of DescriptionOf pick the edit's name, and specializations of After
 * do what each kind needs once its form is set.
 */
#include "actions/edits/notes/ModifyAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/Failure.h"
#include "model/notes/Node.h"

namespace {
// Each item's original: an edit of an alias is an edit of the note.
Node* OriginalOf(Node* item) {
  return item != nullptr ? item->GetOriginal() : nullptr;
}

// The pointer only selects the overload by its type; the constructor passes null, and it is never
// read.
std::int16_t DescriptionOf(const NodeSpec*) {
  return NodeAction::kModifyNote;
}
std::int16_t DescriptionOf(const AgentSpec*) {
  return NodeAction::kModifyAgent;
}
std::int16_t DescriptionOf(const AdornmentSpec*) {
  return NodeAction::kModifyAdornment;
}
}  // namespace

// The old form is read from the original here, before anything is changed. With no item it is just
// a copy of the new form.
template <typename Form>
ModifyAction<Form>::ModifyAction(Node* item, const Form& form)
    : NodeAction(item, DescriptionOf(static_cast<const Form*>(nullptr))),
      item_(OriginalOf(item)),
      oldForm_(item_ != nullptr ? Form(item_) : form),
      newForm_(form) {
  if (item_ != nullptr) SetModel(item_->GetHypertext());
}

template <typename Form>
void ModifyAction<Form>::Apply(const Form& form) {
  ThrowIfNot(item_ != nullptr, "changing the settings of no note");
  // A missing item raises a failure above, but one that has left the document is quietly skipped.
  if (!InDocument(item_)) return;
  form.Set(item_);
  After(item_);
}

template <>
void ModifyAction<NodeSpec>::After(Node* item) {
  item->Changed(kChangeDisplay);
}

// The agent is marked first and then updated, after its new form is in place.
template <>
void ModifyAction<AgentSpec>::After(Node* item) {
  item->NeedsUpdate(true);
  item->UpdateAgentsNow();
}

template <>
void ModifyAction<AdornmentSpec>::After(Node*) {}

// The member templates are defined in this source file, so each form used elsewhere must be
// instantiated here. Another form would also need its own DescriptionOf and After.
template class ModifyAction<NodeSpec>;
template class ModifyAction<AgentSpec>;
template class ModifyAction<AdornmentSpec>;
