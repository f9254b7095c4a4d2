// The bar gauges a note's "Pattern" can ask for: bar(value, min, max) fills the
// left part of the body in its second colour, vbar(value, min, max) the bottom
// part; the arguments are expressions evaluated for the note. "bar" and "vbar"
// alone show half.
#pragma once

#include <string>

#include "foundation/geometry/SRect.h"

class DC;
class Node;
class PColor;

class BarGauge {
 public:
  static bool IsBarPattern(const std::string& pattern);

  BarGauge(const Node* note, const std::string& pattern);

  // How full the gauge is, 0 to 1.
  double Fraction() const { return fraction_; }
  bool IsVertical() const { return vertical_; }
  // The empty part in the first colour, the full part in the second, opaque.
  // Nothing for an empty pattern or arguments that failed to evaluate.
  void Draw(DC* dc, const SRect& rect, const PColor& color, const PColor& color2) const;

 private:
  void Evaluate(const Node* note, const std::string& pattern);

  bool drawn_ = true;
  bool vertical_ = false;
  double fraction_ = 0;
};
