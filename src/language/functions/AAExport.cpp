/*
 * Exports a note through a template and gives the trimmed text. AAExport::Value works out the
 * template's name and the subject note, then leaves the work to the installed TemplateExport.
 */
#include "language/functions/AAExport.h"

#include "foundation/text/Parser.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/functions/TemplateExport.h"
#include "model/notes/HTPath.h"

AAExport::AAExport(const std::string& designator, std::unique_ptr<AAExpression> templateExpression)
    : AAExpression("export"),
      designator_(designator),
      templateExpression_(std::move(templateExpression)) {}

std::string AAExport::Value(Node* note, Groups& groups) {
  // The template expression is evaluated for the calling note, not for the one being exported.
  // Without an expression the name stays empty.
  if (templateExpression_) templateName_ = templateExpression_->Value(note, groups);
  Node* subject = HTPath(designator_, true).Get(note);
  TemplateExport* exporter = TemplateExport::Installed();
  if (subject == nullptr || exporter == nullptr) return {};
  return Parser::Trim(exporter->ExportedString(subject, note, templateName_));
}

std::unique_ptr<ExpressionElement> ExportFunction::Clone() const {
  return std::make_unique<ExportFunction>();
}

std::unique_ptr<AAExpression> ExportFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  const ArgList& arguments = ArgumentList();
  if (arguments.empty()) return std::make_unique<AAInvalid>("export: syntax error");
  // The designator is kept as written; the template argument becomes an expression that is
  // evaluated anew at each Value.
  return std::make_unique<AAExport>(arguments.at(0),
                                    AgentActionExpressionParser::Parse(arguments.at(1), false));
}
