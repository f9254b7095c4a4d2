// .format(...) and .precision(n): a value written by its kind.
//   .format on a colour:  "#rrggbb" through the note's document;
//           on a number:  fixed-point with the first argument's count of
//                         decimals, right-aligned in a field as wide as the
//                         second argument says;
//           on a date:    in the export format the first argument gives;
//           on a set or list: items joined by the first argument, or with four
//                         arguments start, prefix + item + suffix, end;
//           on anything else: the text unchanged.
//   .precision(n) on a number: fixed-point with n decimals; "0" for any other
//                         kind and without an operand.
#pragma once

#include <memory>
#include <string>

#include "language/functions/KindFormatter.h"
#include "language/operators/AADotOperator.h"

class AADotFormat : public AADotOperator, public KindFormatter {
 public:
  explicit AADotFormat(std::unique_ptr<AAExpression> arguments);

  std::string FormatSet(Node* note, Groups& groups) override;
  std::string FormatNumber(Node* note, Groups& groups) override;
  std::string FormatDate(Node* note, Groups& groups) override;
  std::string FormatColor(Node* note, Groups& groups) override;

 protected:
  std::string Apply(Node* note, Groups& groups) override;
};

class AAPrecision : public AADotOperator {
 public:
  explicit AAPrecision(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Apply(Node* note, Groups& groups) override;
  std::string Missing() const override;
};
