// The framework's flag that the enabling of menu commands must be worked out
// again, as code below the framework raises it (a new selection changes which
// commands apply). The framework installs the flag's setter; with none installed,
// raising the flag does nothing.
#pragma once

#include <functional>

class CommandStatus {
 public:
  using Raise = std::function<void()>;

  // Installs the setter used from now on (empty: none); returns the one it
  // replaces.
  static Raise Install(Raise raise);
  // The installed setter; empty when there is none.
  static const Raise& Installed();
  static void Invalidate();
};
