// The note's outline path: "/Projects/Alpha/Meeting".
#pragma once

#include <string>

#include "model/attributes/BasicAttribute.h"

class PathAttribute : public BasicAttribute {
 public:
  PathAttribute(const std::string& name, Attribute* category)
      : BasicAttribute(name, category, false, 0) {}

  // The names of the note and its containers below the root, each after a "/";
  // the empty text for the root. Held until the next answer.
  const Value* ValueFor(const Node* note) const override;
};
