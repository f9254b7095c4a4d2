// The boxes a parent's children stand in, kept in a spatial index, so that the
// free place for a new note is found by asking only the children near it.
// A note put on the free place then stands there for the next one: placing
// many notes takes time in proportion to their number, not its square.
#pragma once

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class Node;

class SiblingBoxes {
 public:
  // A box a note would take at a corner.
  struct Size {
    double width;
    double height;
  };
  // Each collision moves the corner one new note's width right and one line down.
  static constexpr double kStepRight = 3;
  static constexpr double kStepDown = 1;
  // Children read from a file may be absurdly large; after this many moves the
  // corner is taken where it stands rather than the search running on.
  static constexpr int kMostMoves = 10000;

  // The child stands in its box as it is now. A separator, and a child whose
  // box is not a finite rectangle, stand nowhere.
  void Add(const Node& child);
  // Moves the corner (x, y) step by step until the box of that size there
  // meets no child added: the first such corner along the steps.
  void MoveToFree(double& x, double& y, Size box) const;
  // The children's boxes compared so far with a corner's, in every search.
  static std::uint64_t Compared();

 private:
  // A child's box from (left, top) to (right, bottom) as its values give it.
  struct Standing {
    double left;
    double top;
    double right;
    double bottom;
    // Whether the box at (x, y) meets this one; the comparisons are strict on
    // one side and not on the other, deliberately.
    bool Meets(double x, double y, Size box) const;
  };
  using Point = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
  using Box = boost::geometry::model::box<Point>;
  using Entry = std::pair<Box, std::size_t>;

  // A child whose box meets the box at (x, y); null when none does.
  const Standing* FirstMet(double x, double y, Size box) const;

  std::vector<Standing> standing_;
  boost::geometry::index::rtree<Entry, boost::geometry::index::quadratic<16>> index_;
};
