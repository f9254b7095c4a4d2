/*
 * Reduces a pattern to a direction and a fraction once, in the constructor, so that Draw only has
 * to split a rectangle in two at that fraction and fill both parts. An empty pattern or a failed
 * evaluation switches the drawing off.
 */
#include "map/drawing/BarGauge.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "foundation/drawing/PColor.h"
#include "foundation/text/Parser.h"
#include "language/functions/ActionArgList.h"
#include "map/drawing/QuietEvaluation.h"

namespace {

// Shorter patterns carry no arguments: "bar", "vbar", "bar()".
constexpr std::size_t kShortestWithArguments = 6;

}  // namespace

bool BarGauge::IsBarPattern(const std::string& pattern) {
  return pattern.starts_with("bar") || pattern.starts_with("vbar");
}

BarGauge::BarGauge(const Node* note, const std::string& pattern) {
  if (pattern.empty()) {
    drawn_ = false;
    return;
  }
  vertical_ = pattern.starts_with("v");
  const QuietEvaluation quiet;
  try {
    Evaluate(note, pattern);
  } catch (const std::exception&) {
    // A pattern whose expressions fail leaves the body as it is.
    drawn_ = false;
  }
}

// For bar(30, 20, 60) the fraction is 10 / 40 = 0.25. The limits are read only when at least three
// arguments are given; with two, the range stays 0 to 100.
void BarGauge::Evaluate(const Node* note, const std::string& pattern) {
  double value = 50, low = 0, high = 100;
  if (pattern.size() >= kShortestWithArguments) {
    const std::string arguments = Parser::TrimParens(pattern.substr(vertical_ ? 4 : 3));
    const ActionArgList items(arguments, ',');
    if (!items.empty()) value = items.GetFor(note, 0);
    if (items.size() >= 3) {
      low = items.GetFor(note, 1);
      high = items.GetFor(note, 2);
    }
  }
  // Equal limits give an empty gauge instead of a division by zero. Reversed limits work: 30
  // between 60 and 20 gives 0.75.
  const double fraction = high == low ? 0 : (value - low) / (high - low);
  // NaN is tested first because clamp would let it through.
  fraction_ = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

void BarGauge::Draw(DC* dc, const SRect& rect, const PColor& color, const PColor& color2) const {
  if (!drawn_ || dc == nullptr) return;
  SRect empty = rect, full = rect;
  if (vertical_) {
    // Height 40 at 0.25 puts the split 30 pixels down. Both parts take their edge from it, so
    // rounding leaves no gap.
    const auto top = std::int32_t(std::lround(rect.Height() * (1 - fraction_)));
    empty.SetBottom(rect.Top() + top);
    full.SetTop(empty.Bottom());
    if (!empty.IsEmpty()) empty.Fill(dc, color, 1.0);
    if (!full.IsEmpty()) full.Fill(dc, color2, 1.0);
    return;
  }
  const auto left = std::int32_t(std::lround(rect.Width() * fraction_));
  full.SetRight(rect.Left() + left);
  empty.SetLeft(full.Right());
  if (!full.IsEmpty()) full.Fill(dc, color2, 1.0);
  if (empty.Width() >= 1) empty.Fill(dc, color, 1.0);
}
