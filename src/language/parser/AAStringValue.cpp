/*
 * Holds the leaves whose value is a written text. NamedAttribute settles each read: when it finds
 * a definition the note's value is used, otherwise the text itself. Numbers, truth words and
 * invalid values pass a zero quote, so their Value takes the same lookup; they differ in the kind
 * they report, in validity, or in keeping a number already read.
 */
#include "language/parser/AAStringValue.h"

#include "foundation/text/NumberText.h"

#include "language/parser/ExpressionToken.h"
#include "language/parser/ResultKind.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

AAStringValue::AAStringValue(const ExpressionToken& token, char quote)
    : AAStringValue(token.AsString(), quote) {}

AAStringValue::AAStringValue(const std::string& text, char quote)
    : AAExpression(text), quote_(quote), text_(text), binding_(text) {}

const Attribute* AAStringValue::NamedAttribute(Node* note) {
  return !Quoted() && note != nullptr ? binding_.DefinitionFor(note) : nullptr;
}

std::string AAStringValue::Value(Node* note, Groups& groups) {
  const Attribute* attribute = NamedAttribute(note);
  return attribute != nullptr ? note->GetExactString(attribute) : text_;
}

int AAStringValue::ResultType(Node* note) {
  const Attribute* attribute = NamedAttribute(note);
  return attribute != nullptr ? attribute->GetType() : ResultKind::kString;
}

bool AAStringValue::ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) {
  // A next link can be another argument or a left operand, and its reads are not accounted for
  // here.
  if (GetNextArgument() != nullptr) return false;
  const Attribute* attribute = NamedAttribute(note);
  if (attribute == nullptr) return true;
  if (!attribute->IsStoredOnly()) return false;
  read.push_back(attribute);
  return true;
}

bool AAStringValue::Quoted() const {
  return quote_ != 0;
}

AANumber::AANumber(const ExpressionToken& token) : AAStringValue(token, 0) {
  // Such a text is no date, so NumberIn reads its decimal number.
  const std::string& text = Text();
  // "12.75" passes; "#ff", "-5" and "1e3" do not and leave decimal_ unset. The empty text passes
  // too and counts as 0.
  if (text.find_first_not_of("0123456789.") == std::string::npos) {
    decimal_ = text.empty() ? 0.0 : NumberText::ReadDouble(text);
  }
}

int AANumber::GetNum(Node* note, Groups& groups) {
  // The integer comes from the written text and never from an attribute of that name, so one kept
  // result serves every note.
  if (parsed_) return number_;
  if (Text().empty()) return 0;
  number_ = NumberFor(Text());
  parsed_ = true;
  return number_;
}

double AANumber::Number(Node* note, Groups& groups) {
  // A word naming an attribute reads the attribute's value.
  if (!decimal_ || NamedAttribute(note) != nullptr) return AAStringValue::Number(note, groups);
  return *decimal_;
}

// The kind is fixed, unlike the base class, where an attribute of the same name would decide it.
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
