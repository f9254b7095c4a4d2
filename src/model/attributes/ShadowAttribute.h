// The boolean "Shadow": adornments never have a shadow unless they are given one.
#pragma once

#include "model/attributes/BasicAttribute.h"

class ShadowAttribute : public BasicAttribute {
 public:
  using BasicAttribute::BasicAttribute;

  // False for no note and for an adornment; the stored default otherwise.
  const Value* GetDefaultValue(const Node* note) const override;
};
