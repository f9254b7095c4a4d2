/*
 * Reads a list value as items and either counts them or picks one by order. AASetFun::Items
 * evaluates and splits the argument, KindOf tests the items for a kind they share, and AAMax turns
 * each into a Key of that kind, scans the keys and returns the winning item as it was written.
 * AAMin reuses that scan and changes only Replaces. KeyOf and Compare must be given the same kind,
 * since it decides which field of a Key is filled and which is read.
 */
#include "language/functions/AASetFun.h"

#include <vector>

#include "foundation/time/DateTranslator.h"
#include "foundation/text/NumberText.h"
#include "language/parser/AgentActionExpressionParser.h"
#include "language/operators/OperatorPriority.h"
#include "language/parser/ResultKind.h"
#include "model/notes/NodeVector.h"

AASetFun::AASetFun(const std::string& token, std::unique_ptr<AAExpression> argument)
    : AAUnaryOperator(token, std::move(argument)) {}

int AASetFun::Priority() const {
  return OperatorPriority::kSetOrNumberFunction;
}

int AASetFun::ResultType(Node* note) {
  return ResultKind::kList;
}

ArgList AASetFun::Compute(const ArgList& items, int kind) {
  return items;
}

bool AASetFun::IsNumeric(const ArgList& items) {
  for (const std::string& item : items.GetList()) {
    if (!IsNumeric(item)) return false;
  }
  return true;
}

bool AASetFun::IsNumeric(const std::string& item) {
  bool point = false;
  for (std::size_t i = 0; i < item.size(); ++i) {
    const char c = item[i];
    if (c == '-' && i == 0) continue;
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool AASetFun::IsDate(const ArgList& items) {
  for (const std::string& item : items.GetList()) {
    if (!IsDate(item)) return false;
  }
  return true;
}

bool AASetFun::IsDate(const std::string& item) {
  if (item == "never" || item == "0") return true;
  // The colon is looked for first, so text without one is never handed to the date reader.
  return item.find(':') != std::string::npos && DateTranslator::For(item).GetNew() != 0;
}

int AASetFun::KindOf(const ArgList& items) {
  // Numbers are tested before dates, so "0;0" is a list of numbers, while "0;never" fails the
  // number test and becomes a list of dates.
  if (IsNumeric(items)) return ResultKind::kNumber;
  if (IsDate(items)) return ResultKind::kDate;
  return ResultKind::kNone;
}

ArgList AASetFun::Items(Node* note, Groups& groups) {
  AAExpression* argument = GetArgument();
  return ArgList(argument != nullptr ? argument->Value(note, groups) : std::string(), ';');
}

AACount::AACount(std::unique_ptr<AAExpression> argument) : AASetFun("count", std::move(argument)) {}

// The notes a search finds are counted as notes, not as the items of their
// paths' list; a collection is counted as it is gathered.
std::string AACount::Value(Node* note, Groups& groups) {
  AAExpression* argument = GetArgument();
  NodeVector found;
  std::size_t count = 0;
  // Three ways are tried in turn: the notes the argument finds, its own count of items, and last
  // its text split into items. Each is reached only when the one before returns false. A null
  // argument goes straight to the last, where Items splits the empty text.
  if (argument != nullptr && argument->FindNotes(note, groups, found)) {
    count = found.GetCount();
  } else if (argument == nullptr || !argument->CountItems(note, groups, count)) {
    count = Items(note, groups).size();
  }
  return NumberText::Write(static_cast<std::int64_t>(count));
}

int AACount::ResultType(Node* note) {
  return ResultKind::kNumber;
}

AAMax::AAMax(std::unique_ptr<AAExpression> argument) : AASetFun("max", std::move(argument)) {}

std::string AAMax::Value(Node* note, Groups& groups) {
  const ArgList items = Items(note, groups);
  const int kind = KindOf(items);
  const ArgList picked = Compute(items, kind);
  // Compute returns nothing only for an empty list, which KindOf calls numeric, so that case ends
  // in "0".
  if (!picked.empty()) return picked.at(0);
  return kind == ResultKind::kNone ? std::string() : std::string("0");
}

// The type depends on the actual items, so asking for it evaluates the argument, here with Groups
// of its own.
int AAMax::ResultType(Node* note) {
  Groups groups;
  return KindOf(Items(note, groups));
}

ArgList AAMax::Compute(const ArgList& items, int kind) {
  ArgList picked;
  if (items.empty()) return picked;
  std::vector<Key> keys;
  for (const std::string& item : items.GetList()) keys.push_back(KeyOf(item, kind));
  std::size_t chosen = 0;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Equal items do not replace the pick, so the first one stays: for "2;10;10.0" the pick moves
    // to index 1, the comparison at index 2 gives 0, and the result is "10".
    if (Replaces(Compare(keys[i], keys[chosen], kind))) chosen = i;
  }
  picked.push_back(items.at(static_cast<int>(chosen)));
  return picked;
}

AAMax::Key AAMax::KeyOf(const std::string& item, int kind) {
  Key key;
  if (ResultKind::IsNumber(kind)) {
    key.number = NumberText::ReadDouble(item);
  } else if (kind == ResultKind::kDate) {
    key.number = static_cast<double>(DateTranslator::For(item).GetNew());
  } else {
    key.text = item;
  }
  return key;
}

int AAMax::Compare(const Key& a, const Key& b, int kind) {
  if (kind == ResultKind::kNumber || kind == ResultKind::kUnsigned || kind == ResultKind::kDate) {
    return a.number < b.number ? -1 : b.number < a.number ? 1 : 0;
  }
  // Bytes are compared, not letters of a language, so "Z" comes before "a".
  return a.text.compare(b.text);
}

bool AAMax::Replaces(int comparison) const {
  return comparison > 0;
}

AAMin::AAMin(std::unique_ptr<AAExpression> argument) : AAMax(std::move(argument)) {}

bool AAMin::Replaces(int comparison) const {
  return comparison < 0;
}
