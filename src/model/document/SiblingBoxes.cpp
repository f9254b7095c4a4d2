#include "model/document/SiblingBoxes.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "model/notes/Node.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::atomic<std::uint64_t> compared{0};

// The stretch of one axis a box from `start` of that length may meet a child
// on: any child a box meets has its own stretch there overlapping this one.
// A side that is not a number compares false, so it bounds nothing.
std::pair<double, double> Stretch(double start, double length) {
  const double end = start + length;
  if (std::isnan(start)) return {-kInfinity, kInfinity};
  if (std::isnan(end)) return {start, kInfinity};
  return std::minmax(start, end);
}

}  // namespace

bool SiblingBoxes::Standing::Meets(double x, double y, Size box) const {
  return !(top > y + box.height || y >= bottom || left > x + box.width || x >= right);
}

void SiblingBoxes::Add(const Node& child) {
  if (child.IsSeparator()) return;
  const double left = child.GetDouble("Xpos");
  const double top = child.GetDouble("Ypos");
  const Standing standing{left, top, left + child.GetDouble("Width"), top + child.GetDouble("Height")};
  if (!std::isfinite(standing.right) || !std::isfinite(standing.bottom)) return;
  const auto [xLow, xHigh] = std::minmax(standing.left, standing.right);
  const auto [yLow, yHigh] = std::minmax(standing.top, standing.bottom);
  index_.insert({Box(Point(xLow, yLow), Point(xHigh, yHigh)), standing_.size()});
  standing_.push_back(standing);
}

const SiblingBoxes::Standing* SiblingBoxes::FirstMet(double x, double y, Size box) const {
  const auto [xLow, xHigh] = Stretch(x, box.width);
  const auto [yLow, yHigh] = Stretch(y, box.height);
  const Box near(Point(xLow, yLow), Point(xHigh, yHigh));
  for (auto found = index_.qbegin(boost::geometry::index::intersects(near)); found != index_.qend();
       ++found) {
    const Standing& child = standing_[found->second];
    compared.fetch_add(1, std::memory_order_relaxed);
    if (child.Meets(x, y, box)) return &child;
  }
  return nullptr;
}

std::uint64_t SiblingBoxes::Compared() {
  return compared.load(std::memory_order_relaxed);
}

// Every corner the met child still covers is passed at once, stepping as a
// single search would, so the corner found is the first free one.
void SiblingBoxes::MoveToFree(double& x, double& y, Size box) const {
  int moves = 0;
  while (moves < kMostMoves) {
    const Standing* met = FirstMet(x, y, box);
    if (met == nullptr) return;
    do {
      ++moves;
      x += kStepRight;
      y += kStepDown;
    } while (moves < kMostMoves && met->Meets(x, y, box));
  }
}
