/*
 * Cuts the left operand's text at the matches of a pattern and writes the pieces as a list. Apply
 * evaluates the operands and compiles the pattern, and Pieces walks the matches, keeping in last
 * the end of the latest non-empty one.
 */
#include "language/operators/AASplit.h"

#include <stdexcept>

#include "language/parser/ResultKind.h"

AASplit::AASplit(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("split", std::move(arguments), ResultKind::kList) {}

std::string AASplit::Apply(Node* note, Groups& groups) {
  const std::string text = Operand(note, groups);
  const std::string pattern = Right()->Value(note, groups);
  const boost::regex& expression = compiled_.Required(pattern, true);
  std::vector<std::string> pieces;
  try {
    pieces = Pieces(text, expression);
  } catch (const std::runtime_error& failure) {
    throw CompiledPattern::SearchFailure(failure);
  }
  std::string list;
  for (const std::string& piece : pieces) list += piece + ';';
  return list;
}

std::vector<std::string> AASplit::Pieces(const std::string& text, const boost::regex& expression) {
  const bool groupsOnly = expression.mark_count() > 0;
  std::vector<std::string> pieces;
  auto last = text.begin();
  for (boost::sregex_iterator match(text.begin(), text.end(), expression), end; match != end;
       ++match) {
    if ((*match)[0].length() == 0) continue;
    if (groupsOnly) {
      // A group that took no part in the match still gives an empty piece.
      for (std::size_t group = 1; group < match->size(); ++group) pieces.push_back(match->str(group));
    } else if ((*match)[0].first != last || !pieces.empty()) {
      // For ",a,,b" the first match gives nothing, the later ones give "a" and an empty piece, and
      // the rest is "b": the list is "a;;b;".
      pieces.emplace_back(last, (*match)[0].first);
    }
    last = (*match)[0].second;
  }
  // Without any match last is still at the beginning, so the whole text is the single piece.
  if (!groupsOnly && last != text.end()) pieces.emplace_back(last, text.cend());
  return pieces;
}
