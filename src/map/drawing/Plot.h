// The small chart of a container's children that its "Pattern" can ask for:
// plot(expression, min, max) a filled line chart, bargraph(expression, min, max) a
// filled step chart, xyplot(x, y, y min, y max) a scatter of points over a shaded
// area. The expressions are evaluated for each child, in outline order, when the
// plot is made; adornments and separators are left out. Made for one drawing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"

class ActionArgList;
class DC;
class LayoutInfo;
class Node;

class Plot {
 public:
  enum Kind { kLine = 0, kBars = 1, kXY = 2 };

  static bool IsPlot(const std::string& pattern);
  // An XYPlot when the pattern names one, otherwise a Plot.
  static std::unique_ptr<Plot> Create(const LayoutInfo* info, const std::string& pattern,
                                      const SRect& r, const PColor& color, const PColor& color2);

  Plot(const LayoutInfo* info, const std::string& pattern, const SRect& r, const PColor& color,
       const PColor& color2);
  virtual ~Plot();

  // Nothing under 3 pixels high or with fewer than two values.
  virtual void Draw(DC* dc);
  virtual int Points() const { return int(values_.size()); }
  Kind GetKind() const { return kind_; }
  const std::vector<double>& Values() const { return values_; }
  // Heights in pixels above the bottom, after Scale.
  const std::vector<double>& Scaled() const { return scaled_; }
  virtual void Scale();

 protected:
  virtual void OptionalScalingArguments();
  virtual void DrawSelf(DC* dc);
  virtual void PlotBars(DC* dc);
  virtual void PlotNormally(DC* dc);
  // Argument `index` for every plotted child, in order; none once an argument has
  // failed to evaluate.
  std::vector<double> Collect(int index);
  // Argument `index` for the plotted note itself.
  double Argument(int index) const;
  std::size_t ArgumentCount() const;
  static void Range(const std::vector<double>& values, double& low, double& high);
  static std::vector<double> ScaleTo(const std::vector<double>& values, double low, double high,
                                     double extent);

  const LayoutInfo* info_;
  const Node* note_;
  std::string pattern_;
  SRect r_;
  PColor color_;
  PColor color2_;
  PColor plotColor_;
  std::unique_ptr<ActionArgList> arguments_;
  std::vector<double> values_;
  std::vector<double> scaled_;
  double max_ = 1;
  double min_ = 0;
  Kind kind_ = kLine;
  // An argument that failed to evaluate: the plot shows nothing.
  bool failed_ = false;
};

class XYPlot : public Plot {
 public:
  XYPlot(const LayoutInfo* info, const std::string& pattern, const SRect& r, const PColor& color,
         const PColor& color2);

  void Scale() override;
  const std::vector<double>& ScaledY() const { return scaled2_; }

 protected:
  void OptionalScalingArguments() override;
  void DrawSelf(DC* dc) override;

  std::vector<double> values2_;
  std::vector<double> scaled2_;
  double max2_ = 1;
  double min2_ = 0;
};
