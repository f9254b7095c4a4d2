// The framework's flag that the enabling of menu commands must be worked out
// again, as code below the framework raises it (a new selection changes which
// commands apply). The framework installs the flag's setter; with none installed,
// raising the flag does nothing.
#pragma once

#include <functional>

class CommandStatus {
 public:
  // Replaces the setter; an empty one removes it.
  static void Install(std::function<void()> raise);
  static void Invalidate();
};
