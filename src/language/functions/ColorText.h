// Colour texts in expressions: a colour name, a modified name ("dark red") or a
// colour notation ("#ff8000", "rgb(255,128,0)"). They are resolved as the
// document of the note being evaluated resolves them (Node::TranslateColor, its
// named colour table); without a note only the notations are read, and any
// other text is white. Colours are written as "#" and six lower-case
// hexadecimal digits; hue, saturation and brightness are read from them.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"

class Node;

class ColorText {
 public:
  static PColor Translate(const Node* note, const std::string& text);
  static std::string Write(const PColor& color);
  // Hue in degrees (-1 for any grey, black included), saturation and brightness
  // in percent.
  static void ToHSV(const PColor& color, double& hue, double& saturation, double& brightness);
};
