#include "model/seams/EditingActions.h"

namespace {
std::unique_ptr<EditingActions>& Slot() {
  static std::unique_ptr<EditingActions> actions;
  return actions;
}
}  // namespace

void EditingActions::Install(std::unique_ptr<EditingActions> actions) {
  Slot() = std::move(actions);
}

EditingActions* EditingActions::Installed() {
  return Slot().get();
}
