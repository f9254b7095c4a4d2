// The read-only booleans that tell a note's kind: "IsAlias" and "IsAdornment".
#pragma once

#include <string>

#include "model/attributes/BasicAttribute.h"

class AliasAttribute : public BasicAttribute {
 public:
  AliasAttribute(const std::string& name, Attribute* category)
      : BasicAttribute(name, category, false, 4) {}

  // Whether the note is an alias; false for none.
  const Value* ValueFor(const Node* note) const override;
};

class AdornmentAttribute : public BasicAttribute {
 public:
  AdornmentAttribute(const std::string& name, Attribute* category)
      : BasicAttribute(name, category, false, 4) {}

  // Whether the note is an adornment; false for none.
  const Value* ValueFor(const Node* note) const override;
};
