/*
 * Turns the two signed arguments into a byte range held within the left operand's text and leaves
 * the cut itself to TextCut.
 */
#include "language/operators/AADotSubstring.h"

#include <algorithm>
#include <cstdint>

#include "language/parser/ResultKind.h"
#include "language/functions/TextCut.h"

AADotSubstring::AADotSubstring(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("substr", std::move(arguments), ResultKind::kString) {}

std::string AADotSubstring::Apply(Node* note, Groups& groups) {
  const std::string text = Operand(note, groups);
  const auto size = static_cast<std::int64_t>(text.size());
  std::int64_t start = Argument(0)->GetNum(note, groups);
  // On a 6-byte text a start of -2 becomes 4, and -9 becomes 0.
  if (start < 0) start = std::max<std::int64_t>(start + size, 0);
  start = std::min(start, size);
  AAExpression* length = Argument(1);
  // Without a length the full size is count enough from any start. A negative length is raised to
  // 0 first, since the cast to an unsigned size would make it huge.
  const std::int64_t count =
      length != nullptr ? std::max<std::int64_t>(length->GetNum(note, groups), 0) : size;
  return TextCut::Bytes(text, std::size_t(start), std::size_t(count));
}
