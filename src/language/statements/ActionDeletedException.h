// Raised by an assignment whose store discarded the action it belongs to (a rule
// that rewrote its own text), and caught by that action's run, which then stops.
#pragma once

#include <exception>

class ActionDeletedException : public std::exception {
 public:
  const char* what() const noexcept override { return "action deleted while it ran"; }
};
