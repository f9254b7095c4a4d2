/*
 * Turns the expressions in a pattern into a filled chart of a note's children. The constructor
 * evaluates them and finds their range; Draw then calls Scale to turn values into pixels and
 * DrawSelf to paint the scaled lists, so that order matters. XYPlot overrides both steps to pair a
 * second list of values with the first. Once an evaluation in Collect fails, failed_ stays set and
 * Draw paints nothing.
 */
#include "map/drawing/Plot.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/text/Parser.h"
#include "language/functions/ActionArgList.h"
#include "map/LayoutInfo.h"
#include "map/drawing/QuietEvaluation.h"
#include "model/notes/Node.h"

namespace {

constexpr double kPlotOpacity = 0.75;
constexpr double kAreaOpacity = 0.5;
constexpr double kAreaFade = 0.25;

bool Contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

// A pattern without an opening parenthesis has no expression to plot.
std::string ArgumentText(const std::string& pattern) {
  const std::size_t open = pattern.find('(');
  return open == std::string::npos ? std::string() : Parser::TrimParens(pattern.substr(open));
}

}  // namespace

bool Plot::IsPlot(const std::string& pattern) {
  if (pattern.size() < 4) return false;
  // The word plot counts only at the start of the pattern, the other two anywhere in it.
  return pattern.starts_with("plot") || Contains(pattern, "bargraph") || Contains(pattern, "xyplot");
}

std::unique_ptr<Plot> Plot::Create(const LayoutInfo* info, const std::string& pattern,
                                   const SRect& r, const PColor& color, const PColor& color2) {
  if (Contains(pattern, "xyplot")) return std::make_unique<XYPlot>(info, pattern, r, color, color2);
  return std::make_unique<Plot>(info, pattern, r, color, color2);
}

Plot::Plot(const LayoutInfo* info, const std::string& pattern, const SRect& r,
           const PColor& color, const PColor& color2)
    : info_(info),
      note_(info != nullptr ? info->note : nullptr),
      pattern_(pattern),
      r_(r),
      color_(color),
      color2_(color2),
      arguments_(std::make_unique<ActionArgList>(ArgumentText(pattern), ',')) {
  // The later test wins, so a pattern with both words is kXY, which agrees with the class that
  // Create picks.
  if (Contains(pattern, "bargraph")) kind_ = kBars;
  if (Contains(pattern, "xyplot")) kind_ = kXY;
  if (note_ == nullptr) return;
  plotColor_ = note_->GetColor("PlotColor");
  values_ = Collect(0);
  // Range dereferences the extremes it finds, so an empty list must not reach it; the range then
  // stays 0 to 1.
  if (!values_.empty()) Range(values_, min_, max_);
}

Plot::~Plot() = default;

std::vector<double> Plot::Collect(int index) {
  std::vector<double> values;
  if (failed_ || note_ == nullptr || ArgumentCount() <= std::size_t(index)) return values;
  const QuietEvaluation quiet;
  try {
    for (const Node* child = note_->Son(); child != nullptr; child = child->Brother()) {
      if (child->IsAdornment() || child->IsSeparator()) continue;
      values.push_back(arguments_->GetFor(child, index));
    }
  } catch (const std::exception&) {
    // An expression that fails plots nothing rather than failing the drawing.
    failed_ = true;
    // Dropping the values gathered so far keeps the chart from showing only the children before
    // the failing one.
    values.clear();
  }
  return values;
}

double Plot::Argument(int index) const {
  const QuietEvaluation quiet;
  try {
    return arguments_->GetFor(note_, index);
  } catch (const std::exception&) {
    // Unlike a failure in Collect, this leaves failed_ alone: the bound becomes 0 and the chart is
    // still drawn.
    return 0;
  }
}

std::size_t Plot::ArgumentCount() const {
  return arguments_->size();
}

void Plot::Range(const std::vector<double>& values, double& low, double& high) {
  const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
  low = *smallest;
  high = *largest;
}

// Values 2, 4 and 6 from low 2 to high 6 over 40 pixels become 0, 20 and 40. With high 5 the last
// would be 53.3 and is clamped to 40.
std::vector<double> Plot::ScaleTo(const std::vector<double>& values, double low, double high,
                                  double extent) {
  double range = high - low;
  // Equal values leave no range; dividing by 1 puts them at 0 when low is that same value.
  if (range == 0 || std::isnan(range)) range = 1;
  std::vector<double> scaled;
  for (double v : values) {
    const double at = (v - low) * extent / range;
    scaled.push_back(std::isnan(at) ? 0 : std::clamp(at, 0.0, extent));
  }
  return scaled;
}

void Plot::Draw(DC* dc) {
  // PlotNormally divides by one less than the number of values, so it relies on there being at
  // least two.
  if (dc == nullptr || failed_ || r_.Height() < 3 || values_.size() < 2) return;
  StDrawingState state(dc);
  plotColor_.Fill(dc, 1.0);
  dc->Opacity(kPlotOpacity);
  Scale();
  DrawSelf(dc);
}

