/*
 * Supplies an action whose run leaves note and groups untouched.
 */
#include "language/statements/NoAction.h"

void NoAction::Apply(Node* note, const std::vector<std::string>& groups) {}

bool NoAction::IsValid() const {
  return false;
}
