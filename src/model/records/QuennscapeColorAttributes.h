// The earlier product's colour attributes of a document, which make a note's
// colour a keyword: the model finds the attribute of a colour here.
#pragma once

#include <vector>

#include "foundation/drawing/PColor.h"
#include "model/attributes/AttributeBundle.h"

class QuennscapeColorAttribute;

class QuennscapeColorAttributes : public AttributeBundle {
 public:
  // The first member that is a colour attribute of that colour; null when none.
  QuennscapeColorAttribute* Find(const PColor& color) const;
  // Adds each attribute and makes each one exclude all the others.
  void Set(const std::vector<QuennscapeColorAttribute*>& group);
};
