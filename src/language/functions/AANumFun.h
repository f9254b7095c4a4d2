// The one-argument number functions log, sqrt, abs, sin, cos, tan, atan,
// radians, round and rand: the argument's leading decimal number (0 when it has
// none; "#" does not start hexadecimal here) computed in double precision and
// written as numbers are ("inf", "-inf" and "nan" for what IEEE arithmetic makes
// of log(0) or sqrt(-1)). They bind as the aggregates do, just below values.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"

class AANumFun : public AAUnaryOperator {
 public:
  AANumFun(const std::string& name, std::unique_ptr<AAExpression> argument);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
  int Priority() const override;

  virtual double Compute(double x) const = 0;
};

class AALog : public AANumFun {
 public:
  explicit AALog(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

class AASqrt : public AANumFun {
 public:
  explicit AASqrt(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

class AAAbs : public AANumFun {
 public:
  explicit AAAbs(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

class AASin : public AANumFun {
 public:
  explicit AASin(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

class AACos : public AANumFun {
 public:
  explicit AACos(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

class AATan : public AANumFun {
 public:
  explicit AATan(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

class AAArcTan : public AANumFun {
 public:
  explicit AAArcTan(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

// Degrees to radians with pi taken as 3.1415927, as stored documents expect.
class AARadians : public AANumFun {
 public:
  explicit AARadians(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

// To the nearest whole number, halves away from zero.
class AARound : public AANumFun {
 public:
  explicit AARound(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

// A number from 0 to 1 from the C library's generator, which the application
// seeds once; the argument is evaluated but not used.
class AARand : public AANumFun {
 public:
  explicit AARand(std::unique_ptr<AAExpression> argument);
  double Compute(double x) const override;
};

using LogFunction = SingleArgumentFunction<AALog>;
using SqrtFunction = SingleArgumentFunction<AASqrt>;
using AbsFunction = SingleArgumentFunction<AAAbs>;
using SinFunction = SingleArgumentFunction<AASin>;
using CosFunction = SingleArgumentFunction<AACos>;
using TanFunction = SingleArgumentFunction<AATan>;
using ArctanFunction = SingleArgumentFunction<AAArcTan>;
using RadiansFunction = SingleArgumentFunction<AARadians>;
using RoundFunction = SingleArgumentFunction<AARound>;
using RandFunction = SingleArgumentFunction<AARand>;
