#include "language/parser/AAAttributeValue.h"

#include "foundation/time/DateTranslator.h"
#include "language/parser/AttributeTypes.h"
#include "language/parser/ResultKind.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

AAAttributeValue::AAAttributeValue(const std::string& token, const std::string& designator)
    : AAExpression(token),
      designator_(designator),
      name_(!token.empty() && token.front() == '$' ? token.substr(1) : token) {}

std::string AAAttributeValue::Value(Node* note, Groups& groups) {
  if (note == nullptr) return {};
  Node* target = designator_.empty() ? note : HTPath(designator_, false).Get(note);
  if (target == nullptr) return {};
  if (!AttributeTypes::Defines(target, name_)) return "$" + name_;
  // An alias shows the name of the note it stands for.
  if (name_ == "Name") target = target->GetOriginal();
  std::string value = target->GetExactString(name_);
  if (ResultType(note) == ResultKind::kDate) {
    value = DateTranslator(value, note).GetTime().AsShortString();
  }
  return value;
}

int AAAttributeValue::ResultType(Node* note) {
  return note != nullptr ? AttributeTypes::TypeOf(note, name_) : ResultKind::kNone;
}
