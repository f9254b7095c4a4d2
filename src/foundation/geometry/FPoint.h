// Points and rectangles in real coordinates: the vertices of polygons and the
// figures handed to a drawing context, where lines and curves fall between pixels.
#pragma once

struct FPoint {
  double x = 0;
  double y = 0;

  bool operator==(const FPoint&) const = default;
};

// A rectangle by origin and size, as a drawing context takes it.
struct FRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const FRect&) const = default;
};
