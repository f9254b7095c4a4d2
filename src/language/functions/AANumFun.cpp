/*
 * Turns the text of one argument into a double, passes it through a function picked by the
 * subclass and writes the result back as text. AANumFun::Value holds that path once; a subclass
 * supplies its name and a Compute. Compute therefore has to cope with whatever number the text
 * gives, 0 and negatives included.
 */
#include "language/functions/AANumFun.h"

#include <cmath>

#include "foundation/changes/OutsideReadings.h"
#include "foundation/text/NumberText.h"
#include "language/operators/OperatorPriority.h"
#include "language/parser/ResultKind.h"

AANumFun::AANumFun(const std::string& name, std::unique_ptr<AAExpression> argument)
    : AAUnaryOperator(name, std::move(argument)) {}

std::string AANumFun::Value(Node* note, Groups& groups) {
  const double x = NumberText::ReadDouble(AAUnaryOperator::Value(note, groups));
  return NumberText::Computed(Compute(x));
}

int AANumFun::ResultType(Node* note) {
  return ResultKind::kNumber;
}

int AANumFun::Priority() const {
  return OperatorPriority::kSetOrNumberFunction;
}

AALog::AALog(std::unique_ptr<AAExpression> argument) : AANumFun("log", std::move(argument)) {}

double AALog::Compute(double x) const {
  // The natural logarithm: log(100) is about 4.605, not 2.
  return std::log(x);
}

AASqrt::AASqrt(std::unique_ptr<AAExpression> argument) : AANumFun("sqrt", std::move(argument)) {}

double AASqrt::Compute(double x) const {
  return std::sqrt(x);
}

AAAbs::AAAbs(std::unique_ptr<AAExpression> argument) : AANumFun("abs", std::move(argument)) {}

double AAAbs::Compute(double x) const {
  return std::fabs(x);
}

AASin::AASin(std::unique_ptr<AAExpression> argument) : AANumFun("sin", std::move(argument)) {}

double AASin::Compute(double x) const {
  // The angle is taken in radians, so a right angle in degrees is written sin(radians(90)).
  return std::sin(x);
}

AACos::AACos(std::unique_ptr<AAExpression> argument) : AANumFun("cos", std::move(argument)) {}

double AACos::Compute(double x) const {
  return std::cos(x);
}

AATan::AATan(std::unique_ptr<AAExpression> argument) : AANumFun("tan", std::move(argument)) {}

double AATan::Compute(double x) const {
  return std::tan(x);
}

AAArcTan::AAArcTan(std::unique_ptr<AAExpression> argument)
    : AANumFun("atan", std::move(argument)) {}

double AAArcTan::Compute(double x) const {
  // The angle comes back in radians: atan(1) is about 0.785, not 45.
  return std::atan(x);
}

AARadians::AARadians(std::unique_ptr<AAExpression> argument)
    : AANumFun("radians", std::move(argument)) {}

double AARadians::Compute(double x) const {
  return 3.1415927 * x / 180;
}

AARound::AARound(std::unique_ptr<AAExpression> argument) : AANumFun("round", std::move(argument)) {}

double AARound::Compute(double x) const {
  return std::round(x);
}

AARand::AARand(std::unique_ptr<AAExpression> argument) : AANumFun("rand", std::move(argument)) {}

double AARand::Compute(double x) const {
  // The .0 makes this a floating-point division; dividing whole numbers would drop the fraction.
  return OutsideReadings::RandomDraw() / 2147483647.0;
}
