// The codes the action language evaluates: value writes an expression's value
// for the note, action runs an action on it and writes nothing, do expands a
// document macro and writes the expansion evaluated as a template.
#pragma once

#include "export/templates/MarkupExportElement.h"

class MarkupValue : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;
  // The value is true (neither empty, "false", "0" nor "never").
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  // Written as it comes, without the entity filter.
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

class MarkupAction : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

class MarkupDo : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};
