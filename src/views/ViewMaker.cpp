#include "views/ViewMaker.h"

namespace {

std::unique_ptr<ViewMaker>& Installed() {
  static std::unique_ptr<ViewMaker> maker;
  return maker;
}

}  // namespace

std::unique_ptr<ViewMaker> ViewMaker::Install(std::unique_ptr<ViewMaker> maker) {
  std::unique_ptr<ViewMaker> previous = std::move(Installed());
  Installed() = std::move(maker);
  return previous;
}

bool ViewMaker::IsInstalled() {
  return Installed() != nullptr;
}

HypertextView* ViewMaker::OpenView(int kind, Node* note) {
  return Installed() != nullptr ? Installed()->Open(kind, note) : nullptr;
}
