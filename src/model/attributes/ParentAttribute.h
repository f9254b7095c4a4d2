// "Container": the path of the note's container; setting it moves the note.
#pragma once

#include <string>

#include "model/attributes/BasicAttribute.h"

class ParentAttribute : public BasicAttribute {
 public:
  ParentAttribute(const std::string& name, Attribute* category)
      : BasicAttribute(name, category, true, 0) {}

  // The container's path name ("/Projects/Alpha/"); the empty text for no note or
  // a note without container. Held until the next answer.
  const Value* ValueFor(const Node* note) const override;
  const Value* ImmediateValue(const Node* note) const override { return ValueFor(note); }
  // Moves the note to the end of the container the value's text designates
  // (the missing notes of a path are made), or of the top level for the empty
  // text. Nothing happens when that is its container already, lies inside the
  // note or cannot receive children, or when what runs for the note may not
  // change either container or make the missing notes (ActingFor). 'asrt' for
  // a null note or value.
  void Set(Node* note, OwnedValue value) const override;
  // Moves the note to the end of the document's top level, as Set may.
  void Remove(Node* note) const override;
};
