/*
 * Evaluates a condition for a note and lets one of two clauses produce the output. The condition
 * is parsed in the constructor, while the clauses are attached afterwards and owned by the
 * element.
 */
#include "export/codes/MarkupIf.h"

#include "export/templates/CodeTable.h"

MarkupIf::MarkupIf(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)) {
  ParseArgument();
}

bool MarkupIf::Eval(const Node* note, const ExportTemplate* context) const {
  // An empty condition counts as false and so selects the false clause; elements after the first
  // are not looked at.
  return !children_.empty() && children_.front()->Eval(note, context);
}

std::string MarkupIf::ExportValue(const Node* note, const ExportTemplate* context) const {
  const auto& clause = Eval(note, context) ? trueClause_ : falseClause_;
  return clause ? clause->ExportValue(note, context) : std::string();
}

void MarkupIf::AppendValue(std::string& out, const Node* note,
                           const ExportTemplate* context) const {
  const auto& clause = Eval(note, context) ? trueClause_ : falseClause_;
  // The clause appends straight to out, without the intermediate string ExportValue returns.
  if (clause) clause->AppendValue(out, note, context);
}

void MarkupIf::AddTrueClause(std::unique_ptr<ExportElement> clause) {
  trueClause_ = std::move(clause);
}

void MarkupIf::AddFalseClause(std::unique_ptr<ExportElement> clause) {
  falseClause_ = std::move(clause);
}

void RegisterConditionCodes(CodeTable& table) {
  table.Register<MarkupIf>("if");
  table.Register<MarkupElse>("else");
  table.Register<MarkupEndif>("endif");
}
