/*
 * Reads a colour text as one number. AARed and AADotHue each have a Value that resolves the
 * operand's text through ColorText and then calls the virtual DoGet, which their subclasses
 * override to pick another part of the colour. The two differ in how the number is written: AARed
 * as a whole number, AADotHue with its fraction.
 */
#include "language/functions/AAColorChannel.h"

#include "foundation/text/NumberText.h"
#include "language/functions/ColorText.h"

namespace {
// ToHSV fills all three parts through its arguments, so each of these helpers converts the whole
// colour and keeps one part.
double HueOf(const PColor& color) {
  double hue, saturation, brightness;
  ColorText::ToHSV(color, hue, saturation, brightness);
  return hue;
}

double SaturationOf(const PColor& color) {
  double hue, saturation, brightness;
  ColorText::ToHSV(color, hue, saturation, brightness);
  return saturation;
}

double BrightnessOf(const PColor& color) {
  double hue, saturation, brightness;
  ColorText::ToHSV(color, hue, saturation, brightness);
  return brightness;
}
}  // namespace

AARed::AARed(std::unique_ptr<AAExpression> operand) : AASize(std::move(operand)) {}

std::string AARed::Value(Node* note, Groups& groups) {
  AAExpression* operand = GetArgument();
  if (operand == nullptr) return "0";
  const PColor color = ColorText::Translate(note, operand->Value(note, groups));
  // The cast loses nothing, because DoGet in AARed and its subclasses gives whole numbers.
  return NumberText::Write(std::int64_t(DoGet(color)));
}

double AARed::DoGet(const PColor& color) const {
  // The shift drops the low byte: 0x8040 becomes 0x80, which is 128.
  return color.Red() >> 8;
}

double AAGreen::DoGet(const PColor& color) const {
  return color.Green() >> 8;
}

double AABlue::DoGet(const PColor& color) const {
  return color.Blue() >> 8;
}

AADotHue::AADotHue(std::unique_ptr<AAExpression> operand) : AASize(std::move(operand)) {}

std::string AADotHue::Value(Node* note, Groups& groups) {
  AAExpression* operand = GetArgument();
  if (operand == nullptr) return "0";
  const PColor color = ColorText::Translate(note, operand->Value(note, groups));
  // No cast here, so a value such as 33.3 reaches Computed with its fraction.
  return NumberText::Computed(DoGet(color));
}

double AADotHue::DoGet(const PColor& color) const {
  return HueOf(color);
}

double AADotSaturation::DoGet(const PColor& color) const {
  return SaturationOf(color);
}

double AADotBrightness::DoGet(const PColor& color) const {
  return BrightnessOf(color);
}
