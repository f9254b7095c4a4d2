// exportedString(designator, template): the note the designator names exported
// through a template, as text with its outer blanks trimmed. Steps to
// neighbouring notes pass over notes that are not exported. The exporter does
// the work (TemplateExport); without one the value is empty.
#pragma once

#include <memory>
#include <string>

#include "language/parser/AAExpression.h"
#include "language/functions/UnaryFunction.h"

class AAExport : public AAExpression {
 public:
  // templateExpression: gives the template's name (or code); may be null.
  AAExport(const std::string& designator, std::unique_ptr<AAExpression> templateExpression);

  std::string Value(Node* note, Groups& groups) override;

 private:
  std::string designator_;
  // The template expression's last value.
  std::string templateName_;
  std::unique_ptr<AAExpression> templateExpression_;
};

// The name table's "exportedString": the designator as written and the template
// expression; without arguments, the invalid value "export: syntax error".
class ExportFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
