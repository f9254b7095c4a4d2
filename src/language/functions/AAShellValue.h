// runCommand(command[, input]) and the backquote: the output of a shell command,
// its line feeds turned into the carriage returns of note text. The command
// reaches outside the document, so it runs only when the note's document trusts
// it (asked with the command's text); otherwise, and without a document, the
// value is empty and nothing runs. The exit status and error output are not used.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/parser/ExpressionElement.h"
#include "language/functions/UnaryFunction.h"

class AAShellValue : public AAUnaryOperator {
 public:
  // command: gives the command line; input: gives the text for its standard
  // input (may be null: none).
  explicit AAShellValue(std::unique_ptr<AAExpression> command,
                        std::unique_ptr<AAExpression> input = nullptr);

  std::string Value(Node* note, Groups& groups) override;
  // The input as the command gets it: a carriage return becomes a line feed;
  // \r, \t and \n become a carriage return, a tab and a line feed; a backslash
  // before anything else gives that character; a final backslash stays.
  static std::string HandleSpecialCharacters(const std::string& text);

 private:
  std::unique_ptr<AAExpression> input_;
};

// The name table's "runCommand": the command and, optionally, its input; later
// arguments are dropped. Without arguments, the invalid value "shell: syntax
// error".
class ShellFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};

// The backquote: all the rest of the expression, less one closing backquote, is
// one token whose value is the command.
class ShellElement : public ExpressionElement {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  bool CanBeParsed() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
