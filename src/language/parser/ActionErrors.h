// Where running actions report what went wrong in a statement that still lets the
// action go on: an assignment whose right side does not compile, an if statement
// whose condition does not compile, actions nested too deeply. The program
// decides how to show the reports by listening; without a listener they are
// dropped.
#pragma once

#include <functional>
#include <string>

class ActionErrors {
 public:
  using Listener = std::function<void(const std::string& message)>;

  static void Report(const std::string& message);
  // Installs the listener used from now on (empty: the reports are dropped);
  // returns the one it replaces.
  static Listener Install(Listener listener);
  // The installed listener; empty when there is none.
  static const Listener& Installed();
};
