/*
 * Answers in one of two ways, chosen by the left operand's result type: a whole-item lookup in a
 * set or list, or a pattern search in other text. Only a successful search adds to the caller's
 * groups.
 */
#include "language/operators/AADotContains.h"

#include <exception>

#include "foundation/text/ArgList.h"
#include "language/parser/ResultKind.h"

AADotContains::AADotContains(std::unique_ptr<AAExpression> pattern, bool caseSensitive)
    : AADotOperator("contains", std::move(pattern), ResultKind::kTruth),
      caseSensitive_(caseSensitive) {}

std::string AADotContains::Apply(Node* note, Groups& groups) {
  const int kind = Left()->ResultType(note);
  // The operand is evaluated before the pattern, so groups recorded by a search inside the operand
  // come first.
  const std::string text = Operand(note, groups);
  const std::string pattern = Right()->Value(note, groups);
  if (kind == ResultKind::kSet || kind == ResultKind::kList) {
    return HasItem(text, pattern) ? kTrue : kFalse;
  }
  return Search(text, pattern, groups) ? kTrue : kFalse;
}

bool AADotContains::HasItem(const std::string& list, const std::string& item) const {
  const ArgList items(list, ';', false);
  return caseSensitive_ ? items.Has(item) : items.HasCaseInsensitive(item);
}

bool AADotContains::Search(const std::string& text, const std::string& pattern, Groups& groups) {
  const boost::regex* expression = compiled_.For(pattern, caseSensitive_);
  if (expression == nullptr) return false;
  boost::smatch match;
  try {
    if (!boost::regex_search(text, match, *expression)) return false;
  } catch (const std::exception&) {
    // The library gives up on a search that grows too complex: no match.
    return false;
  }
  // Earlier groups are kept. A group that took no part adds an empty text, which keeps the
  // numbering: (a)|(b) on "b" appends "b", "" and "b".
  for (const auto& group : match) groups.push_back(group.str());
  return true;
}
