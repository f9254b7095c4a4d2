// The kinds of value an expression reports through ResultType: no kind, or one of
// the attribute type codes (Value::Type). Every value travels as text; operators
// and functions ask the kind to decide how to read it.
#pragma once

#include "model/values/Value.h"

struct ResultKind {
  static constexpr int kNone = -1;
  static constexpr int kString = Value::kText;
  static constexpr int kColor = Value::kColor;
  static constexpr int kNumber = Value::kNumber;
  static constexpr int kFile = Value::kFile;
  static constexpr int kTruth = Value::kBoolean;
  static constexpr int kDate = Value::kDate;
  static constexpr int kUnsigned = Value::kUnsigned;
  static constexpr int kAction = Value::kAction;
  static constexpr int kSet = Value::kSet;
  static constexpr int kURL = Value::kURL;
  static constexpr int kList = Value::kBandLabels;

  // A kind whose values are read as numbers.
  static constexpr bool IsNumber(int kind) { return kind == kNumber || kind == kUnsigned; }
};
