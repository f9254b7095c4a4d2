/*
 * Holds a map from window names to the functions that make them, and calls the one asked for.
 */
#include "document/ViewWindows.h"

#include <map>

#include "foundation/seams/Warn.h"

namespace {

std::map<std::string, ViewWindows::Maker>& Makers() {
  // Created on first use, so a library may register while other static objects are still being set
  // up.
  static std::map<std::string, ViewWindows::Maker> makers;
  return makers;
}

}  // namespace

void ViewWindows::Register(const std::string& window, Maker maker) {
  if (maker) {
    // A later maker for the same name replaces the earlier one.
    Makers()[window] = std::move(maker);
  } else {
    Makers().erase(window);
  }
}

bool ViewWindows::IsRegistered(const std::string& window) {
  return Makers().contains(window);
}

ListedView* ViewWindows::Make(const std::string& window, const std::string& label,
                              HypertextDoc& document, Node* note) {
  const auto found = Makers().find(window);
  if (found == Makers().end()) {
    warn("The " + label + " window is not part of this version of Lorrimond yet.");
    return nullptr;
  }
  return found->second(document, note);
}
