/*
 * Walks over line breaks to find where the n-th paragraph ends and returns the text before that
 * point.
 */
#include "language/functions/AAParagraphs.h"

#include "foundation/text/NumberText.h"
#include "language/parser/ResultKind.h"

AAParagraphs::AAParagraphs(std::unique_ptr<AAExpression> arguments)
    : AADotOperator("paragraphs", std::move(arguments), ResultKind::kString) {}

std::string AAParagraphs::Apply(Node* note, Groups& groups) {
  const std::string text = Operand(note, groups);
  const int count = NumberText::ReadLong(Right()->Value(note, groups));
  if (count <= 0) return {};
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t lineBreak = text.find_first_of("\r\n", end);
    if (lineBreak == std::string::npos) return text;
    // The whole run of breaks is skipped as one: in "a\r\rb" with a count of 1, lineBreak is 1,
    // end becomes 3 and the result is "a\r\r".
    end = text.find_first_not_of("\r\n", lineBreak);
    if (end == std::string::npos) return text;
  }
  return text.substr(0, end);
}
