#include "export/codes/MarkupGetAttribute.h"

#include "model/notes/Node.h"

MarkupGetAttribute::MarkupGetAttribute(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)) {
  if (argumentList_.size() < 2) {
    attribute_ = arguments_;
  } else {
    attribute_ = argumentList_.at(0);
    format_ = TrimQuotes(argumentList_.at(1));
  }
}

const Attribute* MarkupGetAttribute::Definition(const Node* note) const {
  // A template may serve notes of several documents: a definition holds only
  // for the document it was found in.
  if (definition_ != nullptr && definitionDocument_ == note->GetHypertext()) return definition_;
  definition_ = nullptr;
  if (note->GetHypertext() != nullptr && note->HasAttribute(attribute_)) {
    definition_ = note->GetAttribute(attribute_);
    definitionDocument_ = note->GetHypertext();
  }
  return definition_;
}

bool MarkupGetAttribute::Eval(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr) return false;
  const Attribute* definition = Definition(note);
  return definition != nullptr ? note->GetBoolean(definition) : note->GetBoolean(attribute_);
}

std::string MarkupGetAttribute::ExportValue(const Node* note,
                                            const ExportTemplate* context) const {
  if (note == nullptr) return {};
  const Attribute* definition = Definition(note);
  const std::string value = definition != nullptr ? note->GetExportString(definition, format_)
                                                  : note->GetExportString(attribute_, format_);
  return EntityFilter(value, note, context);
}

long MarkupGetAttribute::AsNumber(const Node* note, const ExportTemplate* context) const {
  return note != nullptr ? static_cast<long>(note->GetDate(attribute_).GetNew()) : 0;
}

MarkupGetAttributeFrom::MarkupGetAttributeFrom(std::string name, std::string arguments)
    : MarkupNodeRelative(std::move(name), std::move(arguments)) {
  designator_ = TrimQuotes(argumentList_.at(0));
  attribute_ = argumentList_.at(1);
  if (argumentList_.size() != 2) format_ = TrimQuotes(argumentList_.at(2));
  if (format_.empty()) format_ = "d M y t";
}

bool MarkupGetAttributeFrom::Eval(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNodeNamed(note, designator_, context, true);
  return target != nullptr && target->GetBoolean(attribute_);
}

std::string MarkupGetAttributeFrom::ExportValue(const Node* note,
                                                const ExportTemplate* context) const {
  const Node* target = GetNodeNamedUntemplated(note, designator_, context, true);
  if (target == nullptr) return {};
  return EntityFilter(target->GetExportString(attribute_, format_), target, context);
}

long MarkupGetAttributeFrom::AsNumber(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNodeNamed(note, designator_, context, true);
  return target != nullptr ? static_cast<long>(target->GetDate(attribute_).GetNew()) : 0;
}
