/*
 * Climbs from note to root, prepending names: B inside A gives "/A/B"; root or null gives empty
 * text.
 */
#include "model/PathAttribute.h"

#include "model/Node.h"
#include "model/StringValue.h"

const Value* PathAttribute::ValueFor(const Node* note) const {
  std::string path;
  for (const Node* step = note; step != nullptr && !step->IsRoot(); step = step->Father()) {
    path = "/" + step->Name() + path;
  }
  return Hold(StringValue::CreateFor(path));
}
