#include "language/parser/AAStringValue.h"

#include "language/parser/AttributeTypes.h"
#include "language/parser/ExpressionToken.h"
#include "language/parser/ResultKind.h"
#include "model/notes/Node.h"

AAStringValue::AAStringValue(const ExpressionToken& token, char quote)
    : AAExpression(token), quote_(quote), text_(token.AsString()) {}

AAStringValue::AAStringValue(const std::string& text, char quote)
    : AAExpression(text), quote_(quote), text_(text) {}

bool AAStringValue::NamesAttribute(Node* note) const {
  return !Quoted() && note != nullptr && AttributeTypes::Defines(note, text_);
}

std::string AAStringValue::Value(Node* note, Groups& groups) {
  return NamesAttribute(note) ? note->GetExactString(text_) : text_;
}

int AAStringValue::ResultType(Node* note) {
  return NamesAttribute(note) ? AttributeTypes::TypeOf(note, text_) : ResultKind::kString;
}

bool AAStringValue::Quoted() const {
  return quote_ != 0;
}

AANumber::AANumber(const ExpressionToken& token) : AAStringValue(token, 0) {}

int AANumber::GetNum(Node* note, Groups& groups) {
  if (parsed_) return number_;
  if (Text().empty()) return 0;
  number_ = NumberFor(Text());
  parsed_ = true;
  return number_;
}

int AANumber::ResultType(Node* note) {
  return ResultKind::kNumber;
}

AABoolean::AABoolean(const ExpressionToken& token) : AAStringValue(token, 0) {}

int AABoolean::ResultType(Node* note) {
  return ResultKind::kTruth;
}

AAInvalid::AAInvalid(const std::string& message) : AAStringValue(message, 0) {}

bool AAInvalid::IsValid() const {
  return false;
}
