/*
 * Turns a designator text into notes and evaluates a value expression for them on behalf of the
 * derived functions. The value expression is compiled in the constructor, while the designator
 * stays text and is read again for each choice. ChooseNotes either runs a search or follows a path
 * from a starting note. The inclusion methods accept each note until a derived class narrows them.
 */
#include "language/functions/AAChosenNotes.h"

#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/AttributeToken.h"
#include "model/notes/HTPath.h"
#include "model/values/LogicalResult.h"

AAChosenNotes::AAChosenNotes(const std::string& designator, const std::string& expression,
                             const std::string& name)
    : AAExpression(name),
      designator_(designator),
      expression_(AgentActionExpressionParser::Parse(expression, false)) {}

bool AAChosenNotes::Included(Node* note, Groups& groups) {
  return true;
}

bool AAChosenNotes::InclusionReadsStoredValuesOnly(Node* context,
                                                   std::vector<const Attribute*>& read) {
  return true;
}

bool AAChosenNotes::ValueReadsStoredValuesOnly(Node* context, std::vector<const Attribute*>& read) {
  return expression_ != nullptr && expression_->ReadsStoredValuesOnly(context, read);
}

NodeVector AAChosenNotes::ChooseNotes(Node* context, const std::string& designator) {
  if (context == nullptr) return {};
  const AttributeToken token(designator);
  if (token.Name() == "find") {
    const std::unique_ptr<AAExpression> search =
        AgentActionExpressionParser::Parse(designator, false);
    // The search gets groups of its own, so what it matches does not reach the caller's
    // evaluation.
    Groups groups;
    NodeVector found;
    if (search) search->FindNotes(context, groups, found);
    return found;
  }
  Node* start = token.TargetFor(context);
  if (start == nullptr) return {};
  // The name is resolved from the start note that the designator's path leads to, not from the
  // context note.
  return HTPath(token.Name()).All(start);
}

bool AAChosenNotes::Holds(std::unique_ptr<AAExpression>& compiled, const std::string& condition,
                          Node* note, Groups& groups) {
  // Once compiled holds a tree, the condition text is no longer looked at, so a caller must pair
  // each slot with one condition. A text that compiles to nothing is parsed again on every call.
  if (!compiled) compiled = AgentActionExpressionParser::Parse(condition, false);
  return compiled && LogicalResult(compiled->Value(note, groups)).IsTrue();
}

std::string AAChosenNotes::ValueFor(Node* note, Groups& groups) {
  return expression_ ? expression_->Value(note, groups) : std::string();
}
