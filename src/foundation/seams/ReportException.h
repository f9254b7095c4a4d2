// Tells the user of an exception that cannot go further: the text names a
// Failure with its code or OS error, out of memory, or any other exception, and
// goes through warn(). Entry points from the desktop and destructors that
// deliver work use it.
#pragma once

#include <exception>
#include <string>

// The user's text for an exception.
std::string DescribeException(const std::exception_ptr& exception);

// Shows the exception being handled through warn(). A failure that arrives
// while the warning of an earlier one is still up goes to the standard error
// stream instead of stacking a second warning.
void ReportCurrentException() noexcept;
