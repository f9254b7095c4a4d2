#include "model/values/StringValue.h"

#include <exception>
#include <typeinfo>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/text/NumberText.h"
#include "model/values/AAValue.h"
#include "model/agents/Action.h"
#include "model/values/Transformer.h"

StringValue::StringValue(std::string text) : text_(std::move(text)) {}

StringValue::~StringValue() {
  if (action_) action_->Discard();
}

OwnedValue StringValue::CreateFor(const std::string& text) {
  if (text.empty()) return NullStringValue()->Clone();
  return OwnedValue(new StringValue(text));
}

OwnedValue StringValue::Clone() const {
  return CreateFor(text_);
}

std::int32_t StringValue::AsLong() const {
  return NumberText::ReadLong(text_);
}

std::uint32_t StringValue::AsUnsignedLong() const {
  return NumberText::ReadUnsigned(text_);
}

double StringValue::AsDouble() const {
  return NumberText::ReadDouble(text_);
}

bool StringValue::AsBoolean() const {
  return !(text_.empty() || text_ == "false" || text_ == "0");
}

Action* StringValue::AsAgentAction(Hypertext* document) const {
  if (!action_) {
    try {
      action_ = Action::Create(document, text_);
    } catch (const Failure&) {
      return nullptr;
    }
  }
  return action_.get();
}

std::string StringValue::EvaluateFor(const Node* note) const {
  if (!expression_) {
    try {
      expression_ = Action::Parse(text_, false);
    } catch (const Failure&) {
      return {};
    }
    if (expression_ && !expression_->IsValid()) expression_.reset();
    if (!expression_) return {};
  }
  std::vector<std::string> groups;
  try {
    // Evaluation reads the note only, but the language takes notes as they come.
    return expression_->Value(const_cast<Node*>(note), groups);
  } catch (const std::exception&) {
    // An evaluation that fails (a pattern that does not compile) shows nothing.
    return {};
  }
}

int StringValue::compare(const Value* other) const {
  const Value& that = OrEmpty(other);
  // Saving compares most values with the shared empty text, their default;
  // that and two values of one class need no search of the classes.
  if (&that == NullStringValue()) return text_.empty() ? 0 : 1;
  const auto* text = typeid(that) == typeid(*this) ? static_cast<const StringValue*>(&that)
                                                   : dynamic_cast<const StringValue*>(&that);
  return text != nullptr ? Sign(text_.compare(text->text_)) : Value::compare(other);
}

int StringValue::compare(const Value* other, const Transformer* key) const {
  if (key == nullptr) return compare(other);
  std::string mine = AsXML();
  std::string theirs = OrEmpty(other).AsXML();
  int byKey = Sign((*key)(mine).compare((*key)(theirs)));
  return byKey != 0 ? byKey : Sign(mine.compare(theirs));
}
