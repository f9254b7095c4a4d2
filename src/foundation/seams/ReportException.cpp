/*
 * Turns an exception into a sentence for the user and shows it through warn(), falling back to the
 * standard error stream. The text is built before anything is shown, so the same sentence serves
 * either way.
 */
#include "foundation/seams/ReportException.h"

#include <iostream>
#include <new>

#include "foundation/core/Failure.h"
#include "foundation/seams/Warn.h"

std::string DescribeException(const std::exception_ptr& exception) {
  try {
    // Rethrowing recovers the exception's type for the handlers below. The pointer must not be
    // null, so ReportCurrentException has to be called while an exception is being handled.
    std::rethrow_exception(exception);
  } catch (const Failure& failure) {
    return std::string("The operation could not be completed: ") + failure.what();
  } catch (const std::bad_alloc&) {
    // bad_alloc is itself a std::exception, so it must be caught before the general handler.
    return "The operation could not be completed: out of memory.";
  } catch (const std::exception& other) {
    return std::string("The operation could not be completed: ") + other.what();
  } catch (...) {
    return "The operation could not be completed: unknown error.";
  }
}

void ReportCurrentException() noexcept {
  static bool reporting = false;
  try {
    const std::string text = DescribeException(std::current_exception());
    if (reporting) {
      std::cerr << "Lorrimond: " << text << '\n';
      return;
    }
    reporting = true;
    try {
      warn(text);
    } catch (const std::exception&) {
      // The warning could not be shown: the text still reaches the log.
      std::cerr << "Lorrimond: " << text << '\n';
    }
    // Reached whether or not the warning could be shown, so the next failure gets its own warning.
    reporting = false;
  } catch (const std::bad_alloc&) {
    std::cerr << "Lorrimond: out of memory while reporting a failure\n";
    reporting = false;
  }
}
