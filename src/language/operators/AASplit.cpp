#include "language/operators/AASplit.h"

#include <exception>
#include <iterator>
#include <vector>

#include "language/parser/ResultKind.h"

AASplit::AASplit(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("split", std::move(arguments), ResultKind::kList) {}

std::string AASplit::Apply(Node* note, Groups& groups) {
  std::string text = Operand(note, groups);
  const boost::regex* expression = compiled_.For(Right()->Value(note, groups), true);
  if (expression == nullptr) return {};
  std::vector<std::string> pieces;
  try {
    boost::regex_split(std::back_inserter(pieces), text, *expression);
  } catch (const std::exception&) {
    // A search grown too complex for the library: no pieces rather than some.
    return {};
  }
  std::string list;
  for (const std::string& piece : pieces) list += piece + ';';
  return list;
}
