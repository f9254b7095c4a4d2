// The colour functions. Colours are texts: a colour name of the note's
// document, a modified name or a notation; results that are colours are
// written "#rrggbb".
//   rgb(r, g, b)       the colour of three numbers, each taken modulo 256
//                      (256 gives 00, -1 gives ff); missing ones are 0;
//   brightness(c)      the brightness in percent, rounded to a whole number;
//   saturation(c)      the saturation in percent, unrounded;
//   hue(c)             the hue in degrees, unrounded; -1 for a grey;
//   brightness(c, p)   the colour at p percent of its present brightness;
//   saturation(c, s)   the colour with saturation s;
//   hue(c, h)          the colour with hue h (360 is 0).
#pragma once

#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"

class AARGB : public AAUnaryOperator {
 public:
  explicit AARGB(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;
};

// The frame of hue(), saturation() and brightness(): with one argument the
// component as a number, with two the colour with that component changed.
class AAColorComponent : public AAUnaryOperator {
 public:
  AAColorComponent(const std::string& name, std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;

 protected:
  // The component of the colour written as a number.
  virtual std::string Read(double hue, double saturation, double brightness) const = 0;
  // The component changed by the number; the colour is rebuilt from the three.
  virtual void Change(double& hue, double& saturation, double& brightness, double number) const = 0;
};

class AAHue : public AAColorComponent {
 public:
  explicit AAHue(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Read(double hue, double saturation, double brightness) const override;
  void Change(double& hue, double& saturation, double& brightness, double number) const override;
};

class AASaturation : public AAColorComponent {
 public:
  explicit AASaturation(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Read(double hue, double saturation, double brightness) const override;
  void Change(double& hue, double& saturation, double& brightness, double number) const override;
};

class AABrightness : public AAColorComponent {
 public:
  explicit AABrightness(std::unique_ptr<AAExpression> arguments);

 protected:
  std::string Read(double hue, double saturation, double brightness) const override;
  void Change(double& hue, double& saturation, double& brightness, double number) const override;
};

using RGBFunction = ArgumentChainFunction<AARGB>;
using HueFunction = ArgumentChainFunction<AAHue>;
using SaturationFunction = ArgumentChainFunction<AASaturation>;
using BrightnessFunction = ArgumentChainFunction<AABrightness>;
