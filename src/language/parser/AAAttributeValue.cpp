#include "language/parser/AAAttributeValue.h"

#include <cmath>
#include <optional>

#include "foundation/time/DateTranslator.h"
#include "language/parser/ResultKind.h"
#include "model/attributes/Attribute.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

namespace {
// The number NumberIn reads from the value's exact text, when that text is plain
// decimal digits giving the number back exactly: the shortest form writes a
// finite number from 0.001 to below 100,000 in size without an exponent. Zero
// of either sign is written "0". Nothing for the rest: not-a-number and the
// infinities read as 0, and a text with an exponent is first tried as a date.
std::optional<double> PlainNumber(const Value* value) {
  if (value == nullptr) return 0.0;  // the empty text
  const std::optional<double> number = value->AsNumber();
  if (!number) return std::nullopt;
  if (*number == 0) return 0.0;
  const double size = std::fabs(*number);
  if (size >= 0.001 && size < 100000) return number;
  return std::nullopt;
}
}  // namespace

AAAttributeValue::AAAttributeValue(const std::string& token, const std::string& designator)
    : AAExpression(token),
      designator_(designator),
      name_(!token.empty() && token.front() == '$' ? token.substr(1) : token),
      isName_(name_ == "Name"),
      binding_(name_) {}

std::string AAAttributeValue::Value(Node* note, Groups& groups) {
  if (note == nullptr) return {};
  Node* target = designator_.empty() ? note : HTPath(designator_, false).Get(note);
  if (target == nullptr) return {};
  const Attribute* attribute = binding_.DefinitionFor(target);
  if (attribute == nullptr) return "$" + name_;
  // An alias shows the name of the note it stands for.
  if (isName_) {
    target = target->GetOriginal();
    attribute = binding_.For(target);
  }
  std::string value =
      attribute != nullptr ? target->GetExactString(attribute) : target->GetExactString(name_);
  // For the note itself, the definition found is the one ResultType reads.
  const int kind = target == note && !isName_ ? attribute->GetType() : ResultType(note);
  if (kind == ResultKind::kDate) {
    value = DateTranslator(value, note).GetTime().AsShortString();
  }
  return value;
}

double AAAttributeValue::Number(Node* note, Groups& groups) {
  // Another note's value, a name (an alias shows its original's) and a date
  // (written in the short form) are read from their text.
  const Attribute* attribute = OwnDefinition(note);
  if (attribute != nullptr && attribute->GetType() != ResultKind::kDate) {
    return NumberOf(*note, attribute);
  }
  return AAExpression::Number(note, groups);
}

const Attribute* AAAttributeValue::OwnDefinition(Node* note) {
  if (note == nullptr || !designator_.empty() || isName_) return nullptr;
  return binding_.DefinitionFor(note);
}

double AAAttributeValue::NumberOf(const Node& note, const Attribute* attribute) {
  const ::Value* value = note.Get(attribute);
  if (const std::optional<double> number = PlainNumber(value)) return *number;
  // PlainNumber has answered a missing value: it reads as 0.
  return NumberIn(value->AsExactString());
}

std::string_view AAAttributeValue::TextOf(const Node& note, const Attribute* attribute,
                                          std::string& scratch) {
  const ::Value* value = note.Get(attribute);
  if (value == nullptr) return {};
  if (const std::string* kept = value->KeptText()) return *kept;
  scratch = value->AsExactString();
  return scratch;
}

bool AAAttributeValue::ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) {
  const Attribute* attribute = OwnDefinition(note);
  if (attribute == nullptr || GetNextArgument() != nullptr || !attribute->IsStoredOnly() ||
      attribute->GetType() == ResultKind::kDate) {
    return false;
  }
  read.push_back(attribute);
  return true;
}

int AAAttributeValue::ResultType(Node* note) {
  const Attribute* attribute = binding_.For(note);
  return attribute != nullptr ? attribute->GetType() : ResultKind::kNone;
}
