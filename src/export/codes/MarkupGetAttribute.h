// Attribute values: get writes the note's value of an attribute, getfor that
// of a note a designator names; dates are written in a date format, everything
// through the entity filter (which expands codes held in the value).
#pragma once

#include "export/templates/BoundAttribute.h"
#include "export/templates/MarkupNodeRelative.h"

class MarkupGetAttribute : public MarkupExportElement {
 public:
  MarkupGetAttribute(std::string name, std::string arguments);
  // The note's boolean value of the attribute; false without a note.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override;
  // The value read as a date, in seconds.
  long AsNumber(const Node* note, const ExportTemplate* context) const override;

 private:
  BoundAttribute attribute_;
  std::string format_ = "d M y t";
};

class MarkupGetAttributeFrom : public MarkupNodeRelative {
 public:
  MarkupGetAttributeFrom(std::string name, std::string arguments);
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override;
  long AsNumber(const Node* note, const ExportTemplate* context) const override;

 private:
  BoundAttribute attribute_;
  std::string format_ = "d M y t";
  std::string designator_;
};
