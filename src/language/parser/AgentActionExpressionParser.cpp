/*
 * Cuts expression text into tokens and builds the tree as they come. Parse makes the first value,
 * then ComposeNext reads a token at a time and hands its operator node to Compose, which places it
 * by priority. Operators and elements receive this parser and may read their own operands from it.
 * Parsers that nest on one thread share a Context, so the bounds and the first serious problem
 * hold for the whole compilation, and the outermost parser turns that problem into the result.
 */
#include "language/parser/AgentActionExpressionParser.h"

#include <sstream>

#include "foundation/text/BraceParser.h"
#include "foundation/text/ParenParser.h"
#include "foundation/text/QuoteParser.h"
#include "language/parser/AADefaultValue.h"
#include "language/parser/AAStringValue.h"
#include "language/parser/ExpressionToken.h"

namespace {
const char* const kTooDeep = "expression nested too deeply";
const char* const kTooLong = "expression too long";

bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

// What the parsers of one compilation share: they nest (parentheses, argument
// lists, the rest after a comma) and count against the same bounds.
struct AgentActionExpressionParser::Context {
  int depth = 0;
  int operators = 0;
  // The first reason the whole compilation is invalid.
  std::string problem;

  void Problem(const std::string& text) {
    // A later problem is often a consequence of the first, so the first message is kept.
    if (problem.empty()) problem = text;
  }

