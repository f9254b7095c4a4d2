/*
 * Opens a library with dlopen in the constructor and looks up functions on request, keeping the
 * first failure as a sentence in problem_. Several lookups can therefore run in a row before a
 * single ThrowIfProblem.
 */
#include "foundation/core/SharedLibrary.h"

#include <dlfcn.h>

#include "foundation/core/Failure.h"

SharedLibrary::SharedLibrary(const char* file, const char* what) : file_(file), what_(what) {
  handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* error = dlerror();
    problem_ = what_ + " (" + file_ + ") could not be loaded: " + (error != nullptr ? error : "not found");
  }
}

void* SharedLibrary::Symbol(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* symbol = dlsym(handle_, name);
  // A later missing function does not replace the first recorded problem.
  if (symbol == nullptr && problem_.empty()) {
    problem_ = what_ + " (" + file_ + ") has no function " + name + ": it is too old";
  }
  return symbol;
}

void SharedLibrary::ThrowIfProblem() const {
  if (!problem_.empty()) throw Failure::Code(kNilPointer, problem_);
}
