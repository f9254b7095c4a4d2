// A link path of the exporter, as link bundles see it: which link names it takes.
#pragma once

#include <string>

class LinkPath {
 public:
  virtual ~LinkPath() = default;
  // True when the link name is the path's name, or when the name is
  // "<untitled>" and the path's name is empty.
  virtual bool IsNamed(const std::string& linkName) const = 0;
};
