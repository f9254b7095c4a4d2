// Compiles expression text into a tree of AAExpression nodes. Parsing is one
// left-to-right pass: the first token gives the first value, and every later
// token must be an infix operator or a dot-operator whose node is composed into
// the tree by priority. Composition looks only at the root and the root's right
// operand (Compose), so 1+2*3-4*5 is (1+(2*3))-(4*5) but a=b+c*d is a=((b+c)*d);
// documents rely on that.
//
// Malformed text never throws: the parser records an error and gives a partial
// tree, with AAInvalid leaves where values were missing, or no tree at all when
// nothing parses. A pattern that does not compile makes the whole expression an
// AAInvalid carrying the message; so does text nested too deeply or holding too
// many operators, which is never compiled far enough to exhaust the stack.
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "foundation/text/Parser.h"
#include "language/parser/AAExpression.h"

class ExpressionToken;

class AgentActionExpressionParser : public Parser {
 public:
  // How deep parentheses, prefix operators and argument lists may nest.
  static constexpr int kMaxNesting = 200;
  // How many operators one compilation may compose, nested ones included.
  static constexpr int kMaxOperators = 1000;

  explicit AgentActionExpressionParser(std::istream& input);
  ~AgentActionExpressionParser() override;

  // The tree of the text, owned by the caller; null when nothing parses (a text
  // that is only a dot-operator).
  static std::unique_ptr<AAExpression> Parse(const std::string& text, bool caseSensitive);

  // The next expression token.
  virtual std::string Token();
  // Runs the parse loop over the input and hands over the tree.
  virtual std::unique_ptr<AAExpression> Parse();
  // One value from one token: an invalid one after an error or for nothing.
  virtual std::unique_ptr<AAExpression> Create(const std::string& text);
  virtual std::unique_ptr<AAExpression> Create(const ExpressionToken& token);
  // Composes a new operator node into the tree; gives the tree.
  virtual AAExpression* Compose(std::unique_ptr<AAExpression> node);
  virtual void CaseSensitive(bool caseSensitive);
  virtual bool CaseSensitive() const;
  // The text inside a parenthesised group that follows (blanks before it
  // skipped); empty when none follows.
  virtual std::string GetArguments();
  virtual bool AtStartOfExpression() const;
  // The next token is a brace group (blanks before it skipped): Token will give
  // its inner text without the braces.
  bool BracedNext();

  // For elements: reads the parenthesised group the input continues with and
  // gives the text inside, passing on the group reader's error.
  std::string ReadGroup();
  // For an operator that changes the tree in place: takes the tree over, to be
  // given back through Compose.
  std::unique_ptr<AAExpression> TakeTree();
  // Records that a pattern did not compile: the whole compilation becomes an
  // invalid value carrying the first such message.
  void PatternFailed(const std::string& pattern, const std::string& error);

 private:
  struct Context;
  class Nesting;

  // Reads the token after the tree and composes its node; false when parsing ends.
  bool ComposeNext();
  // Records a token that cannot follow the tree; false.
  bool Unexpected(const ExpressionToken& token);
  // The inner text of a brace group.
  std::string Braced();
  // A quoted string, with its quotes.
  std::string Quoted(char quote);
  // An operator of one character, or of two when "=" follows "<", ">", "=", "!".
  std::string Symbol(char c);
  // A word: characters up to an operator, a group or a dot-operator.
  std::string Word();
  void SkipBlanks();
  // Passes a group or quote reader's error on to this parser.
  void PassOn(const Parser& reader);
  // The value left where nesting went too deep.
  std::unique_ptr<AAExpression> TooDeep();

  std::unique_ptr<AAExpression> tree_;
  bool caseSensitive_ = false;
  // Shared by the parsers of one compilation; the outermost one owns it.
  Context* context_;
  std::unique_ptr<Context> ownContext_;
};
