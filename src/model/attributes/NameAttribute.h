// "Name": an alias has no name of its own, so the name is read from and written
// to the note it stands for. A change tells the note's document, whose lookups
// by name must not find the note under its old name.
#pragma once

#include <string>

#include "model/attributes/BasicAttribute.h"

class NameAttribute : public BasicAttribute {
 public:
  NameAttribute(const std::string& name, Attribute* category)
      : BasicAttribute(name, category, true, 0) {}

  const Value* ValueFor(const Node* note) const override;
  void Set(Node* note, OwnedValue value) const override;
  void Remove(Node* note) const override;

 private:
  static void Renamed(Node* note);
};
