/*
 * Evaluates the functions that build a colour from numbers and those that read or alter one part
 * of a colour. AARGB turns three arguments into channels itself. AAHue, AASaturation and
 * AABrightness share AAColorComponent::Value, which reads the first argument as a colour and
 * splits it into hue, saturation and brightness. It then either passes the three to the subclass's
 * Read or lets Change alter them in place and rebuilds the colour from the result.
 */
#include "language/functions/AAColorFunctions.h"

#include <cmath>
#include <cstdint>

#include "foundation/text/NumberText.h"
#include "language/functions/ArgumentChain.h"
#include "language/functions/ColorText.h"

namespace {
// A number's low eight bits in the high byte of a channel.
unsigned long Channel(AAExpression* argument, Node* note, AAExpression::Groups& groups) {
  const int number = argument != nullptr ? argument->GetNum(note, groups) : 0;
  // The mask works on the unsigned form, so negative numbers wrap as well: -1 gives 0xFF00, 256
  // gives 0 and 300 gives 0x2C00.
  return (static_cast<unsigned long>(number) & 0xFF) << 8;
}
}  // namespace

AARGB::AARGB(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("rgb", std::move(arguments)) {}

std::string AARGB::Value(Node* note, Groups& groups) {
  AAExpression* first = GetArgument();
  // Separate statements fix the order in which the arguments are evaluated; written inside one
  // constructor call, the order would be left open.
  const unsigned long red = Channel(first, note, groups);
  const unsigned long green = Channel(ArgumentChain::At(first, 1), note, groups);
  const unsigned long blue = Channel(ArgumentChain::At(first, 2), note, groups);
  return ColorText::Write(PColor(red, green, blue));
}

AAColorComponent::AAColorComponent(const std::string& name, std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator(name, std::move(arguments)) {}

std::string AAColorComponent::Value(Node* note, Groups& groups) {
  AAExpression* first = GetArgument();
  if (first == nullptr) return {};
  const PColor color = ColorText::Translate(note, first->Value(note, groups));
  double hue, saturation, brightness;
  ColorText::ToHSV(color, hue, saturation, brightness);
  AAExpression* change = first->GetNextArgument();
  if (change == nullptr) return Read(hue, saturation, brightness);
  Change(hue, saturation, brightness, change->GetNum(note, groups));
  return ColorText::Write(PColor(PColor::HSV(hue, saturation, brightness)));
}

AAHue::AAHue(std::unique_ptr<AAExpression> arguments)
    : AAColorComponent("hue", std::move(arguments)) {}

std::string AAHue::Read(double hue, double saturation, double brightness) const {
  return NumberText::Computed(hue);
}

void AAHue::Change(double& hue, double& saturation, double& brightness, double number) const {
  hue = number;
}

AASaturation::AASaturation(std::unique_ptr<AAExpression> arguments)
    : AAColorComponent("saturation", std::move(arguments)) {}

std::string AASaturation::Read(double hue, double saturation, double brightness) const {
  return NumberText::Computed(saturation);
}

void AASaturation::Change(double& hue, double& saturation, double& brightness,
                          double number) const {
  saturation = number;
}

AABrightness::AABrightness(std::unique_ptr<AAExpression> arguments)
    : AAColorComponent("brightness", std::move(arguments)) {}

std::string AABrightness::Read(double hue, double saturation, double brightness) const {
  // Halves round away from zero, so 49.5 is written as 50.
  return NumberText::Write(static_cast<std::int64_t>(std::round(brightness)));
}

void AABrightness::Change(double& hue, double& saturation, double& brightness,
                          double number) const {
  // Scales the present value where the other two replace theirs: 80 with the number 50 becomes 40,
  // and 100 changes nothing.
  brightness = brightness * number / 100;
}