  static Context*& Current() {
    thread_local Context* current = nullptr;
    return current;
  }
};

// One level of nesting for as long as it lives.
class AgentActionExpressionParser::Nesting {
 public:
  explicit Nesting(Context& context) : context_(context) { ++context_.depth; }
  ~Nesting() { --context_.depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

  // Depth 200 still passes and 201 does not. Parse holds one level while it calls Create, which
  // takes another, so a plain value costs two.
  bool TooDeep() const { return context_.depth > kMaxNesting; }

 private:
  Context& context_;
};

AgentActionExpressionParser::AgentActionExpressionParser(std::istream& input) : Parser(input) {
  // The first parser alive on the thread creates the context; parsers built while it lives join it
  // and add to its counts.
  if (Context::Current() == nullptr) {
    ownContext_ = std::make_unique<Context>();
    Context::Current() = ownContext_.get();
  }
  context_ = Context::Current();
}

AgentActionExpressionParser::~AgentActionExpressionParser() {
  // Clearing the pointer is the owner's job: a nested parser must leave it for the outer ones, and
  // without the reset the next compilation would join a context that is gone.
  if (ownContext_) Context::Current() = nullptr;
}

std::unique_ptr<AAExpression> AgentActionExpressionParser::Parse(const std::string& text,
                                                                 bool caseSensitive) {
  std::istringstream input(text);
  AgentActionExpressionParser parser(input);
  parser.CaseSensitive(caseSensitive);
  std::unique_ptr<AAExpression> tree = parser.Parse();
  // A nested parse returns its own tree even after a problem; the outermost one replaces the whole
  // result.
  if (parser.ownContext_ && !parser.ownContext_->problem.empty()) {
    return std::make_unique<AAInvalid>(parser.ownContext_->problem);
  }
  return tree;
}

std::string AgentActionExpressionParser::Token() {
  SkipBlanks();
  const int next = Peek();
  // At the end of the input the token is empty, which ComposeNext takes as the end of the
  // expression.
  if (next < 0) return {};
  const char c = static_cast<char>(next);
  char taken;
  if (c == '^' || c == '`') {
    ReadRaw(&taken);
    return std::string(1, c);
  }
  if (c == '(') return "(" + ReadGroup() + ")";
  if (c == '{') return Braced();
  if (c == '"' || c == '\'') return Quoted(c);
  if (ExpressionToken::IsOperatorCharacter(c)) return Symbol(c);
  return Word();
}

bool AgentActionExpressionParser::BracedNext() {
  SkipBlanks();
  return Peek() == '{';
}

std::string AgentActionExpressionParser::Braced() {
  BraceParser reader(input_);
  std::string inner = reader.Token();
  PassOn(reader);
  return inner;
}

std::string AgentActionExpressionParser::Quoted(char quote) {
  char taken;
  // QuoteParser starts behind the opening quote, while BraceParser and ParenParser are given the
  // input with their opening character unread.
  ReadRaw(&taken);
  QuoteParser reader(input_, quote);
  std::string quoted = reader.Token();
  PassOn(reader);
  // The quotes go back on, so the token for "3" stays distinct from the one for 3.
  return quote + quoted + quote;
}

std::string AgentActionExpressionParser::Symbol(char c) {
  char taken;
  ReadRaw(&taken);
  std::string symbol(1, c);
  // Thus <= is one token, while < followed by anything else leaves that character for the next
  // token.
  if ((c == '<' || c == '>' || c == '=' || c == '!') && NextCharIs('=')) {
    ReadRaw(&taken);
    symbol += taken;
  }
  return symbol;
}

std::string AgentActionExpressionParser::Word() {
  std::string word;
  // Full stops do not clear this, so 3.14 stays one word; in $Due.year the letters clear it and
  // the word ends at $Due.
  bool digitsOnly = true;
  char c;
  while (Read(&c)) {
    if (ExpressionToken::IsOperatorCharacter(c) || c == '(' || c == '{') {
      PutBack();
      break;
    }
    if (c == '.') {
      // A full stop after anything but digits, or between digits and a letter
      // (3.format), starts a dot-operator.
      if (!digitsOnly || (!word.empty() && IsLetter(Peek()))) {
        PutBack();
        break;
      }
      word += c;
      continue;
    }
    if (c == '\\') {
      // The escaped character joins the word unchecked, so a\(b is the word a(b. A backslash at
      // the very end is dropped.
      if (Read(&c)) word += c;
      continue;
    }
    word += c;
    digitsOnly = digitsOnly && IsDigit(c);
  }
  return Trim(word);
}

std::unique_ptr<AAExpression> AgentActionExpressionParser::Parse() {
  const Nesting nesting(*context_);
  if (nesting.TooDeep()) return TooDeep();
  ExpressionToken token(Token());
  if (token.empty()) return std::make_unique<AADefaultValue>(token);
  if (token.CanBeParsed()) tree_ = token.Parse(this);
  // An operator that gave no value of its own is joined with the token after it, and Create sees
  // the two as one text.
  if (!tree_ && token.IsOperator()) token = token + Token();
  if (!tree_) tree_ = Create(token);
  // Besides the end of the input and a token that cannot follow, a problem recorded by a nested
  // parser stops this loop too, so a failed compilation unwinds without reading on.
  bool going = true;
  while (going && good() && context_->problem.empty()) going = ComposeNext();
  return std::move(tree_);
}

bool AgentActionExpressionParser::ComposeNext() {
  const ExpressionToken next(Token());
  if (next.empty()) return false;
  if (next.IsBinaryOperator()) {
    // An operator needs a tree to take as its left operand.
    std::unique_ptr<AAExpression> node = tree_ ? next.Parse2(this, tree_.get()) : nullptr;
    if (!node) return Unexpected(next);
    Compose(std::move(node));
    return true;
  }
  if (!next.StartsWith('.')) return Unexpected(next);
  // When the dot-operator gives no node, Compose leaves the tree alone and parsing goes on; a
  // binary operator without a node ends it.
  Compose(next.Parse2(this, tree_.get()));
  return true;
}

bool AgentActionExpressionParser::Unexpected(const ExpressionToken& token) {
  Error("Unexpected operator " + token.AsString());
  return false;
}

std::unique_ptr<AAExpression> AgentActionExpressionParser::Create(const std::string& text) {
  return Create(ExpressionToken(text));
}

std::unique_ptr<AAExpression> AgentActionExpressionParser::Create(const ExpressionToken& token) {
  if (!OK() || token.empty()) return std::make_unique<AAInvalid>();
  // Counted here as well as in Parse, because token.Parse receives this parser and can come back
  // to Create for an operand without passing through Parse.
  const Nesting nesting(*context_);
  if (nesting.TooDeep()) return TooDeep();
  if (token.CanBeParsed()) return token.Parse(this);
  if (token.IsNumber()) return std::make_unique<AANumber>(token);
  if (token.IsBoolean()) return std::make_unique<AABoolean>(token);
  return std::make_unique<AAStringValue>(token, '\0');
}

AAExpression* AgentActionExpressionParser::Compose(std::unique_ptr<AAExpression> node) {
  if (!node) return tree_.get();
  // The count is shared with nested parsers. Number 1000 is still composed; the next node is
  // dropped, and the recorded problem makes the whole compilation invalid.
  if (++context_->operators > kMaxOperators) {
    Error(kTooLong);
    context_->Problem(kTooLong);
    return tree_.get();
  }
  // The tree is empty here after TakeTree, so the node given back becomes the new root.
  if (!tree_) {
    tree_ = std::move(node);
  } else if (tree_->Priority() >= node->Priority()) {
    node->SetLeft(std::move(tree_));
    tree_ = std::move(node);
  } else {
    node->SetLeft(tree_->TakeRight());
    tree_->SetRight(std::move(node));
  }
  return tree_.get();
}

void AgentActionExpressionParser::CaseSensitive(bool caseSensitive) {
  caseSensitive_ = caseSensitive;
}

bool AgentActionExpressionParser::CaseSensitive() const {
  return caseSensitive_;
}

std::string AgentActionExpressionParser::GetArguments() {
  if (!good()) return {};
  SkipBlanks();
  if (!NextCharIs('(')) return {};
  // Token puts the parentheses back around the group and keeps its escapes; this second reader
  // takes the parentheses off.
  std::istringstream group(Token());
  ParenParser reader(group);
  std::string inner = reader.Token();
  if (!reader.OK()) Error("unterminated argument list");
  return inner;
}

bool AgentActionExpressionParser::AtStartOfExpression() const {
  return !tree_;
}

// The group is parsed again, so its quoted texts keep their escapes until then.
std::string AgentActionExpressionParser::ReadGroup() {
  ParenParser reader(input_);
  reader.KeepEscapes(true);
  std::string inner = reader.Token();
  PassOn(reader);
  return inner;
}

std::unique_ptr<AAExpression> AgentActionExpressionParser::TakeTree() {
  return std::move(tree_);
}

void AgentActionExpressionParser::PatternFailed(const std::string& pattern,
                                                const std::string& error) {
  context_->Problem("invalid regular expression \"" + pattern + "\": " + error);
}

void AgentActionExpressionParser::SkipBlanks() {
  char blank;
  while (NextCharIsSpace()) ReadRaw(&blank);
}

void AgentActionExpressionParser::PassOn(const Parser& reader) {
  if (!reader.OK()) Error(reader.GetError());
}

std::unique_ptr<AAExpression> AgentActionExpressionParser::TooDeep() {
  Error(kTooDeep);
  context_->Problem(kTooDeep);
  return std::make_unique<AAInvalid>(kTooDeep);
}
