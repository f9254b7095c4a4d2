// How the date functions read their arguments: a date (never for a missing
// argument), and a calendar field written as a signed 16-bit number.
#pragma once

#include <optional>
#include <string>

#include "foundation/time/STime.h"
#include "language/parser/AAExpression.h"

class DateArguments {
 public:
  static STime DateOf(AAExpression* argument, Node* note, AAExpression::Groups& groups);
  // The leading integer of the text (blanks before it skipped); none when the
  // text does not begin with one or it does not fit 16 bits.
  static std::optional<int> FieldNumber(const std::string& text);
};
