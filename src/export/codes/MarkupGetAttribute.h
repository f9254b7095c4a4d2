// Attribute values: get writes the note's value of an attribute, getfor that
// of a note a designator names; dates are written in a date format (the
// default one when none or an empty one is given), everything through the
// entity filter (which expands codes held in the value).
#pragma once

#include <cstddef>
#include <string>

#include "export/templates/BoundAttribute.h"
#include "export/templates/MarkupExportElement.h"

class MarkupGetAttribute : public MarkupExportElement {
 public:
  MarkupGetAttribute(std::string name, std::string arguments);
  // The target's boolean value of the attribute; false without a target.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override;
  // The value read as a date, in seconds.
  long AsNumber(const Node* note, const ExportTemplate* context) const override;

 protected:
  // The attribute and the format are the arguments from `attributeItem` on.
  MarkupGetAttribute(std::string name, std::string arguments, std::size_t attributeItem);
  // The note whose value is read: the note itself. `writing` when its value
  // is written rather than tested or read as a number.
  virtual const Node* Target(const Node* note, const ExportTemplate* context, bool writing) const;

 private:
  BoundAttribute attribute_;
  std::string format_;
};

class MarkupGetAttributeFrom : public MarkupGetAttribute {
 public:
  MarkupGetAttributeFrom(std::string name, std::string arguments);

 protected:
  // The note the first argument designates; null when it names none.
  const Node* Target(const Node* note, const ExportTemplate* context, bool writing) const override;

 private:
  std::string designator_;
};
