#include "foundation/seams/Dialogs.h"

#include "foundation/core/Failure.h"

namespace {

std::unique_ptr<Dialogs>& Installed() {
  static std::unique_ptr<Dialogs> dialogs;
  return dialogs;
}

}  // namespace

std::unique_ptr<Dialogs> Dialogs::Install(std::unique_ptr<Dialogs> dialogs) {
  std::unique_ptr<Dialogs> previous = std::move(Installed());
  Installed() = std::move(dialogs);
  return previous;
}

bool Dialogs::IsInstalled() {
  return Installed() != nullptr;
}

Dialogs& Dialogs::Current() {
  return *ThrowIfNil(Installed().get(), "no dialogs installed");
}
