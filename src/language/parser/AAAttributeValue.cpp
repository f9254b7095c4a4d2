#include "language/parser/AAAttributeValue.h"

#include "foundation/time/DateTranslator.h"
#include "language/parser/ResultKind.h"
#include "model/attributes/Attribute.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

AAAttributeValue::AAAttributeValue(const std::string& token, const std::string& designator)
    : AAExpression(token),
      designator_(designator),
      name_(!token.empty() && token.front() == '$' ? token.substr(1) : token),
      binding_(name_) {}

std::string AAAttributeValue::Value(Node* note, Groups& groups) {
  if (note == nullptr) return {};
  Node* target = designator_.empty() ? note : HTPath(designator_, false).Get(note);
  if (target == nullptr) return {};
  const Attribute* attribute = binding_.DefinitionFor(target);
  if (attribute == nullptr) return "$" + name_;
  // An alias shows the name of the note it stands for.
  if (name_ == "Name") {
    target = target->GetOriginal();
    attribute = binding_.For(target);
  }
  std::string value =
      attribute != nullptr ? target->GetExactString(attribute) : target->GetExactString(name_);
  if (ResultType(note) == ResultKind::kDate) {
    value = DateTranslator(value, note).GetTime().AsShortString();
  }
  return value;
}

int AAAttributeValue::ResultType(Node* note) {
  const Attribute* attribute = binding_.For(note);
  return attribute != nullptr ? attribute->GetType() : ResultKind::kNone;
}
