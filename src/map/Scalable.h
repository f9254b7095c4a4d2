// The scale bounds a zoom needs from a layout: the smallest scale and the
// standard one, in pixels per map unit.
#pragma once

class Scalable {
 public:
  virtual ~Scalable() = default;
  virtual double MinScale() const = 0;
  virtual double StandardScale() const = 0;
};
