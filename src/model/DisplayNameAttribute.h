// "DisplayName": the name under which a note is shown, worked out at every read;
// notes cannot be given a value of it.
#pragma once

#include <string>

#include "model/ReadOnlyAttribute.h"

class DisplayNameAttribute : public ReadOnlyAttribute {
 public:
  using ReadOnlyAttribute::ReadOnlyAttribute;

  // A text value of the note's display name (empty for no note), held until the
  // next read.
  const Value* ValueFor(const Node* note) const override;
};
