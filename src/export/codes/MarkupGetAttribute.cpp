#include "export/codes/MarkupGetAttribute.h"

#include "model/notes/Node.h"

namespace {
// The attribute a get code names: its whole argument text, else its first item.
std::string AttributeNamed(const std::string& arguments, const ArgList& items) {
  return items.size() < 2 ? arguments : items.at(0);
}
}  // namespace

MarkupGetAttribute::MarkupGetAttribute(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)),
      attribute_(AttributeNamed(arguments_, argumentList_)) {
  if (argumentList_.size() >= 2) format_ = TrimQuotes(argumentList_.at(1));
}

bool MarkupGetAttribute::Eval(const Node* note, const ExportTemplate* context) const {
  return note != nullptr && attribute_.Boolean(note);
}

std::string MarkupGetAttribute::ExportValue(const Node* note,
                                            const ExportTemplate* context) const {
  std::string value;
  AppendValue(value, note, context);
  return value;
}

void MarkupGetAttribute::AppendValue(std::string& out, const Node* note,
                                     const ExportTemplate* context) const {
  if (note == nullptr) return;
  std::string scratch;
  AppendEntityFiltered(out, Unlent(attribute_.ExportText(note, format_, scratch), scratch), note,
                       context);
}

long MarkupGetAttribute::AsNumber(const Node* note, const ExportTemplate* context) const {
  return note != nullptr ? static_cast<long>(note->GetDate(attribute_.Name()).GetNew()) : 0;
}

MarkupGetAttributeFrom::MarkupGetAttributeFrom(std::string name, std::string arguments)
    : MarkupNodeRelative(std::move(name), std::move(arguments)),
      attribute_(argumentList_.at(1)) {
  designator_ = TrimQuotes(argumentList_.at(0));
  if (argumentList_.size() != 2) format_ = TrimQuotes(argumentList_.at(2));
  if (format_.empty()) format_ = "d M y t";
}

bool MarkupGetAttributeFrom::Eval(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNodeNamed(note, designator_, context, true);
  return target != nullptr && attribute_.Boolean(target);
}

std::string MarkupGetAttributeFrom::ExportValue(const Node* note,
                                                const ExportTemplate* context) const {
  std::string value;
  AppendValue(value, note, context);
  return value;
}

void MarkupGetAttributeFrom::AppendValue(std::string& out, const Node* note,
                                         const ExportTemplate* context) const {
  const Node* target = GetNodeNamedUntemplated(note, designator_, context, true);
  if (target == nullptr) return;
  std::string scratch;
  AppendEntityFiltered(out, Unlent(attribute_.ExportText(target, format_, scratch), scratch),
                       target, context);
}

long MarkupGetAttributeFrom::AsNumber(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNodeNamed(note, designator_, context, true);
  return target != nullptr ? static_cast<long>(target->GetDate(attribute_.Name()).GetNew()) : 0;
}
