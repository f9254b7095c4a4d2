// "Prototype": the name of the note's prototype; setting it to a note's name makes
// that note the prototype.
#pragma once

#include <string>

#include "model/attributes/BasicAttribute.h"

class PrototypeAttribute : public BasicAttribute {
 public:
  PrototypeAttribute(const std::string& name, Attribute* category)
      : BasicAttribute(name, category, true, 0) {}

  // The name of the prototype of the note's original; the empty text for none.
  // Held until the next answer.
  const Value* ValueFor(const Node* note) const override;
  const Value* ImmediateValue(const Node* note) const override { return ValueFor(note); }
  // The empty text removes the prototype; the name of a visible note makes its
  // original the prototype; any other name changes nothing. 'asrt' for a null
  // note or value.
  void Set(Node* note, OwnedValue value) const override;
  void Remove(Node* note) const override;
};
