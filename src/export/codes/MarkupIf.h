// The conditional codes ^if(condition)^ ... ^else^ ... ^endif^: the if element
// holds its condition, parsed once from its argument text, and the two clauses
// the parser hangs on it; else and endif only mark where clauses end.
#pragma once

#include "export/templates/MarkupExportElement.h"

class MarkupIf : public MarkupExportElement {
 public:
  MarkupIf(std::string name, std::string arguments);
  // The truth of the condition's first element.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  // The clause the condition chooses; nothing for a missing clause.
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override;
  void AddTrueClause(std::unique_ptr<ExportElement> clause) override;
  void AddFalseClause(std::unique_ptr<ExportElement> clause) override;

 private:
  std::unique_ptr<ExportElement> trueClause_;
  std::unique_ptr<ExportElement> falseClause_;
};

class MarkupElse : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;
  bool IsElse() const override { return true; }
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override {
    return {};
  }
};

class MarkupEndif : public MarkupExportElement {
 public:
  using MarkupExportElement::MarkupExportElement;
  bool IsEndif() const override { return true; }
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override {
    return {};
  }
};
