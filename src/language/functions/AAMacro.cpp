/*
 * Expands a named macro of the note's document. Value gathers the argument values, fetches the
 * macro's text by name and lets Macro combine the two. Without a note or a document the text is
 * empty, but Macro still runs on it.
 */
#include "language/functions/AAMacro.h"

#include <utility>

#include "foundation/text/ArgList.h"
#include "language/functions/Macro.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

AAMacro::AAMacro(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("macro", std::move(arguments)) {}

std::string AAMacro::Value(Node* note, Groups& groups) {
  AAExpression* first = GetArgument();
  if (first == nullptr) return {};
  ArgList arguments;
  // The walk starts at the name itself, so do(m, a, b) hands Macro the name first and then a and
  // b.
  for (AAExpression* argument = first; argument != nullptr;
       argument = argument->GetNextArgument()) {
    arguments.Add(argument->Value(note, groups), ';');
  }
  const std::string name = first->Value(note, groups);
  Hypertext* document = note != nullptr ? note->GetHypertext() : nullptr;
  const std::string text = document != nullptr ? document->GetMacro(name) : std::string();
  return Macro(text).Do(arguments);
}

std::unique_ptr<ExpressionElement> MacroFunction::Clone() const {
  return std::make_unique<MacroFunction>();
}

std::unique_ptr<AAExpression> MacroFunction::Parse(AgentActionExpressionParser& parser) {
  return std::make_unique<AAMacro>(Arguments(parser));
}
