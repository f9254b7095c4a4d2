/*
 * Supplies the default behaviour of a tree node. Value is the centre: GetNum, Number, Truth,
 * Satisfied and GetDate each call it and convert the text, so a subclass that overrides Value
 * alone gets consistent answers from them all. The operand methods treat the node as a plain leaf,
 * with next_ as its single owned link, and the remaining queries give the cautious answer: no
 * kind, no argument, not known to read stored values only.
 */
#include "language/parser/AAExpression.h"

#include <cstdint>

#include "foundation/text/NumberText.h"
#include "foundation/text/Parser.h"
#include "foundation/time/DateTranslator.h"
#include "language/operators/OperatorPriority.h"
#include "language/parser/ExpressionToken.h"
#include "language/parser/ResultKind.h"
#include "model/agents/Action.h"
#include "model/values/LogicalResult.h"

const std::string& AAExpression::kTrue = Action::kTrue;
const std::string& AAExpression::kFalse = Action::kFalse;

AAExpression::AAExpression(std::string token) : token_(std::move(token)) {}

AAExpression::AAExpression(const ExpressionToken& token) : token_(token.AsString()) {}

// Each step moves the next link out before the current node is deleted, so that node's own
// destructor finds next_ empty and does not recurse.
AAExpression::~AAExpression() {
  // A long argument chain must not unwind the stack one destructor per link.
  std::unique_ptr<AAExpression> link = std::move(next_);
  while (link) link = std::move(link->next_);
}

std::string AAExpression::Value(Node* note, Groups& groups) {
  return {};
}

std::string AAExpression::Get(Node* note, int kind, Groups& groups) {
  return Value(note, groups);
}

int AAExpression::Priority() const {
  return OperatorPriority::kLeaf;
}

AAExpression* AAExpression::Left() {
  return this;
}

AAExpression* AAExpression::Right() {
  return this;
}

void AAExpression::SetLeft(std::unique_ptr<AAExpression> left) {
  SetNext(std::move(left));
}

// The operand is owned by the parameter, so dropping it destroys it.
void AAExpression::SetRight(std::unique_ptr<AAExpression> right) {}

std::unique_ptr<AAExpression> AAExpression::TakeRight() {
  return nullptr;
}

// Whatever chain the node held before is destroyed, including when SetLeft lands here.
void AAExpression::SetNext(std::unique_ptr<AAExpression> next) {
  next_ = std::move(next);
}

bool AAExpression::IsValid() const {
  return true;
}

std::string AAExpression::Token() const {
  return token_;
}

int AAExpression::GetNum(Node* note, Groups& groups) {
  return NumberFor(Value(note, groups));
}

double AAExpression::Number(Node* note, Groups& groups) {
  return NumberIn(Value(note, groups));
}

bool AAExpression::Truth(Node* note, Groups& groups) {
  return LogicalResult(Value(note, groups)).IsTrue();
}

bool AAExpression::Satisfied(Node* note, Groups& groups) {
  return LogicalResult::IsTrueText(Parser::TrimQuotes(Value(note, groups)));
}

STime AAExpression::GetDate(Node* note, Groups& groups) {
  // The reader answers text it cannot read with the time now, and the empty
  // text with the first day of year 1: neither is a date the value holds.
  const std::string text = Value(note, groups);
  if (text.empty()) return STime(std::int64_t{0});
  DateTranslator reader(text);
  return reader.IsValid() ? reader.GetTime() : STime(std::int64_t{0});
}

AAExpression* AAExpression::GetArgument() {
  return nullptr;
}

AAExpression* AAExpression::GetNextArgument() {
  return next_.get();
}

int AAExpression::ExpressionType(Node* note) {
  return ResultKind::kNone;
}

// Follows ExpressionType, so overriding that one changes both answers, while overriding this one
// leaves ExpressionType at kNone.
int AAExpression::ResultType(Node* note) {
  return ExpressionType(note);
}

bool AAExpression::ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) {
  return false;
}

bool AAExpression::Quoted() const {
  return false;
}

bool AAExpression::CountItems(Node* note, Groups& groups, std::size_t& count) {
  return false;
}

bool AAExpression::SingleArgument() {
  AAExpression* argument = GetArgument();
  return argument != nullptr && argument->GetNextArgument() == nullptr;
}

// Unlike NumberIn, this neither strips quotes nor recognises dates. "#ff" loses its "#" and gives
// 255.
int AAExpression::NumberFor(const std::string& text) {
  if (text.empty()) return 0;
  if (text.front() == '#') {
    return static_cast<std::int32_t>(NumberText::ReadHex(std::string_view(text).substr(1)));
  }
  return NumberText::ReadLong(text);
}

// The order of the tests matters. Quotes go first so that the text inside them is what gets
// tested, and dates come before decimals because a date that opens with digits would otherwise
// yield just those digits instead of its count of days.
double AAExpression::NumberIn(const std::string& value) {
  const std::string text = Parser::TrimQuotes(value);
  if (STime::IsDate(text)) return STime::For(text).DaysSince(STime(std::int64_t{0}));
  if (text.empty()) return 0;
  if (text.front() == '#') return NumberText::ReadHex(std::string_view(text).substr(1));
  return NumberText::ReadDouble(text);
}
