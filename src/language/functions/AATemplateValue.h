// The inline export template: "^" and all the rest of the expression text, read
// as one element of the export template language and evaluated for the note
// under its own export template. A value that reads "false" is empty; any other
// comes back in double quotes with its inner quotes escaped, the outer pair
// then removed, so the backslashes stay. The exporter does the work
// (TemplateExport); without one the value is empty.
#pragma once

#include <memory>
#include <string>

#include "language/parser/AAExpression.h"
#include "language/parser/ExpressionElement.h"

class AATemplateValue : public AAExpression {
 public:
  // code: "^" followed by the template text.
  explicit AATemplateValue(const std::string& code);

  std::string Value(Node* note, Groups& groups) override;
  // The element's value for the note, trimmed, quoted and escaped; the empty
  // text for an empty value, "false", or no note.
  virtual std::string GetFor(Node* note);
  // A backslash before every double and single quote.
  static std::string EscapeQuotes(const std::string& text);

 private:
  std::string code_;
};

// "^": takes all the rest of the expression as the template; nothing after it
// belongs to the enclosing expression.
class ExportTemplateElement : public ExpressionElement {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  bool CanBeParsed() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
