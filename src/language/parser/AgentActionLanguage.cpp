/*
 * Connects the language's entry points to the statement compiler and the expression parser.
 * Evaluate goes through Parse, which wraps the tree in a BoundedValue, so expressions evaluated
 * here are held to the work limit as well.
 */
#include "language/parser/AgentActionLanguage.h"

#include <exception>
#include <vector>

#include "language/queries/AgentAction.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/EvaluationWork.h"

void AgentActionLanguage::Install() {
  ActionLanguage::Install(std::make_unique<AgentActionLanguage>());
}

std::unique_ptr<Action> AgentActionLanguage::Create(Hypertext* document, const std::string& text) {
  return AgentAction::Compile(document, text);
}

std::string AgentActionLanguage::Evaluate(Node* note, const std::string& expression,
                                          bool caseSensitive, bool throwOnFailure) {
  std::unique_ptr<AAValue> tree = Parse(expression, caseSensitive);
  // Text that parses to an AAInvalid is no syntax error here; it is evaluated like any other tree.
  if (!tree) return "syntax error: " + expression;
  std::vector<std::string> groups;
  // Kept outside the try block so that the exception reaches the caller.
  if (throwOnFailure) return tree->Value(note, groups);
  try {
    return tree->Value(note, groups);
  } catch (const std::exception&) {
    return {};
  }
}

std::unique_ptr<AAValue> AgentActionLanguage::Parse(const std::string& expression,
                                                    bool caseSensitive) {
  std::unique_ptr<AAValue> tree = AgentActionExpressionParser::Parse(expression, caseSensitive);
  if (!tree) return nullptr;
  return std::make_unique<BoundedValue>(std::move(tree));
}
