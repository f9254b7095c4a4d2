// Every call that arrives from Qt (an event handler, a timer, a triggered
// action, a menu about to show) runs its body through Guarded: a failure ends
// that one call and is shown to the user through warn(); no exception ever
// crosses into Qt.
#pragma once

#include <exception>
#include <string>

// The user's text for an exception: a Failure with its code or OS error, out of
// memory, or any other exception.
std::string DescribeException(const std::exception_ptr& exception);

// Shows the exception being handled through warn(). A failure that arrives
// while the warning of an earlier one is still up goes to the standard error
// stream instead of stacking a second warning.
void ReportCurrentException() noexcept;

// Runs the body; answers false when it failed (and the failure was reported).
template <typename Body>
bool Guarded(Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    ReportCurrentException();
    return false;
  }
}
