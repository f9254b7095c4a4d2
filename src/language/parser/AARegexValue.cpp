/*
 * Tests a note's value of a named attribute against a pattern compiled once, at construction. A
 * failed compile fills error_, which turns IsValid false and stops Value before the expression is
 * used. Matches add to the caller's groups, which later references read.
 */
#include "language/parser/AARegexValue.h"

#include <exception>

#include "foundation/text/SetList.h"
#include "language/parser/AttributeTypes.h"
#include "language/parser/ResultKind.h"
#include "model/notes/Node.h"

AARegexValue::AARegexValue(const std::string& name, const std::string& pattern, bool caseSensitive)
    : AAStringValue(name, 0), pattern_(pattern) {
  boost::regex::flag_type flags = boost::regex::perl;
  if (!caseSensitive) flags |= boost::regex::icase;
  try {
    expression_.assign(pattern_, flags);
  } catch (const std::exception& failure) {
    error_ = failure.what();
  }
}

bool AARegexValue::IsValid() const {
  return error_.empty();
}

int AARegexValue::ResultType(Node* note) {
  return ResultKind::kTruth;
}

std::string AARegexValue::Value(Node* note, Groups& groups) {
  if (note == nullptr || !IsValid()) return kFalse;
  Node* source = note->GetOriginal();
  const std::string& name = Text();
  // An undefined attribute is searched as empty text, so a pattern that accepts nothing, such as
  // ".*", still matches.
  const std::string text = AttributeTypes::Defines(note, name) ? source->GetExactString(name) : "";
  // A set compares the raw pattern text with its items and adds no groups.
  if (AttributeTypes::IsSet(note, name)) return SetList(text, ';').Has(pattern_) ? kTrue : kFalse;
  return Search(text, groups) ? kTrue : kFalse;
}

bool AARegexValue::Search(const std::string& text, Groups& groups) const {
  boost::smatch match;
  try {
    if (!boost::regex_search(text, match, expression_)) return false;
  } catch (const std::exception&) {
    // The library gives up on a search that grows too complex: no match.
    return false;
  }
  // Groups go after those of earlier matches: if the first match added two, the next one's whole
  // match is $2. A group that took no part adds an empty text, which keeps the numbering.
  for (const auto& group : match) groups.push_back(group.str());
  return true;
}
