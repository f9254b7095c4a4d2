#include "foundation/seams/Questions.h"

#include "foundation/core/Failure.h"

namespace {

std::unique_ptr<Questions>& Installed() {
  static std::unique_ptr<Questions> questions;
  return questions;
}

}  // namespace

std::unique_ptr<Questions> Questions::Install(std::unique_ptr<Questions> questions) {
  std::unique_ptr<Questions> previous = std::move(Installed());
  Installed() = std::move(questions);
  return previous;
}

bool Questions::IsInstalled() {
  return Installed() != nullptr;
}

Questions& Questions::Current() {
  return *ThrowIfNil(Installed().get(), "no questions installed");
}
