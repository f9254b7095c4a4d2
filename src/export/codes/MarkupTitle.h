// Codes that write a fact of a note or of its document: the target note's
// title and creator, the document's title, the program's version and an HTML
// comment.
#pragma once

#include "export/templates/MarkupNodeRelative.h"

// The target's name through the entity filter.
class MarkupTitle : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override;
};

// The creator recorded in the target's identity.
class MarkupCreator : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

class MarkupDocumentTitle : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

// The short version text; "major" and "minor" give those numbers.
class MarkupVersion : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

// "<!-- ", the argument text as written and " -->".
class MarkupComment : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};
