/*
 * Carries out assignment statements. The right side is compiled at construction; Apply turns the
 * target text into notes and hands each to ApplyTo, which checks permission, stores the value and
 * marks the note as changed. The two derived statements put a condition in front of that same
 * ApplyTo.
 */
#include "language/statements/AAAssign.h"

#include "language/statements/ActionDeletedException.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/AttributeToken.h"
#include "model/agents/ActingFor.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

AAAssign::AAAssign(const std::string& target, const std::string& expression)
    : target_(target), expression_(expression) {
  // During construction this call reaches AAAssign's own version, even for an object of a derived
  // class.
  ExtractArguments();
}

void AAAssign::ExtractArguments() {
  tree_ = AgentActionExpressionParser::Parse(expression_, false);
}

bool AAAssign::IsValid() const {
  return tree_ && tree_->IsValid();
}

void AAAssign::Apply(Node* note, Groups& groups) {
  if (note == nullptr) return;
  if (!IsValid()) ActionErrors::Report("syntax error: " + expression_);
  const AttributeToken token(target_);
  for (Node* target : token.TargetsFor(note)) ApplyTo(target, note, token, groups);
}

void AAAssign::ApplyTo(Node* target, Node* context, const AttributeToken& token, Groups& groups) {
  if (target == nullptr || !ActingFor::MayChange(context, target)) return;
  const Attribute* attribute = target->GetAttribute(token.Name());
  if (attribute == nullptr || !attribute->IsEditable()) return;
  // Tested again because Apply goes on to the targets if the report returns; without it a null
  // tree would be used.
  if (IsValid()) AssignAndMarkModified(target, context, token, groups);
  // Asked after the store, which may have discarded this statement. The exception also leaves the
  // loop in Apply, so the remaining targets are not assigned.
  if (Discarded()) throw ActionDeletedException();
}

// A value an action changes is an edit of the user's document: without the
// mark, closing would not offer to save it. An assignment that leaves the
// value as it was (a rule run again) tells the views nothing and marks nothing.
void AAAssign::AssignAndMarkModified(Node* target, Node* context, const AttributeToken& token,
                                     Groups& groups) {
  // Has to be read before the store, or there would be nothing to compare with.
  const std::string before = target->GetExactString(token.Name());
  tree_->DoAssign(target, context, token, groups);
  if (Discarded() || target->GetExactString(token.Name()) == before) return;
  target->ChangedAttribute(token.Name());
  target->HasBeenModified();
}

void AAOrAssign::ApplyTo(Node* target, Node* context, const AttributeToken& token, Groups& groups) {
  // Where the flag is already set, the right side is not evaluated either, so its side effects do
  // not happen.
  if (target != nullptr && !target->GetBoolean(token.Name())) {
    AAAssign::ApplyTo(target, context, token, groups);
  }
}

void AAAndAssign::ApplyTo(Node* target, Node* context, const AttributeToken& token,
                          Groups& groups) {
  if (target != nullptr && target->HasImmediate(token.Name())) {
    AAAssign::ApplyTo(target, context, token, groups);
  }
}
