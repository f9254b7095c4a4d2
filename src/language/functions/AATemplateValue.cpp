/*
 * Hands a piece of template text to the installed exporter and returns what it gives for a note.
 * ExportTemplateElement::Parse builds the AATemplateValue, GetFor asks the exporter and quotes the
 * answer, and Value takes the outer quotes off again.
 */
#include "language/functions/AATemplateValue.h"

#include "foundation/text/Parser.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/functions/TemplateExport.h"

AATemplateValue::AATemplateValue(const std::string& code) : AAExpression(code), code_(code) {}

std::string AATemplateValue::Value(Node* note, Groups& groups) {
  return Parser::TrimQuotes(GetFor(note));
}

std::string AATemplateValue::GetFor(Node* note) {
  // Looked up at each evaluation, so an exporter installed after parsing is still found.
  TemplateExport* exporter = TemplateExport::Installed();
  if (note == nullptr || exporter == nullptr) return {};
  const std::string value = Parser::Trim(exporter->ElementValue(note, code_));
  if (value.empty() || value == "false") return {};
  // Escaping comes before the outer quotes are added, so those two stay bare: it's becomes "it\'s"
  // here and it\'s in Value.
  return '"' + EscapeQuotes(value) + '"';
}

std::string AATemplateValue::EscapeQuotes(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '"' || c == '\'') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::unique_ptr<ExpressionElement> ExportTemplateElement::Clone() const {
  return std::make_unique<ExportTemplateElement>();
}

bool ExportTemplateElement::CanBeParsed() const {
  return true;
}

std::unique_ptr<AAExpression> ExportTemplateElement::Parse(AgentActionExpressionParser& parser) {
  return std::make_unique<AATemplateValue>("^" + parser.Rest());
}
