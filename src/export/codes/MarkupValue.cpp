/*
 * Hands a code's argument text to the action language. A null note or empty arguments give empty
 * text before anything is evaluated, and the codes that need the document check for it too. The
 * note arrives const but goes through Changeable, since an action may change it.
 */
#include "export/codes/MarkupValue.h"

#include <vector>

#include "language/functions/Macro.h"
#include "language/queries/AgentAction.h"
#include "model/document/Hypertext.h"
#include "model/values/LogicalResult.h"
#include "model/notes/Node.h"

bool MarkupValue::Eval(const Node* note, const ExportTemplate* context) const {
  // Testing the code evaluates the expression in full, with whatever effects it has on the note.
  return LogicalResult(ExportValue(note, context)).IsTrue();
}

std::string MarkupValue::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || arguments_.empty()) return {};
  return Action::Evaluate(Changeable(note), arguments_);
}

std::string MarkupAction::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || arguments_.empty() || note->GetHypertext() == nullptr) return {};
  AgentAction action(note->GetHypertext(), arguments_);
  action.Apply(Changeable(note), std::vector<std::string>());
  return {};
}

std::string MarkupDo::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || arguments_.empty() || note->GetHypertext() == nullptr) return {};
  Macro macro(note->GetHypertext()->GetMacro(argumentList_.at(0)));
  return EvaluateArgument(macro.Do(argumentList_), note, context);
}
