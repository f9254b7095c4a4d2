// The colour dot-operators: the colour that the text before the full stop names
// (resolved through the note's document), read as one number.
//   .red, .green, .blue                 a channel's high byte, 0-255;
//   .hue, .saturation, .brightness      the colour's hue in degrees (-1 for a
//                                       grey), saturation and brightness in
//                                       percent, unrounded.
// Without an operand they give "0", as .size does.
#pragma once

#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "language/operators/AASize.h"

class AARed : public AASize {
 public:
  explicit AARed(std::unique_ptr<AAExpression> operand);

  std::string Value(Node* note, Groups& groups) override;
  virtual double DoGet(const PColor& color) const;
};

class AAGreen : public AARed {
 public:
  using AARed::AARed;

  double DoGet(const PColor& color) const override;
};

class AABlue : public AARed {
 public:
  using AARed::AARed;

  double DoGet(const PColor& color) const override;
};

class AADotHue : public AASize {
 public:
  explicit AADotHue(std::unique_ptr<AAExpression> operand);

  std::string Value(Node* note, Groups& groups) override;
  virtual double DoGet(const PColor& color) const;
};

class AADotSaturation : public AADotHue {
 public:
  using AADotHue::AADotHue;

  double DoGet(const PColor& color) const override;
};

class AADotBrightness : public AADotHue {
 public:
  using AADotHue::AADotHue;

  double DoGet(const PColor& color) const override;
};
