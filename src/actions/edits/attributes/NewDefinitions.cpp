/*
 * The constructor remembers which definitions are shown, Gather keeps those shown since, and Hide
 * moves that group out of the registry or back in. Until Gather has run, Hide has nothing to work
 * on.
 */
#include "actions/edits/attributes/NewDefinitions.h"

#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"

NewDefinitions::NewDefinitions(Props& props) : props_(props) {
  for (Attribute* definition : Shown()) before_.insert(definition);
}

void NewDefinitions::Gather() {
  added_.clear();
  for (Attribute* definition : Shown()) {
    if (before_.count(definition) == 0) added_.push_back(definition);
  }
  // Gather is good for one call: with this set emptied, a second would take each shown definition
  // for a new one.
  before_.clear();
}

void NewDefinitions::Hide(bool hidden) {
  for (Attribute* definition : added_) {
    if (hidden) {
      props_.RemoveAttribute(definition);
      definition->Hide(true);
    } else {
      definition->Hide(false);
      props_.AddAttribute(definition);
    }
  }
}

std::vector<Attribute*> NewDefinitions::Shown() const {
  std::vector<Attribute*> shown;
  for (Attribute* definition = props_.Root(); definition != nullptr; definition = definition->Next()) {
    if (definition->IsValid() && !definition->IsHidden()) shown.push_back(definition);
  }
  return shown;
}
