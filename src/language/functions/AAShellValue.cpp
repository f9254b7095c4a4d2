/*
 * Runs a command line computed by an expression and gives back its output as text. ShellFunction
 * and ShellElement both build an AAShellValue, whose Value evaluates the command, asks the
 * document for leave and only then runs it. An empty command returns before that question. Only
 * the function form can supply input, which passes through HandleSpecialCharacters on its way.
 */
#include "language/functions/AAShellValue.h"

#include <algorithm>
#include <sstream>

#include "foundation/changes/OutsideReadings.h"
#include "foundation/text/Parser.h"
#include "foundation/files/Shell.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "model/agents/ActingFor.h"
#include "model/seams/DocumentServices.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {
// Asked for the note whose rule, action, agent or display runs the command.
bool TrustedToRun(const Node* note, const std::string& command) {
  // A missing note, Hypertext or DocumentServices each leads to false, so running a command takes
  // an owner that says yes.
  const Hypertext* document = note != nullptr ? note->GetHypertext() : nullptr;
  DocumentServices* owner = document != nullptr ? document->GetDocument() : nullptr;
  return owner != nullptr && owner->IsTrustedToRun(command, ActingFor::Current(note));
}
}  // namespace

AAShellValue::AAShellValue(std::unique_ptr<AAExpression> command,
                           std::unique_ptr<AAExpression> input)
    : AAUnaryOperator("shell", std::move(command)), input_(std::move(input)) {}

std::string AAShellValue::Value(Node* note, Groups& groups) {
  AAExpression* commandTree = GetArgument();
  if (commandTree == nullptr) return {};
  // Evaluated once and kept: the string the document is asked about must be the one that is run,
  // and a second evaluation could give another.
  const std::string command = commandTree->Value(note, groups);
  if (command.empty()) return {};
  // Its output, and whether it may run at all, change with no edit.
  OutsideReadings::Add();
  if (!TrustedToRun(note, command)) return {};
  std::ostringstream output;
  if (input_) {
    // The input is evaluated only after leave is given, so a refused command does not evaluate it.
    Shell().Run(command, HandleSpecialCharacters(input_->Value(note, groups)), output);
  } else {
    Shell().Run(command, output);
  }
  std::string result = output.str();
  // Each line feed is replaced by itself, so an output line ending in "\r\n" ends in two carriage
  // returns.
  std::replace(result.begin(), result.end(), '\n', '\r');
  return result;
}

std::string AAShellValue::HandleSpecialCharacters(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      result += '\n';
    } else if (c != '\\' || i + 1 == text.size()) {
      result += c;
    } else {
      // The ++i consumes the character after the backslash, so it is not read again as the start
      // of an escape: two backslashes and an n give one backslash and an n, not a line feed.
      const char next = text[++i];
      result += next == 'r' ? '\r' : next == 't' ? '\t' : next == 'n' ? '\n' : next;
    }
  }
  return result;
}

std::unique_ptr<ExpressionElement> ShellFunction::Clone() const {
  return std::make_unique<ShellFunction>();
}

std::unique_ptr<AAExpression> ShellFunction::Parse(AgentActionExpressionParser& parser) {
  GetArguments(parser);
  const ArgList& arguments = ArgumentList();
  if (arguments.empty()) return std::make_unique<AAInvalid>("shell: syntax error");
  std::unique_ptr<AAExpression> input;
  if (arguments.size() > 1) input = AgentActionExpressionParser::Parse(arguments.at(1), false);
  return std::make_unique<AAShellValue>(AgentActionExpressionParser::Parse(arguments.at(0), false),
                                        std::move(input));
}

std::unique_ptr<ExpressionElement> ShellElement::Clone() const {
  return std::make_unique<ShellElement>();
}

bool ShellElement::CanBeParsed() const {
  return true;
}

std::unique_ptr<AAExpression> ShellElement::Parse(AgentActionExpressionParser& parser) {
  // Trimming comes first, so that spaces after the closing backquote do not hide it from the test
  // of the last character.
  std::string command = Parser::Trim(parser.Rest());
  if (!command.empty() && command.back() == '`') command.pop_back();
  return std::make_unique<AAShellValue>(parser.Create(command));
}
