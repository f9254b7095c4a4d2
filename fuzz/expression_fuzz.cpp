// Compiles arbitrary text as an expression, both case rules, and evaluates it
// for the notes of a small document (and for no note), asking every question a
// caller may ask of the tree; cuts the text with both tokenizers. Nothing may
// crash or hang; an evaluation may fail only as a pattern fails
// (boost::regex_error), and evaluating the same tree twice gives the same text
// (unless it draws random numbers).
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/regex.hpp>

#include "FuzzSetUp.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/parser/AgentActionParser.h"
#include "support/ProjectsWorld.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

void AskValues(AAExpression& tree, Node* note, bool repeatable) {
  std::vector<std::string> groups;
  const std::string value = tree.Value(note, groups);
  std::vector<std::string> again;
  Check(!repeatable || tree.Value(note, again) == value);
  tree.GetNum(note, groups);
  tree.GetDate(note, groups);
  tree.Get(note, 4, groups);
}

void Ask(AAExpression& tree, Node* note, bool repeatable) {
  tree.ResultType(note);
  try {
    AskValues(tree, note, repeatable);
  } catch (const boost::regex_error&) {
    // A pattern that does not compile, or a search the library gave up on.
  }
}

void Evaluate(ProjectsWorld& world, const std::string& text, bool caseSensitive) {
  std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(text, caseSensitive);
  if (!tree) return;
  tree->IsValid();
  tree->Token();
  const bool repeatable = text.find("rand") == std::string::npos;
  for (Node* note : std::vector<Node*>{&world.alpha, &world.beta, &world.shortcut,
                                       &world.root, nullptr}) {
    Ask(*tree, note, repeatable);
  }
  for (AAExpression* argument = tree->GetNextArgument(); argument != nullptr;
       argument = argument->GetNextArgument()) {
    Ask(*argument, &world.alpha, repeatable);
  }
}

void Tokenize(const std::string& text) {
  std::istringstream expression(text);
  AgentActionExpressionParser expressionParser(expression);
  for (size_t i = 0; i <= text.size(); ++i) {
    if (expressionParser.Token().empty()) break;
  }
  std::istringstream statement(text);
  AgentActionParser statementParser(statement);
  for (size_t i = 0; i <= text.size() && statementParser.good(); ++i) statementParser.Token();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2048) return 0;
  SetUpOnce();
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Evaluation leaves the document as it was, so one serves every input.
  static ProjectsWorld* const world = new ProjectsWorld;
  Evaluate(*world, text, false);
  Evaluate(*world, text, true);
  Tokenize(text);
  return 0;
}
