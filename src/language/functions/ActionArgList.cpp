/*
 * Compiles and evaluates one list item per call, keeping neither tree nor groups afterwards.
 */
#include "language/functions/ActionArgList.h"

#include <memory>
#include <sstream>
#include <vector>

#include "foundation/time/STime.h"
#include "language/parser/AAExpression.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/ResultKind.h"

ActionArgList::ActionArgList(const std::string& text, char separator) : ArgList(text, separator) {}

double ActionArgList::GetFor(const Node* note, int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= size()) return 0;
  const std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(at(index), false);
  if (!tree) return 0;
  // Evaluation reads the note; the expression type takes it unqualified.
  Node* subject = const_cast<Node*>(note);
  std::vector<std::string> groups;
  const std::string text = tree->Value(subject, groups);
  // Dates are converted by their type, since reading a date's text as a number would stop at its
  // first field: "3/4/2020" would give 3.
  if (tree->ResultType(subject) == ResultKind::kDate) {
    return static_cast<double>(STime::For(text).GetNew());
  }
  std::istringstream input(text);
  double number = 0;
  // "12 apples" gives 12 and "abc" 0; an overflowing "1e999" fails extraction too and gives 0.
  return input >> number ? number : 0;
}
