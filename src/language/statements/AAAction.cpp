/*
 * Runs text worked out at run time as an action. ActionFunction parses the arguments into an
 * AAAction, whose Value evaluates the text expression, compiles the outcome and applies it; the
 * work is a side effect of evaluation.
 */
#include "language/statements/AAAction.h"

#include "language/parser/AAStringValue.h"
#include "language/queries/AgentAction.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "model/notes/Node.h"

AAAction::AAAction(const std::string& designator, std::unique_ptr<AAExpression> tree)
    : AAUnaryOperator("action", std::move(tree)), designator_(designator) {}

std::string AAAction::Value(Node* note, Groups& groups) {
  AAExpression* tree = GetArgument();
  if (tree == nullptr) return {};
  Node* target = TargetNode(designator_, note);
  if (target == nullptr) return {};
  // Evaluated for the target, not for the calling note, so attributes in the expression are read
  // from the designated note.
  const std::string text = tree->Value(target, groups);
  // Compiled anew on each evaluation, since the text can differ every time. The action starts with
  // no groups of its own.
  AgentAction::Compile(target->GetHypertext(), text)->Apply(target, {});
  return {};
}

std::unique_ptr<ExpressionElement> ActionFunction::Clone() const {
  return std::make_unique<ActionFunction>();
}

std::unique_ptr<AAExpression> ActionFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  const ArgList& arguments = ArgumentList();
  if (arguments.empty()) return std::make_unique<AAInvalid>("action: syntax error");
  if (arguments.size() == 1) {
    return std::make_unique<AAAction>("",
                                      AgentActionExpressionParser::Parse(arguments.at(0), false));
  }
  // Arguments after the second are not read.
  return std::make_unique<AAAction>(arguments.at(0),
                                    AgentActionExpressionParser::Parse(arguments.at(1), false));
}
