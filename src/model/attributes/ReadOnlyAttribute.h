// Definitions whose values notes cannot be given: writes and removals change
// nothing and report nothing. NullAttribute is the registry's stand-in for every
// name it does not hold.
#pragma once

#include <string>

#include "model/attributes/BasicAttribute.h"

class ReadOnlyAttribute : public BasicAttribute {
 public:
  using BasicAttribute::BasicAttribute;

  // Releases the value.
  void Set(Node* note, OwnedValue value) const override;
  void Remove(Node* note) const override {}
};

class NullAttribute : public ReadOnlyAttribute {
 public:
  NullAttribute(const std::string& name, Attribute* category)
      : ReadOnlyAttribute(name, category, false, 0) {}

  bool IsValid() const override { return false; }
};