void Plot::OptionalScalingArguments() {
  // The bounds are evaluated for the container, not its children, and a missing one keeps the
  // extreme found in the values.
  if (ArgumentCount() >= 2) min_ = Argument(1);
  if (ArgumentCount() >= 3) max_ = Argument(2);
}

void Plot::Scale() {
  OptionalScalingArguments();
  scaled_ = ScaleTo(values_, min_, max_, r_.Height());
}

void Plot::DrawSelf(DC* dc) {
  if (kind_ == kBars) return PlotBars(dc);
  PlotNormally(dc);
}

void Plot::PlotNormally(DC* dc) {
  const double n = double(scaled_.size());
  // The points span n - 1 gaps: five values across 100 pixels lie 25 apart, the first and last on
  // the edges.
  const double step = r_.Width() / (n - 1);
  dc->BeginPath();
  for (std::size_t i = 0; i < scaled_.size(); ++i) {
    const double x = r_.Left() + i * step, y = r_.Bottom() - scaled_[i];
    if (i == 0) dc->MoveToPoint(x, y);
    else dc->AddLineToPoint(x, y);
  }
  dc->AddLineToPoint(r_.Left() + (n - 1) * step, r_.Bottom());
  dc->AddLineToPoint(r_.Left(), r_.Bottom());
  dc->ClosePath();
  dc->FillPath();
}

void Plot::PlotBars(DC* dc) {
  const double n = double(scaled_.size());
  const double step = r_.Width() / n;
  dc->BeginPath();
  for (std::size_t i = 0; i < scaled_.size(); ++i) {
    const double y = r_.Bottom() - scaled_[i];
    // Both edges are rounded from the index, so neighbouring bars share an edge without gaps:
    // three bars across 100 pixels run 0 to 33, 33 to 67 and 67 to 100.
    const double from = r_.Left() + std::round(i * step), to = r_.Left() + std::round((i + 1) * step);
    if (i == 0) dc->MoveToPoint(from, y);
    else dc->AddLineToPoint(from, y);
    dc->AddLineToPoint(to, y);
  }
  dc->AddLineToPoint(r_.Left() + n * step, r_.Bottom());
  dc->AddLineToPoint(r_.Left(), r_.Bottom());
  dc->ClosePath();
  dc->FillPath();
}

XYPlot::XYPlot(const LayoutInfo* info, const std::string& pattern, const SRect& r,
               const PColor& color, const PColor& color2)
    : Plot(info, pattern, r, color, color2) {
  values2_ = Collect(1);
  // The first expression may have succeeded before the second failed; clearing its values makes
  // Points report 0 too.
  if (failed_) values_.clear();
  if (!values2_.empty()) Range(values2_, min2_, max2_);
}

// The first two arguments are x and y, so the bounds start at index 2. They apply to y alone; x
// keeps its own range.
void XYPlot::OptionalScalingArguments() {
  if (ArgumentCount() >= 3) min2_ = Argument(2);
  if (ArgumentCount() >= 4) max2_ = Argument(3);
}

void XYPlot::Scale() {
  OptionalScalingArguments();
  scaled_ = ScaleTo(values_, min_, max_, r_.Width());
  scaled2_ = ScaleTo(values2_, min2_, max2_, r_.Height());
}

void XYPlot::DrawSelf(DC* dc) {
  const std::size_t count = std::min(scaled_.size(), scaled2_.size());
  // With a single argument there are no y values, and points.back() below needs a point.
  if (count == 0) return;
  std::vector<std::pair<double, double>> points;
  for (std::size_t i = 0; i < count; ++i) points.emplace_back(scaled_[i], scaled2_[i]);
  // Sorting by x makes the edge of the area run from left to right, whatever the order of the
  // children.
  std::sort(points.begin(), points.end());
  std::vector<FPoint> area;
  for (const auto& [x, y] : points) {
    const FPoint p{r_.Left() + x, r_.Bottom() - y};
    area.push_back(p);
    dc->FillRect({p.x - 2, p.y - 2, 4, 4});
  }
  dc->Opacity(kAreaOpacity);
  // Carries the last point's height level to the right edge, before the area goes down and back
  // along the bottom.
  area.push_back({double(r_.Right()), r_.Bottom() - points.back().second});
  area.push_back({double(r_.Right()), double(r_.Bottom())});
  area.push_back({double(r_.Left()), double(r_.Bottom())});
  StDrawingState state(dc);
  dc->BeginPath();
  dc->MoveToPoint(area[0].x, area[0].y);
  for (std::size_t i = 1; i < area.size(); ++i) dc->AddLineToPoint(area[i].x, area[i].y);
  dc->ClosePath();
  // Confines the gradient, which is given the whole rectangle, to the area under the points.
  dc->ClipToPath();
  PColor faded = plotColor_;
  faded.SetOpacity(plotColor_.GetOpacity() * kAreaFade);
  r_.GradientFill(dc, "gradient", plotColor_, faded);
}
