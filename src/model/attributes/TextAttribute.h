// "Text": the note's text, read and written through the note.
#pragma once

#include <string>

#include "model/attributes/BasicAttribute.h"

class TextAttribute : public BasicAttribute {
 public:
  TextAttribute(const std::string& name, Attribute* category)
      : BasicAttribute(name, category, true, 0) {}

  // A text value of the note's text, held until the next answer.
  const Value* ValueFor(const Node* note) const override;
  // The note's text becomes the value's text; the value is released.
  void Set(Node* note, OwnedValue value) const override;
  // Empties the note's text.
  void Remove(Node* note) const override;
};
