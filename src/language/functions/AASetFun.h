// The functions over the items of a list value: count(list) (of find(), the
// notes found), and max(list) and min(list), which pick one item. The items'
// kind decides the order: numbers when every item is a plain decimal number,
// dates when every item is "never", "0" or a time of day that reads as a date,
// else texts in byte order. These bind tighter than operators but looser than
// plain values.
#pragma once

#include <memory>
#include <string>

#include "foundation/text/ArgList.h"
#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionShapes.h"

class AASetFun : public AAUnaryOperator {
 public:
  AASetFun(const std::string& token, std::unique_ptr<AAExpression> argument);

  int Priority() const override;
  int ResultType(Node* note) override;

  // What the function gives for the items of the given kind; the items here.
  virtual ArgList Compute(const ArgList& items, int kind);
  // Digits only, at most one ".", and "-" only first; an empty list is numeric.
  static bool IsNumeric(const ArgList& items);
  static bool IsNumeric(const std::string& item);
  // "never", "0", or a time with ":" that reads as a date other than zero.
  static bool IsDate(const ArgList& items);
  static bool IsDate(const std::string& item);
  // The ResultKind of the items: number, date, or none for texts.
  static int KindOf(const ArgList& items);

 protected:
  // The argument's value split at ";", items trimmed, empty ones dropped.
  ArgList Items(Node* note, Groups& groups);
};

// The number of items.
class AACount : public AASetFun {
 public:
  explicit AACount(std::unique_ptr<AAExpression> argument);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
};

// The first of the greatest items, exactly as written; "0" for no items.
class AAMax : public AASetFun {
 public:
  explicit AAMax(std::unique_ptr<AAExpression> argument);

  std::string Value(Node* note, Groups& groups) override;
  // The kind of the items: number, date, or none for texts.
  int ResultType(Node* note) override;
  ArgList Compute(const ArgList& items, int kind) override;

  // An item's place in the order of its kind, read once per item: its number
  // (0 when it reads none), its date's seconds, or its text.
  struct Key {
    double number = 0;
    std::string text;
  };
  static Key KeyOf(const std::string& item, int kind);
  // Below 0, 0 or above 0 as `a` comes before, with or after `b`.
  static int Compare(const Key& a, const Key& b, int kind);

 protected:
  // Whether an item that compares so with the pick so far takes its place.
  virtual bool Replaces(int comparison) const;
};

// The first of the least items.
class AAMin : public AAMax {
 public:
  explicit AAMin(std::unique_ptr<AAExpression> argument);

 protected:
  bool Replaces(int comparison) const override;
};

// The parse classes: the first argument compiled; "0" without one.
using CountFunction = SingleFunction<AACount>;
using MaxFunction = SingleFunction<AAMax>;
using MinFunction = SingleFunction<AAMin>;
