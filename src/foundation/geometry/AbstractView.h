// The coordinate interface of a view pane, through which port and local points
// convert: local (scrolled content) coordinates, the coordinates of the window's
// drawing port, and global (screen) coordinates. The map pane implements it.
#pragma once

#include "foundation/geometry/SPoint.h"

class AbstractView {
 public:
  virtual ~AbstractView() = default;
  virtual SPoint LocalToPortPoint(const SPoint& local) const = 0;
  virtual SPoint PortToLocalPoint(const SPoint& port) const = 0;
  virtual SPoint GlobalToPortPoint(const SPoint& global) const = 0;
};
