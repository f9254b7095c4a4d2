/*
 * Reads the index out of a reference such as $1 once, at construction, then looks it up in the
 * groups gathered so far.
 */
#include "language/parser/AAMatchValue.h"

#include <string_view>

#include "foundation/text/NumberText.h"

AAMatchValue::AAMatchValue(const std::string& token)
    : AAExpression(token),
      index_(token.empty() ? 0 : NumberText::ReadLong(std::string_view(token).substr(1))) {}

std::string AAMatchValue::Value(Node* note, Groups& groups) {
  // With three groups, $2 gives the last one and $3 its own text.
  if (index_ >= 0 && static_cast<size_t>(index_) < groups.size()) return groups[index_];
  return Token();
}
