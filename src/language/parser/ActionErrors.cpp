#include "language/parser/ActionErrors.h"

namespace {
ActionErrors::Listener& Installed() {
  static ActionErrors::Listener listener;
  return listener;
}
}  // namespace

void ActionErrors::Report(const std::string& message) {
  if (Installed()) Installed()(message);
}

ActionErrors::Listener ActionErrors::Listen(Listener listener) {
  Listener previous = std::move(Installed());
  Installed() = std::move(listener);
  return previous;
}
