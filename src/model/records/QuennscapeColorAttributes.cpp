/*
 * Finds a document's colour attribute by its colour and enters a group of them together.
 */
#include "model/records/QuennscapeColorAttributes.h"

#include "model/records/QuennscapeColorAttribute.h"

QuennscapeColorAttribute* QuennscapeColorAttributes::Find(const PColor& color) const {
  for (Attribute* attribute : *this) {
    // Attributes of other kinds in the bundle give null here and are passed over.
    auto* colorAttribute = dynamic_cast<QuennscapeColorAttribute*>(attribute);
    if (colorAttribute != nullptr && colorAttribute->HasColor(color.Channels())) {
      return colorAttribute;
    }
  }
  return nullptr;
}

void QuennscapeColorAttributes::Set(const std::vector<QuennscapeColorAttribute*>& group) {
  for (QuennscapeColorAttribute* attribute : group) {
    Add(attribute);
    // The group passed on includes the attribute itself.
    attribute->SetColors(group);
  }
}
