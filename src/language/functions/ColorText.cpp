/*
 * Resolves, writes and splits colours by delegating to the note and PColor.
 */
#include "language/functions/ColorText.h"

#include <cmath>

#include "model/notes/Node.h"

PColor ColorText::Translate(const Node* note, const std::string& text) {
  if (note == nullptr) return PColor(text);
  return note->TranslateColor(text);
}

std::string ColorText::Write(const PColor& color) {
  return color.AsString();
}

void ColorText::ToHSV(const PColor& color, double& hue, double& saturation, double& brightness) {
  color.ToHSV(hue, saturation, brightness);
  // NaN compares false with everything, even itself, so callers get a hue they can test.
  if (std::isnan(hue)) hue = -1;
}
