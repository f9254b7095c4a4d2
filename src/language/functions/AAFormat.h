// format(value, ...): the value written by its kind. The kind is the value's
// result type, or, for text and values without a kind, what the text looks like
// (WhatKind): a list, a colour, a date or a number.
//   colour:  "#rrggbb", through the note's document;
//   number:  fixed-point with the second argument's count of decimals, right-
//            aligned in a field as wide as the third argument says;
//   date:    in the export format that the second argument gives;
//   list:    items joined by the second argument, or with five arguments
//            start, prefix + item + suffix for each item, and end;
// any other kind gives the empty text.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"
#include "language/functions/KindFormatter.h"

class AAFormat : public AAUnaryOperator, public KindFormatter {
 public:
  explicit AAFormat(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;

  std::string FormatSet(Node* note, Groups& groups) override;
  std::string FormatNumber(Node* note, Groups& groups) override;
  std::string FormatDate(Node* note, Groups& groups) override;
  std::string FormatColor(Node* note, Groups& groups) override;
  // The kind a text looks like (ResultKind): a list, a colour, a date, a number,
  // or no kind for plain text.
  virtual int WhatKind(Node* note, const std::string& text);

 private:
  // The argument at the position (0 the value); null when there is none.
  AAExpression* Argument(int index);
};

using FormatFunction = ArgumentChainFunction<AAFormat>;
